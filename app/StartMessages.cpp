// Qt's messages during its start: held under a lock, then let out, or turned into the program's own last line.
#include "StartMessages.hpp"

#include "DisplayCheck.hpp"

#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <qpa/qplatformintegrationfactory_p.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// One message of Qt's, as it was logged.
struct HeldMessage {
    QtMsgType type;   // the message's kind
    const char* file; // where it was logged; Qt's static strings
    int line;
    const char* function;
    const char* category; // the logging category, such as "qt.qpa.plugin"
    QString text;         // the message itself
};
QList<HeldMessage> HeldMessages;               // what Qt said so far during the start
std::mutex HeldMessagesLock;                   // Qt may log from its event thread too
QtMessageHandler MessagesAfterStart = nullptr; // the handler the messages go to after the start
QStringList PassedOver;                        // what the window systems passed over before Qt's lacked
QStringList LeftToQt;                          // the window systems Qt was left to try

// What Qt lacked, from the fatal message it gave up with (FATALTEXT): a window
// system that started and stopped itself says why in its first line; otherwise
// none Qt was left to try could even be loaded, and what Qt has is said.
QString WhyQtGaveUp(const QString& fatalText)
{
    const QString started = QGuiApplication::platformName();
    if (!started.isEmpty())
        return QStringLiteral("the window system \"%1\" could not start: %2")
            .arg(started, fatalText.section(QLatin1Char('\n'), 0, 0));
    const QStringList has = QPlatformIntegrationFactory::keys(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    QStringList reasons;
    for (const QString& platform : std::as_const(LeftToQt)) {
        if (has.contains(platform, Qt::CaseInsensitive))
            reasons << QStringLiteral("Qt's window system \"%1\" could not be loaded").arg(platform);
        else if (platform.startsWith(QLatin1String("wayland")))
            reasons << QStringLiteral("Qt's Wayland support is not installed (Debian package qt6-wayland)");
        else
            reasons << QStringLiteral("Qt has no window system called \"%1\" (QT_QPA_PLATFORM) (Qt has: %2)")
                           .arg(platform, has.join(QStringLiteral(", ")));
    }
    return reasons.join(QStringLiteral("; "));
}

// The message handler while Qt opens the window system: holds what it says,
// and turns its giving up into the program's own line and status 1.
void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Without the lock: Qt's plugin loader, asked what it has, may log in turn.
        SayLastLine(QStringLiteral("cannot open a window: ") +
                    (PassedOver + QStringList{WhyQtGaveUp(text)}).join(QStringLiteral("; ")));
        // Nothing of the half-made application object is left to tidy up.
        std::_Exit(EXIT_FAILURE);
    }
    const std::lock_guard lock(HeldMessagesLock);
    HeldMessages.append({type, context.file, context.line, context.function, context.category, text});
}

// The message handler while the application object of a failed start goes.
void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

void SayLastLine(const QString& line)
{
    QString oneLine = line;
    // One line, whatever the environment's values in it hold.
    for (QChar& c : oneLine)
        if (!c.isPrint())
            c = QLatin1Char(' ');
    const QByteArray text = "ravnosum: " + oneLine.toLocal8Bit() + '\n';
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
}

void HoldStartMessages(const DisplayCheck& checked)
{
    PassedOver = checked.PassedOver();
    LeftToQt = checked.LeftToQt();
    MessagesAfterStart = qInstallMessageHandler(HoldStartMessage);
}

bool ReleaseStartMessages()
{
    if (!QGuiApplication::primaryScreen()) {
        // Qt opened a window system that has no screen, and would abort at the
        // first window; what it says while the application object goes is no news.
        qInstallMessageHandler(DropMessage);
        SayLastLine(QStringLiteral("cannot open a window: the window system \"%1\" found no screen")
                        .arg(QGuiApplication::platformName()));
        return false;
    }
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(HeldMessagesLock);
        qInstallMessageHandler(MessagesAfterStart);
        held = std::exchange(HeldMessages, {});
    }
    for (const HeldMessage& message : std::as_const(held))
        MessagesAfterStart(message.type,
                           QMessageLogContext(message.file, message.line, message.function, message.category),
                           message.text);
    return true;
}
