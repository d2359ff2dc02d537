// The program entry: creates both windows, sets up the first game, runs the message loop.
#include "Random.hpp"
#include "Rules.hpp"
#include "Unit1.hpp"
#include "Unit2.hpp"
#include "WindowSystem.hpp"
#include "Wiring.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QList>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStringList>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by the signal handler, read by the message loop.
int SignalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe[0], &byte, 1);
}

// A termination signal (SIGTERM, SIGINT, SIGHUP) closes the main window, as
// "Exit" does, so the program ends through the message loop with status 0.
void CloseOnSignals(QWidget& mainWindow)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, &mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, &mainWindow, [&mainWindow] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(SignalPipe[1], &byte, 1);
        mainWindow.close();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

// Loads the font configuration on a second thread while Qt sets itself up: parsing
// its files and reading its caches takes some 10 ms, and the main window's first
// text needs it. Fontconfig is thread-safe; Qt finds the configuration loaded.
class FontConfigLoader {
public:
    FontConfigLoader()
    {
        try {
            Loader = std::thread([] { FcInit(); });
        } catch (const std::system_error&) {
            // No thread to spare: Qt loads it itself when it first needs it.
        }
    }
    ~FontConfigLoader() { Wait(); }
    FontConfigLoader(const FontConfigLoader&) = delete;
    FontConfigLoader& operator=(const FontConfigLoader&) = delete;

    // Returns once the configuration is loaded.
    void Wait()
    {
        if (Loader.joinable())
            Loader.join();
    }

private:
    std::thread Loader; // runs FcInit; joined before the first window is made
};

// Qt's messages while it opens the window system, held back until it has one:
// if it finds none, the program ends with one line of its own saying what is
// missing, not with Qt's advice to reinstall and an abort.
struct HeldMessage {
    QtMsgType type;       // the message's kind
    const char* file;     // where it was logged; Qt's static strings
    int line;
    const char* function;
    const char* category; // the logging category, such as "qt.qpa.plugin"
    QString text;         // the message itself
};
QList<HeldMessage> HeldMessages;              // what Qt said so far during the start
std::mutex HeldMessagesLock;                   // Qt may log from its event thread too
QtMessageHandler MessagesAfterStart = nullptr; // the handler the messages go to after the start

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

// The one line that says why no window system could be opened, from what Qt
// reported of each one it tried, in the order it tried them.
QString NoDisplayLine(const QString& fatalText)
{
    const bool platformNamed = !Env("QT_QPA_PLATFORM").isEmpty();
    if (!platformNamed && Env("WAYLAND_DISPLAY").isEmpty() && Env("DISPLAY").isEmpty())
        return QStringLiteral("no display to show the game on: neither WAYLAND_DISPLAY nor DISPLAY is set");
    static const QRegularExpression tried(QString::fromLatin1(R"re(Could not (find|load) the Qt platform plugin "([^"]*)")re"));
    QStringList reasons;
    bool unknownPlatform = false;
    for (const HeldMessage& message : std::as_const(HeldMessages)) {
        const QRegularExpressionMatch match = tried.match(message.text);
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

// The window system is open: what Qt said on the way goes out as usual.
void ReleaseStartMessages()
{
    qInstallMessageHandler(MessagesAfterStart);
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(HeldMessagesLock);
        held = std::exchange(HeldMessages, {});
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        if (MessagesAfterStart)
            MessagesAfterStart(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}

// The message handler while Qt opens the window system: holds what it says,
// and turns its failure to find any into the program's own line and status 1.
void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(HeldMessagesLock);
    if (type == QtFatalMsg) {
        const QByteArray line = "ravnosum: " + NoDisplayLine(text).toLocal8Bit() + '\n';
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        // Nothing of the half-made application object is left to tidy up.
        std::_Exit(EXIT_FAILURE);
    }
    HeldMessages.append({type, context.file, context.line, context.function, context.category, text});
}

// Holds back Qt's messages until ReleaseStartMessages; called before the
// application object is made.
void HoldStartMessages() { MessagesAfterStart = qInstallMessageHandler(HoldStartMessage); }

// Binds the game to the main window: the window's tables of buttons and
// marks were laid out with it; here the rules get the state of the first
// game, with the human to move, and the window shows it.
void InitTables(TForm1& form)
{
    rules::InitState();
    form.ShowState();
}

} // namespace

int main(int, char* argv[])
{
    FontConfigLoader fonts;
    // The game takes no arguments: Qt is given the program's name alone, so
    // nothing on the command line changes how it runs.
    int qtArgc = 1;
    // Until Qt has opened a window system its messages are held back: if it
    // finds none, the program says what is missing in one line and ends with 1.
    HoldStartMessages();
    QApplication app(qtArgc, argv);
    ReleaseStartMessages();
    // The desktop entry this window belongs to, for the taskbar's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(RAVNOSUM_APP_ID));
    // A held Space presses the focused button once, as a held key does on any desktop.
    windowsystem::HeldKeysPressOnce();
    // Texts that Qt itself shows (the memo's context menu) in Russian, like the rest.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    fonts.Wait();
    TForm1 Form1;
    TForm2 Form2(&Form1);
    ConnectWindows(Form1, Form2);
    InitTables(Form1);
    rules::Randomize();
    CloseOnSignals(Form1);

    Form1.show();
    return QApplication::exec();
}
