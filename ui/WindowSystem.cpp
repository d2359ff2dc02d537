// The X11 requests behind a window's frame and place before it is shown and behind held keys, on Qt's own connection.
#include "WindowSystem.hpp"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
// The XKB header names a member "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// How long the window manager gets to answer a frame request: polled every
// millisecond, at most this often. A window manager that says it answers such
// requests does so within a millisecond or two.
constexpr int FrameReplyPolls = 50;

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// Qt's connection to the X server; none on another window system.
xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Asks for an atom by its name; the answer is read with AtomOf, so that several
// questions travel to the X server and back together.
xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* c, const char* name)
{
    return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t AtomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t asked)
{
    const auto reply = Own(xcb_intern_atom_reply(c, asked, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit items of a window's property; none when it is not set.
std::vector<std::uint32_t> Items(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const auto reply = Own(xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

} // namespace

namespace windowsystem {

QMargins FrameExtents(const QWindow* window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window || !window->handle())
        return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    // One trip to the X server for the window's root and the three names.
    const xcb_query_tree_cookie_t treeAsked = xcb_query_tree(c, id);
    const xcb_intern_atom_cookie_t requestAsked = AskAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t supportedAsked = AskAtom(c, "_NET_SUPPORTED");
    const xcb_intern_atom_cookie_t extentsAsked = AskAtom(c, "_NET_FRAME_EXTENTS");
    const auto tree = Own(xcb_query_tree_reply(c, treeAsked, nullptr));
    const xcb_atom_t request = AtomOf(c, requestAsked);
    const xcb_atom_t supportedAtom = AtomOf(c, supportedAsked);
    const xcb_atom_t extents = AtomOf(c, extentsAsked);
    if (!tree)
        return {};
    // A second one for what the window manager says it does; none: no such request.
    const std::vector<std::uint32_t> supported = Items(c, tree->root, supportedAtom, XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, tree->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    for (int poll = 0; poll < FrameReplyPolls; ++poll) {
        // Left, right, top, bottom.
        const std::vector<std::uint32_t> frame = Items(c, id, extents, XCB_ATOM_CARDINAL);
        if (frame.size() == 4)
            return QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]), static_cast<int>(frame[1]),
                            static_cast<int>(frame[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
}

void PlaceBeforeShown(const QWindow* window, QPoint screenPixels)
{
    xcb_connection_t* c = Connection();
    if (!c || !window || !window->handle() || window->isVisible())
        return;
    // Qt's own idea of the position stays the logical one nearest to it, so that
    // showing the window does not move it back.
    const std::uint32_t at[] = {static_cast<std::uint32_t>(screenPixels.x()),
                                static_cast<std::uint32_t>(screenPixels.y())};
    xcb_configure_window(c, static_cast<xcb_window_t>(window->winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         at);
    xcb_flush(c);
}

void HeldKeysPressOnce()
{
    xcb_connection_t* c = Connection();
    if (!c)
        return;
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return;
    // Sent in order without waiting: nothing here needs the answers.
    xcb_discard_reply(c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION).sequence);
    xcb_discard_reply(c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD,
                                                  XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                                  XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0)
                             .sequence);
    xcb_flush(c);
}

} // namespace windowsystem
