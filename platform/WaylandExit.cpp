// The end of the game on Wayland: one round trip on Qt's display after the message loop, a second at most.
#include "WaylandExit.hpp"

#include <QGuiApplication>
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <qpa/qplatformnativeinterface.h>
#endif

#include <wayland-client.h>

#include <cerrno>
#include <poll.h>

namespace {

// How long the compositor has to answer the last round trip: one that does not
// answer (stopped, or hung) must not hold the game's end.
constexpr std::chrono::milliseconds LastRoundTripLimit{1000};

// The compositor's answer to the round trip's sync request.
const wl_callback_listener Answered = {
    [](void* done, wl_callback*, uint32_t) { *static_cast<bool*>(done) = true; },
};

} // namespace

bool RoundTripWithin(wl_display* display, std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    bool done = false;
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &Answered, &done);
    while (!done) {
        if (wl_display_prepare_read(display) != 0) { // events already read are dispatched first
            if (wl_display_dispatch_pending(display) < 0)
                break;
            continue;
        }
        // A stopped compositor's full buffer is no reason to stop waiting: the answer is.
        wl_display_flush(display);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable = {wl_display_get_fd(display), POLLIN, 0};
        const int ready = left.count() > 0 ? ::poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready <= 0) {
            wl_display_cancel_read(display);
            if (ready < 0 && errno == EINTR)
                continue;
            break; // the time is up, or the display is gone
        }
        if (wl_display_read_events(display) != 0 || wl_display_dispatch_pending(display) < 0)
            break;
    }
    wl_callback_destroy(sync);
    return done;
}

wl_display* QtsWaylandDisplay()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Qt's public interface to its Wayland display, there from Qt 6.5.
    const auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland != nullptr ? wayland->display() : nullptr;
#else
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
#endif
}

void FinishWaylandEvents()
{
    if (wl_display* display = QtsWaylandDisplay())
        RoundTripWithin(display, LastRoundTripLimit);
}
