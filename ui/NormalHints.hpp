// The gravity a window is shown with on X11, which Qt's xcb plugin would otherwise always set to its own.
#pragma once

#include <cstdint>

namespace normalhints {

// Until the window with this X id is first mapped, every WM_NORMAL_HINTS that Qt
// writes for it asks the window manager for CenterGravity at this client position
// (screen pixels): the window manager then centres its frame, whatever its size,
// around where the client would be with no frame at all.
void CentreFrameWhenShown(std::uint32_t window, int x, int y);

// The window is mapped (or is to keep Qt's own gravity): Qt's hints go out as they are.
void KeepQtGravity(std::uint32_t window);

} // namespace normalhints
