// Accessible interfaces for the game's own classes, chosen by class name.
#include "AccessibleRoles.hpp"

#include "Announcer.hpp"
#include "ClickLabel.hpp"
#include "InputBlock.hpp"
#include "PlainTextAccess.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>

namespace {

// An unseen control: its role, and its text as its name.
class UnseenInterface : public QAccessibleWidget {
public:
    UnseenInterface(Unseen* control, QAccessible::Role role)
        : QAccessibleWidget(control, role)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Unseen*>(widget())->Text() : QString();
    }
};

// A label that opens an address when clicked: a link, which a screen reader can also press.
class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(ClickLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* label = static_cast<const ClickLabel*>(widget());
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<ClickLabel*>(widget())->Click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* Factory(const QString& key, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (key == QLatin1String("TForm1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (key == QLatin1String("TForm2"))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    // The buttons and the check box of a window with an input block: not sensitive while it is blocked.
    if (key == QLatin1String("QPushButton") || key == QLatin1String("QToolButton") || key == QLatin1String("QCheckBox"))
        if (const InputBlock* block = InputBlock::Of(widget->window()))
            return block->AccessibleButton(static_cast<QAbstractButton*>(widget));
    // The program's one plain-text field is the rules' memo.
    if (key == QLatin1String("QPlainTextEdit"))
        return plaintextaccess::NewInterface(static_cast<QPlainTextEdit*>(widget));
    if (key == QLatin1String("ClickLabel"))
        return new LinkInterface(static_cast<ClickLabel*>(widget));
    if (key == QLatin1String("Announcer"))
        return new UnseenInterface(static_cast<Unseen*>(widget), QAccessible::Notification);
    if (key == QLatin1String("StatusLine"))
        return new UnseenInterface(static_cast<Unseen*>(widget), QAccessible::StatusBar);
    return nullptr;
}

} // namespace

void accessibleroles::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
