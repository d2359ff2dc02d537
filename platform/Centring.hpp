// A window centred on the desktop by its outer frame before it is first shown, which Qt cannot do alone.
//
// Qt knows no window's frame before the window is mapped on X11 (frameGeometry() is
// geometry() until then), so a window it centres by its own size stands one title bar
// low, and Qt places windows at logical positions only, which reach every screen pixel
// at scale 1 alone. Seen with Qt 6.4.2 under every X11 window manager of the suite.
// It can go, with WindowSystem's frame question, once Qt tells a frame before mapping.
// A window hidden and shown again is given its place back: mutter 43's X11 manager puts
// the client area of a window it lets go where the frame's corner was, and Qt shows it
// from there, a title bar higher each time (seen on Debian 12). That part can go once
// mutter keeps the place.
#pragma once

class QWidget;

namespace centring {

// Moves a window that has been created but not shown yet so that its outer
// frame stands in the middle of the desktop (never past the desktop's top left
// corner); once shown it stays where the user puts it. The window manager
// measures the frame in the screen's own pixels while Qt places windows in
// logical ones (the screen's pixels over the scale factor): the middle is found
// in the screen's pixels, given to Qt as the nearest logical position and, on
// X11, taken to the exact pixel before the window is mapped. The frame is the one
// the window manager tells of before the window is shown, where it tells one;
// elsewhere the window manager centres its frame itself around the client area
// centred alone (CenterGravity), whatever the frame's size. Hidden and shown
// again, the window comes back where it was left. Once for each window.
void CentreOnDesktop(QWidget* window);

} // namespace centring
