// window_times COUNT SECONDS: watches the X server for the game's windows and prints, for each
// of the first COUNT that the window manager takes in (or that are mapped, with none), its
// title and the milliseconds from the window's creation until then: the time the game took to
// place and show it. Prints "ready" once it watches; status 1 if fewer came within SECONDS.
// window_times frame SECONDS: shows a window of its own until the window manager has framed it
// and given it the keyboard, prints how long that took, and ends (status 1 if not within SECONDS).
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

std::string Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr),
        &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The next event from the X server, waited for until END; null at END or once the
// connection is broken.
xcb_generic_event_t* NextEvent(xcb_connection_t* c, Clock::time_point end)
{
    while (Clock::now() < end) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(c))
            return event;
        if (xcb_connection_has_error(c))
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, 100);
    }
    return nullptr;
}

// Shows a window of its own, as an application would, and waits until the window manager has
// put its frame around it (told of it in _NET_FRAME_EXTENTS) and given it the keyboard; then
// takes it away. True if that came within SECONDS.
bool FrameOne(xcb_connection_t* c, int seconds)
{
    constexpr std::uint16_t Width = 200; // the window's size: any that a manager frames
    constexpr std::uint16_t Height = 100;
    const auto start = Clock::now();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, Width, Height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    const char title[] = "window_times"; // its title, as an application's window has one
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof title - 1,
                        title);
    xcb_map_window(c, window);
    xcb_flush(c);
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    bool framed = false;
    bool focused = false;
    const auto end = start + std::chrono::seconds(seconds);
    while (!(framed && focused)) {
        xcb_generic_event_t* event = NextEvent(c, end);
        if (!event)
            break;
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
            framed = framed || reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == extents;
            break;
        case XCB_FOCUS_IN:
            focused = true;
            break;
        default:
            break;
        }
        std::free(event);
    }
    std::printf("framed and focused: %s, in %.1f ms\n", framed && focused ? "yes" : "no",
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    xcb_destroy_window(c, window);
    xcb_flush(c);
    return framed && focused;
}

} // namespace

int main(int argc, char** argv)
{
    const bool frameOne = argc > 1 && std::strcmp(argv[1], "frame") == 0;
    const int count = argc > 1 && !frameOne ? std::atoi(argv[1]) : 1;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "window_times: no X display\n");
        return 1;
    }
    if (frameOne) {
        const bool framed = FrameOne(c, seconds);
        xcb_disconnect(c);
        return framed ? 0 : 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t wmClass = XCB_ATOM_WM_CLASS;
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<xcb_window_t, Clock::time_point> created;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    int seen = 0;
    while (seen < count) {
        xcb_generic_event_t* event = NextEvent(c, end);
        if (!event)
            break;
        const auto now = Clock::now();
        xcb_window_t taken = XCB_NONE;
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (e->parent == root && !e->override_redirect)
                created[e->window] = now;
            break;
        }
        case XCB_REPARENT_NOTIFY: // a window manager takes it
            taken = reinterpret_cast<xcb_reparent_notify_event_t*>(event)->window;
            break;
        case XCB_MAP_NOTIFY: // mapped on the root, with no window manager
            taken = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            break;
        default:
            break;
        }
        std::free(event);
        const auto found = created.find(taken);
        if (found == created.end())
            continue;
        const std::string klass = Property(c, taken, wmClass);
        if (klass.find("ravnosum") == std::string::npos)
            continue;
        std::printf("%s\t%.1f\n", Property(c, taken, netName).c_str(),
                    std::chrono::duration<double, std::milli>(now - found->second).count());
        std::fflush(stdout);
        created.erase(found);
        ++seen;
    }
    xcb_disconnect(c);
    return seen == count ? 0 : 1;
}
