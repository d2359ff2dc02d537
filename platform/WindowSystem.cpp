// The X11 requests behind a window's frame and place before it is shown and behind held keys, on Qt's own connection.
#include "WindowSystem.hpp"

#include "NormalHints.hpp"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <qpa/qplatformwindow.h>

#include <xcb/xcb.h>
// The XKB header names a member "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

// How long a window manager gets to answer a frame request, or to show that it has read one
// and will not answer. Alone it takes a few milliseconds; taking in many windows together
// it takes tens (twenty games started at once under openbox: up to 100 ms, where a limit
// of 50 left from a fifth to all of the frames placed without their answer). So it is
// waited for as long as it is busy; the limit is for one that hangs.
constexpr auto FrameAnswerLimit = std::chrono::seconds(2);

// Polls for the answer: often at first, then less, so that many programs waiting together
// do not keep the X server, and the window manager with it, busy answering them.
class Poll {
public:
    void Pause()
    {
        std::this_thread::sleep_for(Next);
        Next = std::min(2 * Next, Longest);
    }

private:
    static constexpr std::chrono::microseconds First{200};
    static constexpr std::chrono::microseconds Longest{4000};
    std::chrono::microseconds Next = First; // the pause before the next look
};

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

// What the program knows of the window manager's answers to frame requests. Some list
// the request among those they support and never answer it. So a window of the program's
// own, never shown, is asked about as soon as the program is connected, and then asked to
// take a new size: the window manager, which has every top-level window's configure
// requests redirected to it, carries that out for a window it does not manage. It reads
// its events in order: once the new size stands, it has read the frame request before it,
// and if no answer stands either, it does not answer them. Most often this is known by the
// time the first real window is placed; a busy window manager is waited for, one that
// never answers is not.
struct FrameQuestion {
    xcb_connection_t* connection = nullptr; // Qt's, once asked on it
    xcb_window_t root = XCB_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
    xcb_window_t asked = XCB_NONE;                      // the window asked about, until its answer is known
    std::optional<xcb_get_property_cookie_t> supported; // _NET_SUPPORTED, asked and not read yet
    enum class Answers { NotYet, Yes, Never } answers = Answers::NotYet;
};

// The size the window asked about is created with, and the one it then asks for.
constexpr std::uint16_t AskedSize = 1;
constexpr std::uint32_t AskedNewSize = 2;

FrameQuestion& Question()
{
    static FrameQuestion question;
    return question;
}

// The root window of the screen Qt shows its windows on: the display's default one.
xcb_window_t DefaultRoot(xcb_connection_t* c)
{
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it), --screen)
        if (screen == 0)
            return it.data->root;
    return XCB_NONE;
}

// Asks the window manager for the frame it will give this window, not shown yet; the
// answer comes as the window's _NET_FRAME_EXTENTS.
void RequestFrame(xcb_connection_t* c, const FrameQuestion& q, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = q.request;
    xcb_send_event(c, 0, q.root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

// Left, right, top, bottom, once the window manager has set them; else nothing.
std::optional<QMargins> ToldFrame(xcb_connection_t* c, const FrameQuestion& q, xcb_window_t window)
{
    const std::vector<std::uint32_t> frame = Items(c, window, q.extents, XCB_ATOM_CARDINAL);
    if (frame.size() != 4)
        return std::nullopt;
    return QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]), static_cast<int>(frame[1]),
                    static_cast<int>(frame[3]));
}

void ForgetAskedWindow(xcb_connection_t* c, FrameQuestion& q)
{
    if (q.asked != XCB_NONE)
        xcb_destroy_window(c, q.asked);
    q.asked = XCB_NONE;
}

