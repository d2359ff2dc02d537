// A window centred on the desktop by its outer frame: the middle found in the screen's pixels.
#include "Centring.hpp"

#include "WindowSystem.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// Shows a window hidden and shown again with its client area where it stood as it was
// hidden. mutter's X11 manager puts the client area of a window it lets go where the
// frame's corner was, and takes it in again there: the frame would climb one title bar
// at every showing. Elsewhere the place stands unchanged and is given again as it is.
class KeptWhereLeft final : public QObject {
public:
    explicit KeptWhereLeft(QWidget* window)
        : QObject(window)
        , Window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // The program's own hide and show, not the window manager's minimise and restore:
        // hidden, the window still holds the place Qt knew for it before the window
        // manager let it go; shown, it is not mapped yet.
        if (event->spontaneous())
            return false;
        if (event->type() == QEvent::Hide)
            Left = windowsystem::ClientOnScreen(Window->windowHandle());
        else if (event->type() == QEvent::Show && Left)
            PlaceAgain(*Left);
        return false;
    }

private:
    void PlaceAgain(QPoint client)
    {
        const qreal scale = Window->devicePixelRatioF();
        // The client area's place: once a window has been shown, its position (move())
        // is its frame's.
        Window->setGeometry(QRect(QPoint(qRound(client.x() / scale), qRound(client.y() / scale)), Window->size()));
        windowsystem::PlaceBeforeShown(Window->windowHandle(), client, windowsystem::Anchor::ClientCorner);
    }

    QWidget* Window;            // the window kept in its place
    std::optional<QPoint> Left; // where its client area stood as it was last hidden, in screen pixels
};

// Where a window's client area of SIZE goes for its FRAME to stand centred on the free
// desktop DESK (all in screen pixels); at the desktop's corner where the window is larger.
QPoint CentredClient(QSize size, QMargins frame, QRect desk)
{
    const QSize outer = size + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return desk.topLeft() + QPoint(std::max(0, (desk.width() - outer.width()) / 2) + frame.left(),
                                   std::max(0, (desk.height() - outer.height()) / 2) + frame.top());
}

// How long after a window is placed by its told frame a different frame given to it
// centres it again: the window manager frames it as it maps it.
constexpr int FrameGivenWithinMs = 3000;

// Centres a window again by the frame it is given, where that is not the frame the window
// manager told of before it was shown: fluxbox 1.3.7 of Debian 13 tells of a frame with its
// 4-pixel resize handle and gives a window of fixed size none (a frame one pixel high at the
// bottom). Once, soon after the window is placed.
void RecentreByGivenFrame(QWidget* window, QMargins told, QRect deskPixels)
{
    auto* watch = new QObject(window);
    QTimer::singleShot(FrameGivenWithinMs, watch, &QObject::deleteLater);
    windowsystem::OnFrameTold(watch, window->windowHandle(), [window, told, deskPixels, watch](QMargins given) {
        if (given == told || !window->isVisible())
            return;
        const qreal scale = window->devicePixelRatioF();
        const QSize size(qRound(window->width() * scale), qRound(window->height() * scale));
        // The client area placed inside it: Qt's own idea of the frame may not have caught up.
        const QPoint client = CentredClient(size, given, deskPixels);
        window->windowHandle()->setPosition(qRound(client.x() / scale), qRound(client.y() / scale));
        watch->deleteLater();
    });
}

} // namespace

namespace centring {

void CentreOnDesktop(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const qreal scale = window->devicePixelRatioF();
    const auto screenPixels = [scale](QPointF logical) {
        return QPoint(qRound(logical.x() * scale), qRound(logical.y() * scale));
    };
    const QRect desk = screen->availableGeometry();
    const QPoint deskSize = screenPixels(QPointF(desk.width(), desk.height()));
    const QRect deskPixels(screenPixels(desk.topLeft()), QSize(deskSize.x(), deskSize.y()));
    // A frame the window manager told of: the client area placed inside it. None told
    // (or told as nothing, where a window manager draws one all the same): the window
    // manager is asked to centre its frame around the client area centred alone.
    const std::optional<QMargins> told = windowsystem::FrameExtents(window->windowHandle());
    const bool byFrame = told && !told->isNull();
    const QMargins frame = byFrame ? *told : QMargins();
    const QPoint size = screenPixels(QPointF(window->width(), window->height()));
    // Until a window has been shown Qt knows no frame and puts the client area at
    // the point given; the window manager's frame then goes around it.
    const QPoint client = CentredClient(QSize(size.x(), size.y()), frame, deskPixels);
    window->move(qRound(client.x() / scale), qRound(client.y() / scale));
    if (QWindow* handle = window->windowHandle()) {
        // Given to the created window at once, not when it is shown: showing it
        // then finds it where it should be and leaves the exact pixel alone.
        handle->setPosition(window->pos());
        windowsystem::PlaceBeforeShown(
            handle, client, byFrame ? windowsystem::Anchor::ClientCorner : windowsystem::Anchor::FrameCentred);
        if (byFrame)
            RecentreByGivenFrame(window, frame, deskPixels);
    }
    new KeptWhereLeft(window);
}

} // namespace centring
