// What the program asks of the X11 window system beyond Qt: a window's frame before it is shown, held keys.
#pragma once

#include <QMargins>

class QWidget;

namespace windowsystem {

// The frame the window manager will put around a window that is not shown yet,
// asked of it before the window is mapped; no margins when that cannot be known
// (no X11, or a window manager that does not answer such a request).
QMargins FrameExtents(QWidget* window);

// Has the X server send a held key as repeated presses with one release at the
// end, instead of release-press pairs that Qt must tell from real ones by their
// timing: so a held Space presses a button once, however busy the machine is.
void HeldKeysPressOnce();

} // namespace windowsystem
