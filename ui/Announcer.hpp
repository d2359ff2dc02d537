// Controls that a screen reader hears and the eye never sees: they draw nothing and take no input.
#pragma once

#include <QString>
#include <QWidget>

// A one-pixel control that paints nothing, lets the pointer through and never takes the
// focus; what it holds is its accessible name. Its place is a pixel of bare window face,
// so the window looks the same with it as without it.
class Unseen : public QWidget {
    Q_OBJECT
public:
    Unseen(QWidget* parent, const QPoint& where, const QString& name);
    const QString& Text() const { return Said; }

protected:
    QString Said; // the accessible name
};

// What happened, said once after each action: its accessible interface has the
// Notification role, and a screen reader speaks a notification each time it is shown.
class Announcer : public Unseen {
    Q_OBJECT
public:
    using Unseen::Unseen;
    // Hidden, given the text, shown again: one utterance, even for the same text twice.
    void Say(const QString& text);
};

// The whole board in words, kept up to date: its accessible interface has the StatusBar
// role, which a screen reader reads out on its own "status bar" command.
class StatusLine : public Unseen {
    Q_OBJECT
public:
    using Unseen::Unseen;
    void SetText(const QString& text);
};
