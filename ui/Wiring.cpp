// How the two windows work together: what each one says, the other one does.
#include "Wiring.hpp"

#include "Unit1.hpp"
#include "Unit2.hpp"

void ConnectWindows(TForm1& mainWindow, TForm2& aboutWindow)
{
    // "?" shows the About window; while it is shown, the main window takes no input.
    QObject::connect(&mainWindow, &TForm1::AboutRequested, &aboutWindow, &TForm2::ShowInFront);
    QObject::connect(&aboutWindow, &TForm2::Shown, &mainWindow, &TForm1::BlockInput);
    QObject::connect(&aboutWindow, &TForm2::Closed, &mainWindow, &TForm1::UnblockInput);
    // A click on the blocked main window brings the About window back in front.
    QObject::connect(&mainWindow, &TForm1::ClickedWhileBlocked, &aboutWindow, &TForm2::BringToFront);
    // So does the main window's becoming active while blocked: the keys go to the About window.
    QObject::connect(&mainWindow, &TForm1::ActivatedWhileBlocked, &aboutWindow, &TForm2::BringToFront);
    // Once the About window is gone, the keyboard is back at the main window, also
    // where no window manager hands it back.
    QObject::connect(&aboutWindow, &TForm2::Closed, &mainWindow, &TForm1::TakeKeyboard);
    // Closing the main window ends the program: the About window goes with it.
    QObject::connect(&mainWindow, &TForm1::Closing, &aboutWindow, &QWidget::hide);
}
