// The end of the game on Wayland: Qt's last read from the compositor finished before Qt tears down its display.
#pragma once

// Called once the message loop has ended. On Wayland, one round trip to the
// compositor: Qt's event loop prepares a read of the display's events on every
// turn, and the one prepared in the last turn is never used; Qt's event threads
// then wait for that reader at teardown and the program never ends. A round
// trip reads the display's events itself, which lets that waiting end. A
// compositor that does not answer within a second (stopped, or hung) is not
// waited for longer. Does nothing on X11 and the other platforms.
void FinishWaylandEvents();
