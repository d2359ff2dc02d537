// Qt's account of a start without a window system, turned into one line that names what is missing.
#include "NoDisplay.hpp"

#include <QRegularExpression>

namespace {

// The value of an environment variable, empty when it is not set.
QString Env(const char* name) { return qEnvironmentVariable(name); }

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
        if (Env("XDG_RUNTIME_DIR").isEmpty() && !socket.startsWith(QLatin1Char('/')))
            return QStringLiteral("no Wayland compositor can be reached: XDG_RUNTIME_DIR is not set");
        return socket.isEmpty() ? QStringLiteral("no Wayland compositor answers: WAYLAND_DISPLAY is not set")
                                : QStringLiteral("no Wayland compositor answers on WAYLAND_DISPLAY=%1").arg(socket);
    }
    if (platform == QLatin1String("xcb")) {
        const QString display = Env("DISPLAY");
        return display.isEmpty() ? QStringLiteral("no X display: DISPLAY is not set")
                                 : QStringLiteral("no X server answers on DISPLAY=%1").arg(display);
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
    if (reasons.isEmpty()) // a plugin that stopped the start itself
        reasons << fatalText.section(QLatin1Char('\n'), 0, 0);
    QString line = QStringLiteral("cannot open a window: ") + reasons.join(QStringLiteral("; "));
    static const QRegularExpression available(QString::fromLatin1(R"(Available platform plugins are: ([^\n]*?)\.?\s*$)"));
    if (const QRegularExpressionMatch match = available.match(fatalText); unknownPlatform && match.hasMatch())
        line += QStringLiteral(" (Qt has: %1)").arg(match.captured(1));
    return line;
}
