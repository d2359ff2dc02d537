// A termination signal (SIGTERM, SIGINT, SIGHUP) ends the program as "Exit" does.
#pragma once

class QWidget;

// From now on a termination signal closes MAINWINDOW, so that the program ends
// through the message loop with status 0 instead of being killed mid-way.
void CloseOnSignals(QWidget& mainWindow);

// Once the message loop has ended, nothing reads what the handler writes: the
// termination signals get their default action back, so that they end the
// program again, even one stuck in its teardown.
void StopClosingOnSignals();
