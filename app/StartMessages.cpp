// Qt's messages during the start: held under a lock, then let out, or turned into the program's own last line.
#include "StartMessages.hpp"

#include "HeldStderr.hpp"
#include "NoDisplay.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// One message of Qt's, as it was logged.
struct HeldMessage {
    QtMsgType type;       // the message's kind
    const char* file;     // where it was logged; Qt's static strings
    int line;
    const char* function;
    const char* category; // the logging category, such as "qt.qpa.plugin"
    QString text;         // the message itself
    std::size_t written;  // how much of the held standard error came before it
};
QList<HeldMessage> HeldMessages;              // what Qt said so far during the start
HeldStderr RawStderr;                          // what was written to the standard error itself meanwhile
qsizetype Tried = 0;                           // the messages up to Qt's word that a window system failed it
std::size_t TriedWritten = 0;                  // and the bytes of the standard error up to there
std::mutex HeldMessagesLock;                   // Qt may log from its event thread too
QtMessageHandler MessagesAfterStart = nullptr; // the handler the messages go to after the start

// Qt's word, after each window system it could not open, that it goes on to the next.
bool WindowSystemFailed(const QString& text)
{
    static const QRegularExpression failed(QString::fromLatin1(R"re(^Could not (find|load) the Qt platform plugin ")re"));
    return failed.match(text).hasMatch();
}

// Whether a message is of the window systems' own: Qt's platform plugins and
// their loader log in the categories qt.qpa.*, but the Wayland plugin tells
// that no compositor answers in the default category.
bool OfWindowSystem(const HeldMessage& message)
{
    return (message.category && QLatin1StringView(message.category).startsWith(QLatin1StringView("qt.qpa")))
        || message.text.startsWith(QLatin1StringView("Failed to create wl_display"));
}

// The program's own last line, on the standard error as it was before the start.
void SayLastLine(QString line)
{
    RawStderr.Release();
    // One line, whatever the environment's values in it hold.
    for (QChar& c : line)
        if (!c.isPrint())
            c = QLatin1Char(' ');
    const QByteArray text = "ravnosum: " + line.toLocal8Bit() + '\n';
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
}

// The message handler while Qt opens the window system: holds what it says,
// and turns its failure to find any into the program's own line and status 1.
void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(HeldMessagesLock);
    if (type == QtFatalMsg) {
        QStringList said;
        for (const HeldMessage& message : std::as_const(HeldMessages))
            said << message.text;
        SayLastLine(NoDisplayLine(said, text));
        // Nothing of the half-made application object is left to tidy up.
        std::_Exit(EXIT_FAILURE);
    }
    HeldMessages.append({type, context.file, context.line, context.function, context.category, text, RawStderr.Size()});
    if (WindowSystemFailed(text)) {
        Tried = HeldMessages.size();
        TriedWritten = RawStderr.Size();
    }
}

// A program that dies during the start (a crash, a sanitizer's report) still
// shows what was written to the standard error on the way.
constexpr int DeathSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE};
struct sigaction ActionsAfterStart[std::size(DeathSignals)];

void RestoreDeathSignals()
{
    for (std::size_t i = 0; i < std::size(DeathSignals); ++i)
        ::sigaction(DeathSignals[i], &ActionsAfterStart[i], nullptr);
}

void ShowHeldOnDeath() { RawStderr.ReleaseShowingAll(); }

void ShowHeldOnSignal(int signal)
{
    ShowHeldOnDeath();
    // The signal again, to whoever had it before: a fault comes back by itself
    // once this returns, a raised signal is raised once more.
    RestoreDeathSignals();
    ::raise(signal);
}

void WatchDeathSignals()
{
    struct sigaction action = {};
    action.sa_handler = ShowHeldOnSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(DeathSignals); ++i)
        ::sigaction(DeathSignals[i], &action, &ActionsAfterStart[i]);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(ShowHeldOnDeath);
#endif
}

void UnwatchDeathSignals()
{
    RestoreDeathSignals();
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
}

// The message handler while the application object of a failed start goes.
void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// Qt opened a window system that has no screen, and would abort at the first
// window: the program says so instead, and main ends with status 1. What Qt
// says while the application object goes is no news either.
void SayNoScreen()
{
    QStringList said;
    {
        const std::lock_guard lock(HeldMessagesLock);
        for (qsizetype i = Tried; i < HeldMessages.size(); ++i)
            said << HeldMessages[i].text;
    }
    const QString line = NoScreenLine(QGuiApplication::platformName(), said);
    qInstallMessageHandler(DropMessage);
    if (RawStderr.Holding())
        UnwatchDeathSignals();
    SayLastLine(line);
}

} // namespace

void HoldStartMessages()
{
    MessagesAfterStart = qInstallMessageHandler(HoldStartMessage);
    if (RawStderr.Hold())
        WatchDeathSignals();
}

bool ReleaseStartMessages()
{
    if (!QGuiApplication::primaryScreen()) {
        SayNoScreen();
        return false;
    }
    QList<HeldMessage> held;
    QByteArray written;
    std::size_t writtenFrom = 0;
    {
        const std::lock_guard lock(HeldMessagesLock);
        qInstallMessageHandler(MessagesAfterStart);
        held = std::exchange(HeldMessages, {});
        // What the window systems that failed said before Qt went on to
        // another that works is no news to the user: it is dropped, and so is
        // all that their libraries wrote meanwhile (libwayland's and libxcb's
        // complaints). Qt's other messages of that time stay.
        held.erase(std::remove_if(held.begin(), held.begin() + Tried, OfWindowSystem), held.begin() + Tried);
        writtenFrom = TriedWritten;
        written = RawStderr.Text(writtenFrom, RawStderr.Size());
        if (RawStderr.Holding())
            UnwatchDeathSignals();
        RawStderr.Release();
    }
    // The rest goes out in the order it came.
    qsizetype shown = 0;
    const auto showWritten = [&](std::size_t upTo) {
        const qsizetype end = upTo > writtenFrom ? qMin(static_cast<qsizetype>(upTo - writtenFrom), written.size()) : 0;
        if (end > shown)
            std::fwrite(written.constData() + shown, 1, static_cast<std::size_t>(end - shown), stderr);
        shown = qMax(shown, end);
    };
    for (const HeldMessage& message : std::as_const(held)) {
        showWritten(message.written);
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        if (MessagesAfterStart)
            MessagesAfterStart(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    showWritten(writtenFrom + static_cast<std::size_t>(written.size()));
    std::fflush(stderr);
    return true;
}