// Learns from the early question whether the window manager answers frame requests,
// waiting while it has not read the question yet, up to the deadline.
void LearnAnswers(xcb_connection_t* c, FrameQuestion& q, std::chrono::steady_clock::time_point deadline)
{
    if (q.answers != FrameQuestion::Answers::NotYet)
        return;
    if (q.supported) {
        const auto reply = Own(xcb_get_property_reply(c, *q.supported, nullptr));
        q.supported.reset();
        const auto* atoms = reply && reply->format == 32
                                ? static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()))
                                : nullptr;
        const int count = atoms ? xcb_get_property_value_length(reply.get()) / 4 : 0;
        if (std::find(atoms, atoms + count, q.request) == atoms + count) {
            q.answers = FrameQuestion::Answers::Never; // not a request this window manager takes
            ForgetAskedWindow(c, q);
            return;
        }
    }
    for (Poll poll;; poll.Pause()) {
        // One trip for both: the answer, and the size that shows the question was read.
        const xcb_get_geometry_cookie_t sizeAsked = xcb_get_geometry(c, q.asked);
        const bool answered = ToldFrame(c, q, q.asked).has_value();
        const auto size = Own(xcb_get_geometry_reply(c, sizeAsked, nullptr));
        if (answered || (size && size->width == AskedNewSize)) {
            q.answers = answered ? FrameQuestion::Answers::Yes : FrameQuestion::Answers::Never;
            ForgetAskedWindow(c, q);
            return;
        }
        if (!size || std::chrono::steady_clock::now() >= deadline)
            return; // not read yet: asked again when the next window is placed
    }
}

// Gives a window Qt's own size hints back once the window manager has placed it: at its
// first exposure, which comes after the window manager has taken it in and mapped it.
class QtHintsWhenPlaced final : public QObject {
public:
    QtHintsWhenPlaced(QWindow* window, xcb_window_t id)
        : QObject(window)
        , Id(id)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            normalhints::WindowShown(Id);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    xcb_window_t Id;
};

// Passes on each frame the window manager tells of for one window, read off the X server's
// notices of its _NET_FRAME_EXTENTS as Qt's event loop hands them over.
class FrameWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QObject* owner, xcb_window_t id, std::function<void(QMargins)> told)
        : QObject(owner)
        , Id(id)
        , Told(std::move(told))
    {
        qGuiApp->installNativeEventFilter(this);
    }
    ~FrameWatch() override { qGuiApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        xcb_connection_t* c = Connection();
        const FrameQuestion& q = Question();
        if (c && changed->window == Id && changed->atom == q.extents)
            if (const std::optional<QMargins> frame = ToldFrame(c, q, Id))
                Told(*frame);
        return false;
    }

private:
    xcb_window_t Id;                    // the window watched
    std::function<void(QMargins)> Told; // called with each frame told of
};

} // namespace

