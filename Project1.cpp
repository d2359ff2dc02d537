// The program entry: creates both windows, sets up the first game, runs the message loop.
#include "Random.hpp"
#include "Rules.hpp"
#include "Unit1.hpp"
#include "Unit2.hpp"
#include "WindowSystem.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <system_error>
#include <thread>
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
    QApplication app(qtArgc, argv);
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
    Form1.SetAboutWindow(&Form2);
    InitTables(Form1);
    rules::Randomize();
    CloseOnSignals(Form1);

    Form1.show();
    return QApplication::exec();
}
