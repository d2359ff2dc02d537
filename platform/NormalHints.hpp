// The gravity a window is shown with on X11, which Qt's xcb plugin would otherwise always set to its own.
//
// Qt's xcb plugin writes WM_NORMAL_HINTS itself just before it maps a window, always
// with gravity NorthWest (Static once the native window exists), and offers no way to
// ask for another: a window manager that tells no frame before mapping (fluxbox,
// kwin_x11, mutter's X11 manager for About) can then centre a frame only by the
// window's CenterGravity. Seen with Qt 6.4.2 on Debian 12; Qt 6.8.2 (Debian 13) writes
// its hints the same way, through the same function. It can go once Qt lets a
// program set a window's gravity, or every window manager of the suite tells the frame.
#pragma once

#include <cstdint>

namespace normalhints {

// Until RestoreQtHints for the window with this X id, every WM_NORMAL_HINTS that Qt
// writes for it (the last one as it maps the window) asks the window manager for
// CenterGravity at this client position (screen pixels): the window manager then
// centres its frame, whatever its size, around where the client would be with no
// frame at all.
void CentreFrameWhenShown(std::uint32_t window, int x, int y);

// The window manager has placed the window (or it is to keep Qt's own gravity): the
// hints Qt last wrote for it go out again as Qt wrote them, and Qt's later ones as they are.
void RestoreQtHints(std::uint32_t window);

// The window has been shown: as RestoreQtHints, and if Qt wrote its hints without
// passing through here, as it maps the window, says so on the standard error, once
// for the program: the window manager got Qt's own gravity, not the one asked for.
void WindowShown(std::uint32_t window);

} // namespace normalhints
