// What the program asks of the X11 window system beyond Qt: a window's frame before it is shown, held keys.
//
// Qt asks the window manager for no frame before a window is mapped, and sets no
// detectable auto-repeat, telling a held key's release-press pairs from real ones by
// their timing, which a busy machine upsets. Seen with Qt 6.4.2 on Debian 12 (the frame
// under every X11 window manager of the suite, the held key on Xvfb under load). The
// frame question can go once Qt tells a frame before mapping; the held keys once Qt's
// xcb plugin asks for detectable auto-repeat itself.
#pragma once

#include <QMargins>
#include <QtGlobal>
#include <QPoint>

class QObject;

#include <functional>
#include <optional>

class QWindow;

namespace windowsystem {

// Asks the window manager, as soon as the program is connected to the X server,
// whether it tells a window's frame before the window is shown, so that the answer
// is there by the time the first window is placed; nothing on another window system.
void AskWindowManagerEarly();

// The frame the window manager will put around a window that is not shown yet,
// asked of it before the window is mapped: the margins it told, in the screen's
// own pixels whatever Qt's scale factor; nothing when it told nothing in time
// (no X11, a window not created yet, a window manager that does not take such
// requests, or one that lists them and does not answer). The window must exist
// with its type and hints, for the window manager to tell which frame it will get.
std::optional<QMargins> FrameExtents(const QWindow* window);

// Calls TOLD with the frame the window manager tells of for WINDOW each time it tells of
// one (sets its _NET_FRAME_EXTENTS), while OWNER lives; nothing off X11.
void OnFrameTold(QObject* owner, const QWindow* window, std::function<void(QMargins)> told);

// How the window manager is to take the point a window is placed at.
enum class Anchor {
    ClientCorner, // the client area's top left corner stands there; the frame goes around it
    FrameCentred, // the frame's centre stands where the client area's centre would (CenterGravity)
};

// Puts the client area of a window that is not shown yet at this point of the
// screen, in the screen's own pixels, which Qt's logical positions reach only
// at scale 1 (at 2 every second pixel), for the window manager to take as the
// anchor says; nothing on another window system. The window's logical position
// must already be the nearest one to it.
void PlaceBeforeShown(QWindow* window, QPoint screenPixels, Anchor anchor);

// Where Qt last knew the client area of a window shown on X11 to stand, in the
// screen's own pixels; nothing on another window system or before it was shown.
std::optional<QPoint> ClientOnScreen(const QWindow* window);

// The states the window manager holds a window in, as its _NET_WM_STATE says now:
// maximised (either way) and full screen, nothing else; nothing off X11. Qt's own
// windowStates() keep the last ones when the window manager deletes the property as
// the window leaves its last state (fluxbox does), as Qt 6.4.2's xcb plugin reads only
// a new value of it.
std::optional<Qt::WindowStates> HeldStates(const QWindow* window);

// Asks the window manager to take a window out of a maximise, both ways.
void LeaveMaximised(const QWindow* window);

// Has the X server send a held key as repeated presses with one release at the
// end, instead of release-press pairs that Qt must tell from real ones by their
// timing: so a held Space presses a button once, however busy the machine is.
void HeldKeysPressOnce();

} // namespace windowsystem
