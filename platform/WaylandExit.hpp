// The end of the game on Wayland: Qt's last read from the compositor finished before Qt tears down its display.
//
// Qt's Wayland plugin can leave the program hanging for good at the end of main, in
// its display's teardown waiting for an event thread (a bare Qt window as often as
// the game: 13 of 40 under weston with every core busy). Seen with Qt 6.4.2 on
// Debian 12, and with Qt 6.8.2 on Debian 13 (28 of 100 games left without the round
// trip). It can go once a bare Qt window ends every time under that load on every Qt
// the game is built with (tests/e2e/wayland_exits.sh tells). Qt's display is reached
// through Qt's public interface from Qt 6.5, through its private one before.
#pragma once

#include <chrono>

struct wl_display;

// Called once the message loop has ended. On Wayland, one round trip to the
// compositor: Qt's event loop prepares a read of the display's events on every
// turn, and the one prepared in the last turn is never used; Qt's event threads
// then wait for that reader at teardown and the program never ends. A round
// trip reads the display's events itself, which lets that waiting end. A
// compositor that does not answer within a second (stopped, or hung) is not
// waited for longer. Does nothing on X11 and the other platforms.
void FinishWaylandEvents();

// Qt's connection to the Wayland compositor; null on every platform but Wayland.
wl_display* QtsWaylandDisplay();

// wl_display_roundtrip on DISPLAY, but waiting no longer than LIMIT for the
// compositor's answer: its events read and dispatched as they come, as the
// round trip reads them, until the answer is among them. Whether it came.
bool RoundTripWithin(wl_display* display, std::chrono::milliseconds limit);
