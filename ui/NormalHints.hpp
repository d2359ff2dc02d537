// The gravity a window is shown with on X11, which Qt's xcb plugin would otherwise always set to its own.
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

} // namespace normalhints
