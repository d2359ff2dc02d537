// Keeps a fixed-size window at its size where the window manager or compositor resizes it anyway.
#include "FixedSize.hpp"

#include "WindowSystem.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// How long the compositor gets to maximise a window once it has been asked to;
// one that has not done it by then keeps fixed-size windows as they are.
constexpr int MaximiseAnswerMs = 3000;

class MaximiseGuard final : public QObject {
public:
    explicit MaximiseGuard(QWidget* window)
        : QObject(window)
        , Window(window)
        , Size(window->size())
    {
        Unanswered.setSingleShot(true);
        Unanswered.setInterval(MaximiseAnswerMs);
        connect(&Unanswered, &QTimer::timeout, this, &MaximiseGuard::TakeSizeBack);
        QWindow* handle = window->windowHandle();
        connect(handle, &QWindow::windowStateChanged, this, &MaximiseGuard::StateAskedOrGiven);
        handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // A state change from the compositor: it has applied its configuration,
        // acknowledged before this event arrives.
        if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            if (Maximised()) {
                Unanswered.stop();
                // Queued, so that the frame at the maximised size goes out first.
                QMetaObject::invokeMethod(this, &MaximiseGuard::AskToBeRestored, Qt::QueuedConnection);
            } else if (SizeLet) {
                TakeSizeBack();
            }
        }
        return false;
    }

private:
    bool Maximised() const { return Window->windowHandle()->windowStates() & Qt::WindowMaximized; }

    // Called both when the title bar asks for a state and when the compositor
    // gives one. The size goes before the compositor answers a maximise, so that
    // the window can take the size it is given.
    void StateAskedOrGiven(Qt::WindowState state)
    {
        if (state == Qt::WindowMaximized && !SizeLet) {
            SizeLet = true;
            Window->setMinimumSize(0, 0);
            Window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            Unanswered.start();
        }
    }

    void AskToBeRestored()
    {
        QWindow* handle = Window->windowHandle();
        if (Maximised())
            handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
    }

    // Only once the compositor no longer holds the window maximised (or never
    // did): a frame of another size while it does would end the program.
    void TakeSizeBack()
    {
        Unanswered.stop();
        SizeLet = false;
        QWindow* handle = Window->windowHandle();
        if (Maximised())
            handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
        Window->setFixedSize(Size);
    }

    QWidget* Window;      // the window kept at its size
    QSize Size;           // its fixed size
    bool SizeLet = false; // whether its size is let go for a maximise
    QTimer Unanswered;    // runs from a maximise asked for until the compositor carries it out
};

// On X11: the window manager has given the window another size, which Qt takes as it
// comes. Asked at once for its own size back (and out of a maximise first), the window
// manager grants it, as it grants any size a window asks for itself. Full screen is left
// as the window manager makes it.
class SizeTakenBack final : public QObject {
public:
    explicit SizeTakenBack(QWidget* window)
        : QObject(window)
        , Window(window)
        , Size(window->size())
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Queued, so that Qt has taken in the new size before it is asked back.
        if (event->type() == QEvent::Resize && event->spontaneous() && !TakingBack) {
            TakingBack = true;
            QMetaObject::invokeMethod(this, &SizeTakenBack::TakeSizeBack, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void TakeSizeBack()
    {
        TakingBack = false;
        QWindow* handle = Window->windowHandle();
        if (!handle->isVisible() || handle->size() == Size)
            return;
        const Qt::WindowStates held = windowsystem::HeldStates(handle).value_or(Qt::WindowNoState);
        if (held & Qt::WindowFullScreen)
            return;
        if (held & Qt::WindowMaximized)
            windowsystem::LeaveMaximised(handle);
        Window->resize(Size);
    }

    QWidget* Window;         // the window kept at its size
    QSize Size;              // its fixed size
    bool TakingBack = false; // whether its size is to be asked back already
};

} // namespace

namespace fixedsize {

void KeepSize(QWidget* window)
{
    if (!window->windowHandle())
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        new MaximiseGuard(window);
    else if (platform == QLatin1String("xcb"))
        new SizeTakenBack(window);
}

} // namespace fixedsize
