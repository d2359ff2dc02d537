// Controls that a screen reader hears and the eye never sees.
#include "Announcer.hpp"

#include <QAccessible>

Unseen::Unseen(QWidget* parent, const QPoint& where, const QString& name)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(where.x(), where.y(), 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No background of its own and no paint event: the window's face shows through.
    setAutoFillBackground(false);
}

void Announcer::Say(const QString& text)
{
    hide();
    Said = text;
    // Told while hidden, so that a screen reader keeping names (Orca 48) reads the new one
    // when the notification is shown, not the first it was given.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    show();
}

void StatusLine::SetText(const QString& text)
{
    if (Said == text)
        return;
    Said = text;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}
