// How the two windows work together: "?" shows the About window, and the main window takes no input while it stands in front.
#pragma once

class TForm1;
class TForm2;

// Connects the main window and its About window, both made by the caller and
// alive as long as each other. The only place that knows both windows' types.
void ConnectWindows(TForm1& mainWindow, TForm2& aboutWindow);
