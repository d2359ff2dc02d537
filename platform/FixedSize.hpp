// A window of fixed size kept alive and at its size where the compositor maximises it anyway.
//
// On Wayland Qt 6.4.2 draws the title bar itself and its maximise box asks for a
// maximise whatever the window's fixed size; weston 10 then disconnects a program whose
// window keeps its own size. Seen on Debian 12 under weston, mutter and KWin (Wayland).
// It can go once Qt's own title bar offers no maximise for a fixed-size window.
#pragma once

class QWidget;

namespace fixedsize {

// On Wayland the title bar is Qt's own, and its maximise box asks the compositor
// to maximise the window whatever its fixed size. Some compositors (weston) then
// require the window to take the maximised size and disconnect a program whose
// window keeps its own. The window taken in hand here lets its size go while the
// compositor maximises it, asks at once to be restored, and takes its fixed size
// back once it is; to a person the maximise box does nothing but a short flash.
// Elsewhere nothing is done. The window must have been created, at its fixed size.
void KeepThroughMaximise(QWidget* window);

} // namespace fixedsize
