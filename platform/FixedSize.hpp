// A window of fixed size kept alive and at its size where the window manager or compositor resizes it anyway.
//
// On Wayland Qt 6.4.2 draws the title bar itself and its maximise box asks for a
// maximise whatever the window's fixed size; weston 10 then disconnects a program whose
// window keeps its own size. Seen on Debian 12 under weston, mutter and KWin (Wayland);
// Qt 6.8.2's title bar still asks for the maximise (Debian 13, weston 14).
// That part can go once Qt's own title bar offers no maximise for a fixed-size window.
// On X11 IceWM 3.3 and fluxbox 1.3 resize a window whose size hints fix its size when a
// pager asks them to (_NET_MOVERESIZE_WINDOW), or another program (a configure request),
// and fluxbox maximises it; Qt 6.4.2 takes the size it is given, a plain Qt window as
// well, and its board is cut off. Seen on Debian 12. That part stays while such window
// managers are in use: it answers them, not Qt.
#pragma once

class QWidget;

namespace fixedsize {

// On Wayland the title bar is Qt's own, and its maximise box asks the compositor
// to maximise the window whatever its fixed size. Some compositors (weston) then
// require the window to take the maximised size and disconnect a program whose
// window keeps its own. The window taken in hand here lets its size go while the
// compositor maximises it, asks at once to be restored, and takes its fixed size
// back once it is; to a person the maximise box does nothing but a short flash.
// On X11 a window resized by its window manager asks at once for its size back, out
// of a maximise first; made full screen, it is left so. Elsewhere nothing is done.
// The window must have been created, at its fixed size.
void KeepSize(QWidget* window);

} // namespace fixedsize
