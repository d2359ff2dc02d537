// The end of the game on Wayland: one round trip on Qt's display after the message loop.
#include "WaylandExit.hpp"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

void FinishWaylandEvents()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr)
        return;
    // Null on every platform but Wayland.
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (display != nullptr)
        wl_display_roundtrip(display);
}
