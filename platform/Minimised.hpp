// A window minimised on Wayland brought back when the program shows it in front, which Qt 6.8 no longer does.
//
// xdg-shell lets a client ask to be minimised and offers no way back but the compositor's
// own. The compositor's next configure tells no minimised state, and Qt 6.8.2 then takes
// the window for a normal one: isMinimized() is false, showNormal() and raise() do
// nothing, and activateWindow() does not reach a compositor without xdg-activation
// (weston 14). Seen on Debian 13 under weston (tests/e2e/wayland_input.sh tells). Qt 6.4.2
// keeps the minimised state until showNormal(), which brings the window back, so nothing
// is done with it. It can go once Qt brings back a window minimised on Wayland by
// showNormal() on every Qt the game is built with.
#pragma once

class QWidget;

namespace minimised {

// Follows WINDOW's asks to be minimised on Wayland (its title bar's minimise box). The
// window must have been created.
void Follow(QWidget* window);

// A followed window asked to be minimised on Wayland since it was last shown is shown
// again: unmapped and mapped, which every compositor shows as a new window. True if so.
bool ShowAgain(QWidget* window);

} // namespace minimised
