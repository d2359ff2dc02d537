// A termination signal (SIGTERM, SIGINT, SIGHUP) ends the program as "Exit" does.
#pragma once

class QWidget;

// From now on a termination signal closes MAINWINDOW, so that the program ends
// through the message loop with status 0 instead of being killed mid-way.
void CloseOnSignals(QWidget& mainWindow);
