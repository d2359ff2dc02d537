// A window on Wayland taken off the screen only once its last frame is answered, which Qt 6.4.2 needs.
//
// Qt 6.4.2's Wayland plugin reads the compositor's answers to a window's frames on a thread of
// its own, and a window hidden or closed as such an answer comes in has the answer's object
// destroyed twice, once on each thread: libwayland then stops the program ("wl_proxy_unref:
// Assertion `proxy->refcount > 0' failed", status 134). Seen with Qt 6.4.2 on Debian 12, under
// weston and KWin, after a key pressed "OK" in the About window or "Exit" in the main window
// (about one hide in a thousand under weston with Wayland's trace on). Qt 6.4.3 and 6.5 take
// its frame lock on both threads; Qt 6.8 on Debian 13 needs nothing here. It can go with Qt
// 6.4.2 (tests/e2e/wayland_hides.sh tells).
#pragma once

#include <functional>

class QWidget;

namespace lastframe {

// Whether a window must wait for its last frame before it goes: on Wayland under Qt before 6.4.3.
bool MustWait();

// Runs GO, which takes WINDOW off the screen (hides or closes it), once no frame of WINDOW's is
// waiting for the compositor's answer: at the window's next update request, which Qt delivers
// only then, or after Qt's own wait for a frame at most (a compositor that draws the window no
// more, stopped or with the window minimised, answers none). At once where that is not needed.
void WhenLastFrameAnswered(QWidget& window, std::function<void()> go);

} // namespace lastframe
