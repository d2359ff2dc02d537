// Qt's account of a start without a window system, turned into one line that names what is missing.
#include "NoDisplay.hpp"

#include "HeldStderr.hpp"

#include <QGuiApplication>
#include <QRegularExpression>

#include <xcb/xcb.h>

namespace {

// The value of an environment variable, empty when it is not set.
QString Env(const char* name) { return qEnvironmentVariable(name); }

// TEXT from elsewhere (an X server, a library) fit to stand inside one line:
// control characters and runs of spaces as one space, and not too long.
QString OneLine(const QString& text)
{
    QString line;
    for (const QChar c : text)
        line += c.isPrint() ? c : QLatin1Char(' ');
    line = line.simplified();
    constexpr qsizetype most = 200;
    return line.size() > most ? line.left(most) + QStringLiteral("...") : line;
}

// Why the X server on DISPLAY could not be used, asked of it again as Qt asked
// it: Qt's X11 plugin says "could not connect" whatever went wrong. libxcb
// gives the same error for a server that refuses the client as for none at
// all, but writes the reason a server gave straight to the standard error:
// held, it tells the two apart, and says what the server said.
QString XServerFault(const QString& display)
{
    HeldStderr answer;
    answer.Hold();
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    const QString said = OneLine(QString::fromLocal8Bit(answer.Text(0, answer.Size())));
    answer.Release();
    switch (error) {
    case 0:
        return QStringLiteral("the X server on DISPLAY=%1 answers, but Qt's X11 support could not start on it").arg(display);
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QStringLiteral("DISPLAY=%1 does not name an X display (such as :0)").arg(display);
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return QStringLiteral("the X server on DISPLAY=%1 has no screen %2").arg(display).arg(screen);
    default:
        break;
    }
    if (said.isEmpty())
        return QStringLiteral("no X server answers on DISPLAY=%1").arg(display);
    QString refused = QStringLiteral("the X server on DISPLAY=%1 refused the connection: %2").arg(display, said);
    // The server's reasons for refusing a client are about its key, nearly always.
    static const QRegularExpression aboutKeys(QStringLiteral("auth|cookie|key|protocol"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (aboutKeys.match(said).hasMatch()) {
        const QString keys = Env("XAUTHORITY");
        refused += keys.isEmpty() ? QStringLiteral(" (keys from ~/.Xauthority: XAUTHORITY is not set)")
                                  : QStringLiteral(" (keys from XAUTHORITY=%1)").arg(keys);
    }
    return refused;
}

// What one window system that Qt tried needs and does not have. FOUND tells
// whether Qt has a plugin of that name at all.
QString WhatIsMissing(const QString& platform, bool found)
{
    const bool wayland = platform.startsWith(QLatin1String("wayland"));
    if (!found && wayland)
        return QStringLiteral("Qt's Wayland support is not installed (Debian package qt6-wayland)");
    if (!found)
        return QStringLiteral("Qt has no window system called \"%1\" (QT_QPA_PLATFORM)").arg(platform);
    if (wayland) {
        const QString socket = Env("WAYLAND_DISPLAY");
        const QString runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.isEmpty() && !socket.startsWith(QLatin1Char('/')))
            return QStringLiteral("no Wayland compositor can be reached: XDG_RUNTIME_DIR is not set");
        if (!runtime.startsWith(QLatin1Char('/')) && !socket.startsWith(QLatin1Char('/')))
            return QStringLiteral("no Wayland compositor can be reached: XDG_RUNTIME_DIR=%1 is not an absolute path").arg(runtime);
        return socket.isEmpty() ? QStringLiteral("no Wayland compositor answers: WAYLAND_DISPLAY is not set")
                                : QStringLiteral("no Wayland compositor answers on WAYLAND_DISPLAY=%1").arg(socket);
    }
    if (platform == QLatin1String("xcb")) {
        const QString display = Env("DISPLAY");
        return display.isEmpty() ? QStringLiteral("no X display: DISPLAY is not set") : XServerFault(display);
    }
    return QStringLiteral("the window system \"%1\" could not start").arg(platform);
}

} // namespace

QString NoDisplayLine(const QStringList& said, const QString& fatalText)
{
    const bool platformNamed = !Env("QT_QPA_PLATFORM").isEmpty();
    if (!platformNamed && Env("WAYLAND_DISPLAY").isEmpty() && Env("DISPLAY").isEmpty())
        return QStringLiteral("no display to show the game on: neither WAYLAND_DISPLAY nor DISPLAY is set");
    static const QRegularExpression tried(QString::fromLatin1(R"re(Could not (find|load) the Qt platform plugin "([^"]*)")re"));
    QStringList reasons;
    bool unknownPlatform = false;
    for (const QString& text : said) {
        const QRegularExpressionMatch match = tried.match(text);
        if (!match.hasMatch())
            continue;
        const bool found = match.captured(1) == QLatin1String("load");
        unknownPlatform = unknownPlatform || !found;
        reasons << WhatIsMissing(match.captured(2), found);
    }
    if (reasons.isEmpty()) { // a plugin that stopped the start itself, as it was set up
        const QString why = OneLine(fatalText.section(QLatin1Char('\n'), 0, 0));
        const QString platform = QGuiApplication::platformName();
        reasons << (platform.isEmpty() ? why : QStringLiteral("the window system \"%1\" could not start: %2").arg(platform, why));
    }
    QString line = QStringLiteral("cannot open a window: ") + reasons.join(QStringLiteral("; "));
    static const QRegularExpression available(QString::fromLatin1(R"(Available platform plugins are: ([^\n]*?)\.?\s*$)"));
    if (const QRegularExpressionMatch match = available.match(fatalText); unknownPlatform && match.hasMatch())
        line += QStringLiteral(" (Qt has: %1)").arg(match.captured(1));
    return line;
}

QString NoScreenLine(const QString& platform, const QStringList& said)
{
    QString why = QStringLiteral("the window system \"%1\" found no screen").arg(platform);
    if (platform == QLatin1String("linuxfb")) {
        // The framebuffer window system says why just before it gives up on its screen.
        static const QRegularExpression noDevice(QStringLiteral("^Unable to figure out framebuffer device"));
        static const QRegularExpression cannotOpen(QStringLiteral(R"(^Failed to open framebuffer (.*) \((.*)\)$)"));
        const qsizetype gaveUp = said.indexOf(QStringLiteral("linuxfb: Failed to initialize screen"));
        const QString cause = gaveUp > 0 ? said[gaveUp - 1] : QString();
        if (noDevice.match(cause).hasMatch())
            why = QStringLiteral("no framebuffer for linuxfb: neither /dev/fb0 nor /dev/graphics/fb0 exists");
        else if (const QRegularExpressionMatch match = cannotOpen.match(cause); match.hasMatch())
            why = QStringLiteral("linuxfb cannot open the framebuffer %1: %2").arg(OneLine(match.captured(1)), OneLine(match.captured(2)));
        else if (!cause.isEmpty())
            why = QStringLiteral("linuxfb cannot use its framebuffer: ") + OneLine(cause);
    }
    return QStringLiteral("cannot open a window: ") + why;
}
