// The program entry: creates both windows, sets up the first game, runs the message loop.
#include "CloseOnSignals.hpp"
#include "ConnectionLost.hpp"
#include "DisplayCheck.hpp"
#include "FontConfigLoader.hpp"
#include "GtkBridge.hpp"
#include "Random.hpp"
#include "Rules.hpp"
#include "StartMessages.hpp"
#include "Unit1.hpp"
#include "Unit2.hpp"
#include "Utf8Locale.hpp"
#include "WaylandExit.hpp"
#include "WindowSystem.hpp"
#include "Wiring.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>

namespace {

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
    // Qt works in UTF-8: the locale's UTF-8 form is chosen before Qt would choose it aloud.
    utf8locale::UseUtf8CharacterSet();
    GtkBridgeKeptOut gtkBridge;
    // Asked before the fonts load: a start that ends here leaves nothing of fontconfig's behind.
    DisplayCheck display;
    if (!display.Fault().isEmpty()) {
        SayLastLine(display.Fault());
        return EXIT_FAILURE; // no screen to show the game on
    }
    FontConfigLoader fonts;
    // The game takes no arguments: Qt is given the program's name alone, so
    // nothing on the command line changes how it runs; and, when the first
    // window system it would try does not answer, the ones it is to try instead.
    QByteArray platforms = display.Platforms();
    char platformOption[] = "-platform";
    char* qtArgv[] = {argv[0], platformOption, platforms.data(), nullptr};
    int qtArgc = platforms.isEmpty() ? 1 : 3;
    HoldStartMessages(display);
    QApplication app(qtArgc, qtArgv);
    display.Release();
    if (!ReleaseStartMessages())
        return EXIT_FAILURE; // no screen to show the game on: the one line has said so
    // A window system lost from now on ends the game with one line saying so.
    connectionlost::SayOnce();
    // The desktop entry this window belongs to, for the taskbar's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(RAVNOSUM_APP_ID));
    // A held Space presses the focused button once, as a held key does on any desktop.
    windowsystem::HeldKeysPressOnce();
    // Whether the window manager tells a window's frame, learnt while the windows are made.
    windowsystem::AskWindowManagerEarly();
    // Texts that Qt itself shows (the memo's context menu) in Russian, like the rest.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    fonts.Wait();
    gtkBridge.Restore();
    TForm1 Form1;
    TForm2 Form2(&Form1);
    ConnectWindows(Form1, Form2);
    InitTables(Form1);
    rules::Randomize();
    CloseOnSignals(Form1);

    Form1.show();
    const int status = QApplication::exec();
    StopClosingOnSignals();
    FinishWaylandEvents();
    return status;
}
