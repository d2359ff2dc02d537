// A lost X server or Wayland compositor told in one line: noticed in Qt's messages and Xlib's I/O error handler.
#include "ConnectionLost.hpp"

#include "WaylandExit.hpp"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <X11/Xlib.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// How long a compositor has to answer a new client, to count as still running.
constexpr std::chrono::milliseconds ProbeLimit{1000};

xcb_connection_t* XServer = nullptr;      // Qt's connection to the X server, on X11
wl_display* Compositor = nullptr;         // Qt's connection to the Wayland compositor, on Wayland
QtMessageHandler QtsMessages = nullptr;   // where Qt's messages go otherwise
std::atomic_flag Said = ATOMIC_FLAG_INIT; // one thread has begun to say the line

bool Lost()
{
    return (XServer != nullptr && xcb_connection_has_error(XServer) != 0) ||
           (Compositor != nullptr && wl_display_get_error(Compositor) != 0);
}

// Whether the X server on DISPLAY, or the compositor on WAYLAND_DISPLAY, takes a new client.
bool StillAnswers()
{
    if (XServer != nullptr) {
        xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
        const bool answers = xcb_connection_has_error(probe) == 0;
        xcb_disconnect(probe);
        return answers;
    }
    // A compositor on its way out may still take the connection: it must answer too.
    wl_display* probe = wl_display_connect(nullptr);
    const bool answers = probe != nullptr && RoundTripWithin(probe, ProbeLimit);
    if (probe != nullptr)
        wl_display_disconnect(probe);
    return answers;
}

// What happened, in the program's one line.
QString WhatHappened()
{
    const bool answers = StillAnswers();
    QString server;
    if (XServer != nullptr) {
        server = QStringLiteral("the X server on DISPLAY=%1").arg(qEnvironmentVariable("DISPLAY"));
    } else {
        const QString socket = qEnvironmentVariable("WAYLAND_DISPLAY");
        server = QStringLiteral("the Wayland compositor on WAYLAND_DISPLAY=%1")
                     .arg(socket.isEmpty() ? QStringLiteral("wayland-0") : socket);
    }
    return server + (answers ? QStringLiteral(" closed the game's connection") : QStringLiteral(" has gone away"));
}

// The line, said by the first thread to come here; the program then ends with status 1.
// Any other thread waits for that end.
[[noreturn]] void SayAndEnd()
{
    if (Said.test_and_set()) {
        for (;;)
            ::pause();
    }
    const QByteArray line = "ravnosum: " + WhatHappened().toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    ::_exit(EXIT_FAILURE);
}

// Qt's messages: once the connection is lost, whatever Qt says is of that.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (Lost())
        SayAndEnd();
    QtsMessages(type, context, text);
}

// Xlib's handler of a broken connection, which must not return.
int OnXlibLost(Display*) { SayAndEnd(); }

} // namespace

void connectionlost::SayOnce()
{
    // A write to an X server already gone fails with EPIPE, which Qt and Xlib then notice,
    // instead of SIGPIPE ending the program before the line is said (status 141, seen under
    // Xvfb killed with a busy machine). A handler that does nothing rather than the signal
    // ignored: exec resets a handler, so the programs the game starts (the desktop's browser)
    // get SIGPIPE as usual.
    struct sigaction onPipe = {};
    onPipe.sa_handler = [](int) {};
    sigemptyset(&onPipe.sa_mask);
    ::sigaction(SIGPIPE, &onPipe, nullptr);
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        XServer = x11->connection();
        XSetIOErrorHandler(OnXlibLost);
    }
    Compositor = QtsWaylandDisplay();
    if (XServer != nullptr || Compositor != nullptr)
        QtsMessages = qInstallMessageHandler(OnMessage);
}
