// A window's input taken away while another window stands in front of it, its look unchanged, its controls not sensitive to a screen reader.
#pragma once

#include <QObject>

class QAbstractButton;
class QAccessibleInterface;
class QWidget;

class InputBlock : public QObject {
    Q_OBJECT
public:
    // Blocks the input of WINDOW when asked; a child of WINDOW, gone with it.
    explicit InputBlock(QWidget* window);

    void Block();
    void Unblock();
    bool Blocked() const { return IsBlocked; }

    // The block of WINDOW; null if it has none.
    static InputBlock* Of(const QWidget* window);

    // What a screen reader is told of BUTTON, a button or check box of a window with a block:
    // what Qt tells of it, and while the window is blocked that it is not sensitive, with
    // nothing to press. The screen reader's own object, made by Qt's accessibility factory.
    QAccessibleInterface* AccessibleButton(QAbstractButton* button) const;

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
    // Tells a screen reader that the controls enabled in themselves changed their sensitivity.
    void TellSensitivity() const;

    QWidget* Window;        // the window whose input is blocked
    bool IsBlocked = false; // true while another window stands in front of it
};
