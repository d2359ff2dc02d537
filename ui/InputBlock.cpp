// A window's input taken away while another window stands in front of it: an application
// event filter that stops the window system's input before Qt hands it to a control.
#include "InputBlock.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <initializer_list>

namespace {

// While the window is blocked: what the window system hands to it of the pointer,
// the keys, touch and pen, stopped before Qt passes it on to a control.
// A Leave gets through, as it only ends the hover of the control the pointer was on.
constexpr std::initializer_list<QEvent::Type> WindowInput = {
    QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease, QEvent::MouseMove,
    QEvent::Wheel, QEvent::Enter, QEvent::KeyPress, QEvent::KeyRelease, QEvent::ContextMenu,
    QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd, QEvent::TouchCancel,
    QEvent::TabletPress, QEvent::TabletMove, QEvent::TabletRelease,
    QEvent::DragEnter, QEvent::DragMove, QEvent::Drop,
};
// What Qt sends of a key straight to the focused control: the key itself, its
// shortcut and input-method events.
constexpr std::initializer_list<QEvent::Type> FocusedControlInput = {
    QEvent::KeyPress, QEvent::KeyRelease, QEvent::Shortcut, QEvent::ShortcutOverride, QEvent::InputMethod,
};

bool IsOneOf(QEvent::Type type, std::initializer_list<QEvent::Type> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

InputBlock::InputBlock(QWidget* window)
    : QObject(window)
    , Window(window)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (IsBlocked && focused && focused == Window->windowHandle())
            emit ActivatedWhileBlocked();
    });
}

// The block is an application event filter rather than Qt's window modality:
// while a modal window is shown, Qt drops the window manager's close request
// for the window it blocks, and closing the main window must end the program
// even while the About window is shown.
void InputBlock::Block()
{
    if (IsBlocked)
        return;
    IsBlocked = true;
    qApp->installEventFilter(this);
}

void InputBlock::Unblock()
{
    if (!IsBlocked)
        return;
    IsBlocked = false;
    qApp->removeEventFilter(this);
}

void InputBlock::HoldToggles(QAbstractButton* box)
{
    connect(box, &QAbstractButton::toggled, this, [this, box](bool checked) {
        if (IsBlocked) {
            const QSignalBlocker quiet(box);
            box->setChecked(!checked);
        }
    });
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsBlocked)
        return false;
    // The pointer and the keys are stopped where the window system hands them to
    // the window, so no control takes the focus on a click, looks pressed or
    // lights up under the pointer.
    if (watched == static_cast<QObject*>(Window->windowHandle())) {
        if (!IsOneOf(event->type(), WindowInput))
            return false;
        // As with a dialog in front of its window: a click brings the dialog back.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            emit ClickedWhileBlocked();
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == Window && IsOneOf(event->type(), FocusedControlInput);
}
