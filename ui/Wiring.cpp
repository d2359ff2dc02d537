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
    // Closing the main window ends the program: the About window goes with it.
    QObject::connect(&mainWindow, &TForm1::Closing, &aboutWindow, &QWidget::hide);
}
