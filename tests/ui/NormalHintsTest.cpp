// The size hints Qt's xcb plugin writes, as the X server holds them: the gravity asked for reaches them through the program's function.
#include "NormalHints.hpp"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

xcb_connection_t* QtConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// WM_NORMAL_HINTS of a window as the X server holds it now; nothing when it has none.
std::optional<xcb_size_hints_t> HeldHints(xcb_window_t window)
{
    xcb_connection_t* c = QtConnection();
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != sizeof(xcb_size_hints_t))
        return std::nullopt;
    xcb_size_hints_t hints;
    std::memcpy(&hints, xcb_get_property_value(reply.get()), sizeof hints);
    return hints;
}

// What the program writes on its standard error while a function runs.
template <typename Run>
QByteArray StandardErrorOf(Run run)
{
    std::fflush(stderr);
    FILE* caught = std::tmpfile();
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(caught), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    QByteArray text(4096, '\0');
    std::rewind(caught);
    text.truncate(static_cast<qsizetype>(std::fread(text.data(), 1, static_cast<std::size_t>(text.size()), caught)));
    std::fclose(caught);
    return text;
}

} // namespace

class NormalHintsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QtConnection())
            QFAIL("not on X11: run with QT_QPA_PLATFORM=xcb and a display");
    }

    // The window is mapped with CenterGravity at the point asked for and Qt's own sizes;
    // then Qt's hints come back as Qt wrote them. Qt's write reaches the program only
    // when the executable exports the function to the dynamic linker.
    void gravityAskedReachesTheServerThenQtsComesBack()
    {
        QWidget window;
        window.setFixedSize(200, 100);
        const auto id = static_cast<xcb_window_t>(window.winId()); // created, not shown
        normalhints::CentreFrameWhenShown(id, 123, 45);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const std::optional<xcb_size_hints_t> shown = HeldHints(id);
        QVERIFY(shown);
        QVERIFY2(shown->win_gravity == XCB_GRAVITY_CENTER,
                 "Qt's xcb plugin wrote the size hints past the program's xcb_icccm_set_wm_normal_hints: "
                 "is it exported from the executable (platform/CMakeLists.txt)?");
        QVERIFY(shown->flags & XCB_ICCCM_SIZE_HINT_P_WIN_GRAVITY);
        QVERIFY(shown->flags & XCB_ICCCM_SIZE_HINT_US_POSITION);
        QCOMPARE(shown->x, 123);
        QCOMPARE(shown->y, 45);
        QCOMPARE(shown->min_width, 200);
        QCOMPARE(shown->max_height, 100);

        const QByteArray said = StandardErrorOf([id] { normalhints::WindowShown(id); });
        QCOMPARE(said, QByteArray());
        const std::optional<xcb_size_hints_t> restored = HeldHints(id);
        QVERIFY(restored);
        QVERIFY(restored->win_gravity != XCB_GRAVITY_CENTER);
        QCOMPARE(restored->min_width, 200);
        QCOMPARE(restored->max_height, 100);
    }

    // A window shown with hints that never came through the program's function (here one
    // Qt never wrote any for): said once, loudly, however many such windows there are.
    void writeThatNeverCameIsSaidOnce()
    {
        xcb_connection_t* c = QtConnection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_window_t windows[2];
        for (xcb_window_t& window : windows) {
            window = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              XCB_COPY_FROM_PARENT, 0, nullptr);
            normalhints::CentreFrameWhenShown(window, 1, 1);
        }
        const QByteArray first = StandardErrorOf([&] { normalhints::WindowShown(windows[0]); });
        QVERIFY2(first.startsWith("ravnosum: WARNING: ") && first.endsWith('\n') && first.count('\n') == 1,
                 first.constData());
        QCOMPARE(StandardErrorOf([&] { normalhints::WindowShown(windows[1]); }), QByteArray());
        for (xcb_window_t window : windows)
            xcb_destroy_window(c, window);
        xcb_flush(c);
    }
};

QTEST_MAIN(NormalHintsTest)
#include "NormalHintsTest.moc"
