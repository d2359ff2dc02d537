// The X server, the Wayland compositor's socket and the framebuffer asked, in the order Qt would try them.
#include "DisplayCheck.hpp"

#include <QList>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fb.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// The window system Qt opens when the environment names none (Qt's build default on Linux).
constexpr char QtDefaultPlatform[] = "xcb";
// The framebuffers Qt's linuxfb looks for when none is named.
constexpr const char* DefaultFramebuffers[] = {"/dev/fb0", "/dev/graphics/fb0"};

// The value of an environment variable, empty when it is not set.
QString Env(const char* name) { return qEnvironmentVariable(name); }

// TEXT from elsewhere (an X server) fit to stand inside one line: runs of
// white space as one space, and not too long (the line itself shows no
// control characters).
QString OneLine(const QString& text)
{
    const QString line = text.simplified();
    constexpr qsizetype most = 200;
    return line.size() > most ? line.left(most) + QStringLiteral("...") : line;
}

// The window systems Qt tries, in its order: those QT_QPA_PLATFORM names, or
// the Wayland compositor first in a Wayland session, then the X server.
QList<QByteArray> QtsOrder()
{
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (!named.isEmpty())
        return named.split(';');
    QList<QByteArray> order;
    if (qEnvironmentVariableIsSet("DISPLAY"))
        order << "xcb";
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        order.prepend("wayland");
    if (!order.contains(QtDefaultPlatform))
        order << QtDefaultPlatform;
    return order;
}

// A connection to the X server on DISPLAY, with what the server wrote of why
// it refused one (libxcb writes that straight to the standard error, which
// is caught meanwhile) in REFUSAL. Whatever else was written meanwhile (by
// another thread) goes on to the standard error once the server has answered.
xcb_connection_t* ConnectToXServer(int& screen, QString& refusal)
{
    int caught[2] = {-1, -1};
    const int saved = ::pipe2(caught, O_CLOEXEC | O_NONBLOCK) == 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3) : -1;
    const bool catching = saved != -1 && ::dup2(caught[1], STDERR_FILENO) != -1;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    if (catching)
        ::dup2(saved, STDERR_FILENO);
    char said[4096]; // a server's reason is at most 255 bytes long
    const ssize_t got = caught[0] != -1 ? ::read(caught[0], said, sizeof said) : 0;
    if (got > 0 && xcb_connection_has_error(connection) != 0) {
        refusal = OneLine(QString::fromLocal8Bit(said, got));
    } else if (got > 0) { // not the server's words
        [[maybe_unused]] const ssize_t shown = ::write(STDERR_FILENO, said, static_cast<std::size_t>(got));
    }
    for (const int fd : {saved, caught[0], caught[1]})
        if (fd != -1)
            ::close(fd);
    return connection;
}

// The X server on DISPLAY: connected in ANSWERED, or what is wrong with it.
QString AskXServer(xcb_connection_t*& answered)
{
    const QString display = Env("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no X display: DISPLAY is not set");
    int screen = 0;
    QString said;
    xcb_connection_t* connection = ConnectToXServer(screen, said);
    const int error = xcb_connection_has_error(connection);
    if (error == 0) {
        answered = connection;
        return {};
    }
    xcb_disconnect(connection);
    if (error == XCB_CONN_CLOSED_PARSE_ERR)
        return QStringLiteral("DISPLAY=%1 does not name an X display (such as :0)").arg(display);
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
        return QStringLiteral("the X server on DISPLAY=%1 has no screen %2").arg(display).arg(screen);
    // libxcb gives one error for a server that refuses the client and for none at all.
    if (said.isEmpty())
        return QStringLiteral("no X server answers on DISPLAY=%1").arg(display);
    QString refused = QStringLiteral("the X server on DISPLAY=%1 refused the connection: %2").arg(display, said);
    // The server's reasons for refusing a client are about its key, nearly always.
    if (said.contains(QLatin1String("auth"), Qt::CaseInsensitive) ||
        said.contains(QLatin1String("key"), Qt::CaseInsensitive)) {
        const QString keys = Env("XAUTHORITY");
        refused += keys.isEmpty() ? QStringLiteral(" (keys from ~/.Xauthority: XAUTHORITY is not set)")
                                  : QStringLiteral(" (keys from XAUTHORITY=%1)").arg(keys);
    }
    return refused;
}

