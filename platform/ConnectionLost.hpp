// The game's last line when its X server or Wayland compositor is lost while it runs: once, naming what happened.
//
// Qt's own last words then vary from one time to the next: on X11 Qt's line, Xlib's three
// lines or Xlib's "X connection to ... broken", whichever part notices first; on Wayland
// "Did the Wayland compositor die?", twice at times (two of Qt's threads notice at once),
// and the same when the compositor still runs and only dropped the game's connection (as
// weston does to a stopped client when the pointer moves over it). Seen with Qt 6.4.2 on
// Debian 12, under Xvfb and weston. It can go once Qt says what happened once, the same
// every time (tests/e2e/lost.sh tells).
#pragma once

namespace connectionlost {

// Called once the application object is made, on any window system: from then on, a
// lost connection to the X server or the Wayland compositor ends the program with status
// 1 and one line, such as "the X server on DISPLAY=:0 has gone away", or "the Wayland
// compositor on WAYLAND_DISPLAY=wayland-0 closed the game's connection" when it still
// answers others. A write to a connection already lost then fails instead of raising SIGPIPE.
void SayOnce();

} // namespace connectionlost