namespace windowsystem {

void AskWindowManagerEarly()
{
    xcb_connection_t* c = Connection();
    FrameQuestion& q = Question();
    if (!c || q.connection == c)
        return;
    q = FrameQuestion{};
    q.connection = c;
    q.root = DefaultRoot(c);
    // The one trip to the X server before the question goes out: the three names.
    const xcb_intern_atom_cookie_t requestAsked = AskAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t supportedAsked = AskAtom(c, "_NET_SUPPORTED");
    const xcb_intern_atom_cookie_t extentsAsked = AskAtom(c, "_NET_FRAME_EXTENTS");
    q.request = AtomOf(c, requestAsked);
    const xcb_atom_t supported = AtomOf(c, supportedAsked);
    q.extents = AtomOf(c, extentsAsked);
    if (q.root == XCB_NONE || q.request == XCB_ATOM_NONE) {
        q.answers = FrameQuestion::Answers::Never;
        return;
    }
    // What the window manager says it supports is read when a window is placed.
    q.supported = xcb_get_property(c, 0, q.root, supported, XCB_ATOM_ATOM, 0, 1024);
    q.asked = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, q.asked, q.root, 0, 0, AskedSize, AskedSize, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    RequestFrame(c, q, q.asked);
    const std::uint32_t newSize[] = {AskedNewSize, AskedNewSize};
    xcb_configure_window(c, q.asked, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, newSize);
    xcb_flush(c);
}

std::optional<QMargins> FrameExtents(const QWindow* window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window || !window->handle())
        return std::nullopt;
    AskWindowManagerEarly(); // asked already, unless the program did not
    FrameQuestion& q = Question();
    LearnAnswers(c, q, std::chrono::steady_clock::now() + FrameAnswerLimit);
    // Not a request it takes or answers (or it is too busy to tell): it is left to centre
    // the frame by gravity.
    if (q.answers != FrameQuestion::Answers::Yes)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    RequestFrame(c, q, id);
    const auto deadline = std::chrono::steady_clock::now() + FrameAnswerLimit;
    for (Poll poll;; poll.Pause()) {
        if (const std::optional<QMargins> frame = ToldFrame(c, q, id))
            return frame;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    return std::nullopt;
}

void OnFrameTold(QObject* owner, const QWindow* window, std::function<void(QMargins)> told)
{
    if (!Connection() || !window || !window->handle())
        return;
    AskWindowManagerEarly(); // for the property's name, unless the program asked already
    new FrameWatch(owner, static_cast<xcb_window_t>(window->winId()), std::move(told));
}

void PlaceBeforeShown(QWindow* window, QPoint screenPixels, Anchor anchor)
{
    xcb_connection_t* c = Connection();
    if (!c || !window || !window->handle() || window->isVisible())
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (anchor == Anchor::FrameCentred) {
        // Qt writes the window's size hints again as it maps it: the gravity goes into
        // that write, and Qt's own hints come back once the window manager has placed it.
        normalhints::CentreFrameWhenShown(id, screenPixels.x(), screenPixels.y());
        new QtHintsWhenPlaced(window, id);
    } else {
        normalhints::RestoreQtHints(id);
    }
    // Qt's own idea of the position stays the logical one nearest to it, so that
    // showing the window does not move it back.
    const std::uint32_t at[] = {static_cast<std::uint32_t>(screenPixels.x()),
                                static_cast<std::uint32_t>(screenPixels.y())};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
    xcb_flush(c);
}

std::optional<QPoint> ClientOnScreen(const QWindow* window)
{
    if (!Connection() || !window || !window->handle())
        return std::nullopt;
    // The platform window's geometry is in the screen's pixels, as the X server gave it.
    return window->handle()->geometry().topLeft();
}

std::optional<Qt::WindowStates> HeldStates(const QWindow* window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window || !window->handle())
        return std::nullopt;
    const xcb_intern_atom_cookie_t stateAsked = AskAtom(c, "_NET_WM_STATE");
    const xcb_intern_atom_cookie_t horizontalAsked = AskAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_intern_atom_cookie_t verticalAsked = AskAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_intern_atom_cookie_t fullScreenAsked = AskAtom(c, "_NET_WM_STATE_FULLSCREEN");
    const xcb_atom_t state = AtomOf(c, stateAsked);
    const xcb_atom_t horizontal = AtomOf(c, horizontalAsked);
    const xcb_atom_t vertical = AtomOf(c, verticalAsked);
    const xcb_atom_t fullScreen = AtomOf(c, fullScreenAsked);
    Qt::WindowStates held;
    for (const std::uint32_t atom : Items(c, static_cast<xcb_window_t>(window->winId()), state, XCB_ATOM_ATOM)) {
        if (atom == horizontal || atom == vertical)
            held |= Qt::WindowMaximized;
        else if (atom == fullScreen)
            held |= Qt::WindowFullScreen;
    }
    return held;
}

void LeaveMaximised(const QWindow* window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window || !window->handle())
        return;
    const xcb_intern_atom_cookie_t stateAsked = AskAtom(c, "_NET_WM_STATE");
    const xcb_intern_atom_cookie_t horizontalAsked = AskAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_intern_atom_cookie_t verticalAsked = AskAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    // The message as the EWMH lays it out for _NET_WM_STATE: remove, the two
    // states, and a request from an application.
    constexpr std::uint32_t Remove = 0;
    constexpr std::uint32_t FromApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = AtomOf(c, stateAsked);
    message.data.data32[0] = Remove;
    message.data.data32[1] = AtomOf(c, horizontalAsked);
    message.data.data32[2] = AtomOf(c, verticalAsked);
    message.data.data32[3] = FromApplication;
    xcb_send_event(c, 0, DefaultRoot(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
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
