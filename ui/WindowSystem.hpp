// What the program asks of the X11 window system beyond Qt: a window's frame before it is shown, held keys.
#pragma once

#include <QMargins>
#include <QPoint>

class QWindow;

namespace windowsystem {

// The frame the window manager will put around a window that is not shown yet,
// asked of it before the window is mapped; no margins when that cannot be known
// (no X11, a window not created yet, or a window manager that does not answer
// such a request). The window must exist with its type and hints, for the
// window manager to tell which frame it will get. The margins are in the
// screen's own pixels, whatever Qt's scale factor.
QMargins FrameExtents(const QWindow* window);

// Puts the client area of a window that is not shown yet at this point of the
// screen, in the screen's own pixels, which Qt's logical positions reach only
// at scale 1 (at 2 every second pixel); nothing on another window system. The
// window's logical position must already be the nearest one to it.
void PlaceBeforeShown(const QWindow* window, QPoint screenPixels);

// Has the X server send a held key as repeated presses with one release at the
// end, instead of release-press pairs that Qt must tell from real ones by their
// timing: so a held Space presses a button once, however busy the machine is.
void HeldKeysPressOnce();

} // namespace windowsystem
