// A window minimised on Wayland remembered, and shown again by being mapped anew.
#include "Minimised.hpp"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// The window's property that holds whether it was asked to be minimised on Wayland
// since it was last shown.
constexpr char MinimisedOnWayland[] = "minimisedOnWayland";

} // namespace

namespace minimised {

void Follow(QWidget* window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWindow* handle = window->windowHandle();
    if (handle == nullptr || QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    QObject::connect(handle, &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            window->setProperty(MinimisedOnWayland, true);
    });
#else
    (void)window;
#endif
}

bool ShowAgain(QWidget* window)
{
    if (!window->property(MinimisedOnWayland).toBool())
        return false;
    window->setProperty(MinimisedOnWayland, false);
    window->hide();
    window->show();
    return true;
}

} // namespace minimised
