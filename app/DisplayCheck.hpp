// The window systems Qt would open asked before Qt starts, so that a start without one ends with one clear line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct xcb_connection_t;

// Made before the application object: reads the environment as Qt will, and
// asks each window system Qt would try, in Qt's order, whether it answers (the
// X server, the Wayland compositor's socket, the framebuffer), stopping at the
// first that does or that only Qt itself can try. Qt's own account of a start
// without one is an abort with advice to reinstall, or a crash (a scale factor
// below 0), or a process with no window that never ends (a factor of 0).
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck() { Release(); }
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why no window can open, such as "cannot open a window: no X server
    // answers on DISPLAY=:5"; empty when Qt may start.
    const QString& Fault() const { return Line; }
    // The window systems for Qt to try, ";" between them, when the first it
    // would try does not answer; empty when Qt's own choice stands.
    const QByteArray& Platforms() const { return Chosen; }
    // What the window systems passed over lacked, for a line of Qt's failure.
    const QStringList& PassedOver() const { return Missing; }
    // The window systems Qt is left to try, by name, in its order.
    const QStringList& LeftToQt() const { return Left; }
    // Once Qt has its own connection: the X server's answer is let go.
    void Release();

private:
    QString Line;        // why no window can open, or empty
    QByteArray Chosen;   // the window systems Qt is to try, when not its own choice
    QStringList Missing; // what each window system passed over lacked
    QStringList Left;    // the window systems Qt is left to try, by name
    // The X server that answered, kept connected until Qt is: a server whose
    // last client leaves resets, and refuses the next one meanwhile.
    xcb_connection_t* Answered = nullptr;
};
