// A window's input taken away while another window stands in front of it, and given back, its look unchanged.
#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

class InputBlock : public QObject {
    Q_OBJECT
public:
    // Blocks the input of WINDOW when asked; a child of WINDOW, gone with it.
    explicit InputBlock(QWidget* window);

    void Block();
    void Unblock();
    bool Blocked() const { return IsBlocked; }

    // A toggle that reaches BOX while the window is blocked (a screen reader's
    // action, which no event filter sees) is taken back at once.
    void HoldToggles(QAbstractButton* box);

signals:
    // A click reached the blocked window.
    void ClickedWhileBlocked();
    // The blocked window became the active window.
    void ActivatedWhileBlocked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Window;        // the window whose input is blocked
    bool IsBlocked = false; // true while another window stands in front of it
};
