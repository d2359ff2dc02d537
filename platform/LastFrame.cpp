// A window's going held until Qt delivers its next update request, which comes once its last frame is answered.
#include "LastFrame.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <utility>

namespace {

// How long a window waits for its last frame's answer: Qt's own wait for one, after which it
// takes the window for one the compositor no longer shows.
constexpr std::chrono::milliseconds FrameAnswerLimit{100};

// Runs what takes a window off the screen at its next update request, or at the limit.
class UntilUpdateRequest : public QObject {
public:
    UntilUpdateRequest(QWindow* window, std::function<void()> go)
        : QObject(window)
        , Go(std::move(go))
    {
        window->installEventFilter(this);
        QTimer::singleShot(FrameAnswerLimit, this, [this] { Run(); });
        window->requestUpdate();
    }

protected:
    // Seen before the window itself handles it, which may draw a new frame: the window goes
    // first, and the request then finds it hidden and draws nothing.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            Run();
        return false;
    }

private:
    void Run()
    {
        if (!Go)
            return;
        const std::function<void()> go = std::exchange(Go, nullptr);
        deleteLater();
        go();
    }

    std::function<void()> Go; // what takes the window off the screen; empty once it has run
};

} // namespace

bool lastframe::MustWait()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 3)
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
#else
    return false;
#endif
}

void lastframe::WhenLastFrameAnswered(QWidget& window, std::function<void()> go)
{
    QWindow* handle = window.windowHandle();
    if (!MustWait() || handle == nullptr || !window.isVisible()) {
        go();
        return;
    }
    new UntilUpdateRequest(handle, std::move(go));
}