// The Wayland compositor's socket, found as libwayland finds it, connected to
// and let go; what is wrong, or nothing. A socket handed down in WAYLAND_SOCKET
// is the compositor's own and is left for Qt.
QString AskCompositor()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {};
    const QString socket = Env("WAYLAND_DISPLAY");
    QString path = socket.isEmpty() ? QStringLiteral("wayland-0") : socket;
    if (!path.startsWith(QLatin1Char('/'))) {
        const QString runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return QStringLiteral("no Wayland compositor can be reached: XDG_RUNTIME_DIR is not set");
        if (!runtime.startsWith(QLatin1Char('/')))
            return QStringLiteral("no Wayland compositor can be reached: XDG_RUNTIME_DIR=%1 is not an absolute path")
                .arg(runtime);
        struct stat folder = {};
        if (::stat(runtime.toLocal8Bit().constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
            return QStringLiteral("no Wayland compositor can be reached: the folder XDG_RUNTIME_DIR=%1 does not exist")
                .arg(runtime);
        path = runtime + QLatin1Char('/') + path;
    }
    const QByteArray name = path.toLocal8Bit();
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    bool answers = false;
    if (static_cast<std::size_t>(name.size()) < sizeof address.sun_path) {
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        answers = probe != -1 && ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (probe != -1)
            ::close(probe);
    }
    if (answers)
        return {};
    return socket.isEmpty() ? QStringLiteral("no Wayland compositor answers: WAYLAND_DISPLAY is not set")
                            : QStringLiteral("no Wayland compositor answers on WAYLAND_DISPLAY=%1").arg(socket);
}

// The framebuffer linuxfb would show on (named by its option fb=, among OPTIONS),
// opened and asked what it is, as linuxfb asks it; what is wrong, or nothing.
QString AskFramebuffer(const QList<QByteArray>& options)
{
    QByteArray device;
    for (const QByteArray& option : options)
        if (option.startsWith("fb="))
            device = option.mid(3);
    for (const char* known : DefaultFramebuffers)
        if (device.isEmpty() && ::access(known, F_OK) == 0)
            device = known;
    if (device.isEmpty())
        return QStringLiteral("no framebuffer for linuxfb: neither %1 nor %2 exists")
            .arg(QLatin1String(DefaultFramebuffers[0]), QLatin1String(DefaultFramebuffers[1]));
    int fb = ::open(device.constData(), O_RDWR | O_CLOEXEC);
    if (fb == -1)
        fb = ::open(device.constData(), O_RDONLY | O_CLOEXEC);
    if (fb == -1)
        return QStringLiteral("linuxfb cannot open the framebuffer %1: %2")
            .arg(OneLine(QString::fromLocal8Bit(device)), QString::fromLocal8Bit(std::strerror(errno)));
    fb_fix_screeninfo fixed = {};
    const bool isFramebuffer = ::ioctl(fb, FBIOGET_FSCREENINFO, &fixed) == 0;
    const int why = errno;
    ::close(fb);
    if (!isFramebuffer)
        return QStringLiteral("linuxfb cannot use its framebuffer: Error reading fixed information (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(why)));
    return {};
}

// A scale factor that Qt takes but cannot lay a window out at: 0 or below.
bool ScaleFactorUnusable(QByteArray& factor)
{
    factor = qgetenv("QT_SCALE_FACTOR");
    bool isNumber = false;
    const double value = factor.toDouble(&isNumber);
    return isNumber && !(value > 0);
}

} // namespace

DisplayCheck::DisplayCheck()
{
    if (QByteArray factor; ScaleFactorUnusable(factor)) {
        Line = QStringLiteral("cannot show the game at QT_SCALE_FACTOR=%1: the scale factor must be above 0")
                   .arg(QString::fromLocal8Bit(factor));
        return;
    }
    // Each window system in turn, until one answers or only Qt can tell.
    const QList<QByteArray> order = QtsOrder();
    for (qsizetype i = 0; i < order.size(); ++i) {
        QList<QByteArray> options = order[i].split(':');
        const QByteArray platform = options.takeFirst();
        QString missing;
        if (platform == "xcb")
            missing = AskXServer(Answered);
        else if (platform.startsWith("wayland"))
            missing = AskCompositor();
        else if (platform == "linuxfb")
            missing = AskFramebuffer(options);
        if (missing.isEmpty()) {
            if (i > 0)
                Chosen = order.mid(i).join(';');
            for (const QByteArray& left : order.mid(i))
                Left << QString::fromLocal8Bit(left.split(':').constFirst());
            return;
        }
        Missing << missing;
    }
    if (Env("QT_QPA_PLATFORM").isEmpty() && Env("WAYLAND_DISPLAY").isEmpty() && Env("DISPLAY").isEmpty())
        Line = QStringLiteral("no display to show the game on: neither WAYLAND_DISPLAY nor DISPLAY is set");
    else
        Line = QStringLiteral("cannot open a window: ") + Missing.join(QStringLiteral("; "));
}

void DisplayCheck::Release()
{
    if (Answered != nullptr)
        xcb_disconnect(Answered);
    Answered = nullptr;
}
