// Qt's writes of WM_NORMAL_HINTS, taken in by the game so that a window can be shown with CenterGravity.
//
// Qt 6's xcb plugin writes a window's size hints itself in create(), setGeometry() and
// show(), in show() just before it maps the window, always with gravity NorthWest or
// Static: a gravity written beforehand is lost, and one written after show() races the
// window manager's reading of it. The plugin calls libxcb-icccm's
// xcb_icccm_set_wm_normal_hints through the dynamic linker, and the game's executable
// exports a function of that name (see CMakeLists.txt), which the linker finds first:
// it writes the same property the library would, with the gravity and position asked
// for a window that is waiting to be shown. Once the window manager has placed the
// window, Qt's own hints go back: they tell the window manager how to take Qt's later
// moves, and where the window is to stand when it is hidden and shown again.
#include "NormalHints.hpp"

#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Pending {
    std::uint32_t window;
    std::int32_t x, y;
    xcb_connection_t* connection = nullptr; // Qt's, once it has written the hints through here
    xcb_size_hints_t qtHints{};             // the hints as Qt last wrote them
};

// Windows waiting to be shown centred by gravity, until the window manager has placed
// them; Qt writes hints on its GUI thread only.
std::vector<Pending>& Waiting()
{
    static std::vector<Pending> waiting;
    return waiting;
}

// The window's entry among those waiting, or their end.
std::vector<Pending>::iterator Find(std::vector<Pending>& waiting, std::uint32_t window)
{
    return std::find_if(waiting.begin(), waiting.end(), [window](const Pending& p) { return p.window == window; });
}

// WM_NORMAL_HINTS written as libxcb-icccm writes it.
xcb_void_cookie_t WriteHints(xcb_connection_t* c, xcb_window_t window, const xcb_size_hints_t& hints)
{
    return xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                               sizeof(xcb_size_hints_t) / 4, &hints);
}

// Said once: a window was shown with hints that Qt wrote past the program's function.
void WarnNotReached()
{
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    std::fputs(
        "ravnosum: WARNING: Qt wrote a window's size hints without the program's "
        "xcb_icccm_set_wm_normal_hints (not exported from the executable, or Qt no longer "
        "calls it): windows the window manager tells no frame for are not centred\n",
        stderr);
    std::fflush(stderr);
}

} // namespace

namespace normalhints {

void CentreFrameWhenShown(std::uint32_t window, int x, int y)
{
    RestoreQtHints(window);
    Waiting().push_back({window, x, y});
}

void RestoreQtHints(std::uint32_t window)
{
    auto& waiting = Waiting();
    const auto found = Find(waiting, window);
    if (found == waiting.end())
        return;
    if (found->connection) {
        WriteHints(found->connection, window, found->qtHints);
        xcb_flush(found->connection);
    }
    waiting.erase(found);
}

void WindowShown(std::uint32_t window)
{
    auto& waiting = Waiting();
    const auto found = Find(waiting, window);
    if (found != waiting.end() && !found->connection)
        WarnNotReached();
    RestoreQtHints(window);
}

} // namespace normalhints

// Takes the place of libxcb-icccm's function of this name for every caller in the
// process (Qt's xcb plugin is the only one), declared by libxcb-icccm's own header: the
// same request, with the gravity and position of a window waiting to be shown centred
// written into a copy of the caller's hints.
extern "C" __attribute__((visibility("default"))) xcb_void_cookie_t
xcb_icccm_set_wm_normal_hints(xcb_connection_t* c, xcb_window_t window, xcb_size_hints_t* hints)
{
    auto& waiting = Waiting();
    const auto found = Find(waiting, window);
    if (found == waiting.end())
        return WriteHints(c, window, *hints);
    found->connection = c;
    found->qtHints = *hints;
    xcb_size_hints_t centred = *hints;
    centred.flags |= XCB_ICCCM_SIZE_HINT_US_POSITION | XCB_ICCCM_SIZE_HINT_P_WIN_GRAVITY;
    centred.x = found->x;
    centred.y = found->y;
    centred.win_gravity = XCB_GRAVITY_CENTER;
    return WriteHints(c, window, centred);
}
