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

#include <algorithm>
#include <vector>

namespace {

// WM_NORMAL_HINTS as ICCCM lays it out (libxcb-icccm's xcb_size_hints_t).
struct SizeHints {
    std::uint32_t flags;
    std::int32_t x, y, width, height;
    std::int32_t minWidth, minHeight, maxWidth, maxHeight;
    std::int32_t widthInc, heightInc;
    std::int32_t minAspectNum, minAspectDen, maxAspectNum, maxAspectDen;
    std::int32_t baseWidth, baseHeight;
    std::uint32_t winGravity;
};
static_assert(sizeof(SizeHints) == 18 * 4);

constexpr std::uint32_t UserPosition = 1u << 0; // USPosition
constexpr std::uint32_t HasWinGravity = 1u << 9; // PWinGravity

struct Pending {
    std::uint32_t window;
    std::int32_t x, y;
    xcb_connection_t* connection = nullptr; // Qt's, once it has written the hints
    SizeHints qtHints{};                    // the hints as Qt last wrote them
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
        xcb_change_property(found->connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, sizeof(SizeHints) / 4, &found->qtHints);
        xcb_flush(found->connection);
    }
    waiting.erase(found);
}

} // namespace normalhints

// Takes the place of libxcb-icccm's function of this name for every caller in the
// process (Qt's xcb plugin is the only one): the same request, with the gravity of a
// window waiting to be shown centred.
extern "C" __attribute__((visibility("default"))) xcb_void_cookie_t
xcb_icccm_set_wm_normal_hints(xcb_connection_t* c, xcb_window_t window, SizeHints* hints)
{
    auto& waiting = Waiting();
    const auto found = Find(waiting, window);
    if (found != waiting.end()) {
        found->connection = c;
        found->qtHints = *hints;
        hints->flags |= UserPosition | HasWinGravity;
        hints->x = found->x;
        hints->y = found->y;
        hints->winGravity = XCB_GRAVITY_CENTER;
    }
    return xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                               sizeof(SizeHints) / 4, hints);
}
