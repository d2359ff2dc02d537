// Starts a program and reports, as "mapped painted kilobytes cpu", the seconds until its first
// top-level window is mapped, the seconds until that window's first complete picture, its
// resident memory once the picture has settled, and the seconds its main thread had run on a
// core by the time of that picture (which a busy machine changes far less than the others): on X11
// read off the screen, on Wayland off the program's own trace of what it asks of the compositor
// and what it is told.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The picture counts as complete once it has not changed for this long.
constexpr auto SettleTime = std::chrono::milliseconds(400);
// How long to wait at most, for the map and for the picture to settle.
constexpr auto GiveUpAfter = std::chrono::seconds(10);
// The pause between two readings of the window's pixels.
constexpr auto PollInterval = std::chrono::microseconds(500);

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The time the program's main thread has spent on a core so far.
std::chrono::nanoseconds CpuTime(pid_t pid)
{
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    long long ran = 0;
    schedstat >> ran;
    return std::chrono::nanoseconds(ran);
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// The program started with its standard error as given (-1: left as it is), and with
// WAYLAND_DEBUG=client when traced.
pid_t Start(const char* program, int errorTo, bool traced)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO); // the probe's own output is its figures alone
        if (errorTo >= 0)
            dup2(errorTo, STDERR_FILENO);
        if (traced)
            setenv("WAYLAND_DEBUG", "client", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// What one start measured; a time is empty where it never came.
struct Measured {
    std::optional<Clock::duration> Mapped;
    std::optional<Clock::duration> Painted;
    long Kilobytes = -1;
    std::chrono::nanoseconds Cpu{0}; // the main thread's, by the time of the picture
};

// ---- X11: the screen read back ------------------------------------------------------------

// Errors (a window gone while it is being read) are answered by the caller's checks.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The pixels on the screen in this rectangle now (a window manager's frame and a
// compositing manager's picture included); empty if they cannot be read.
std::vector<char> Pixels(Display* display, int x, int y, unsigned width, unsigned height)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<char> pixels(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * height);
    XDestroyImage(image);
    return pixels;
}

// Mapped: the first window mapped on the root (the program's own without a window manager,
// the frame around it with one). Painted: the last change of the screen inside that window
// before it stood still for the settle time.
Measured ProbeX11(const char* program)
{
    Measured result;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return result;
    }
    XSetErrorHandler(IgnoreError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const auto start = Clock::now();
    const pid_t pid = Start(program, -1, false);
    Window window = 0;
    while (!window && Clock::now() - start < GiveUpAfter) {
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            window = event.xmap.window;
    }
    const auto mapped = Clock::now();

    XWindowAttributes attributes{};
    if (window && XGetWindowAttributes(display, window, &attributes)) {
        result.Mapped = mapped - start;
        auto changed = mapped;
        const auto width = static_cast<unsigned>(attributes.width);
        const auto height = static_cast<unsigned>(attributes.height);
        std::vector<char> last = Pixels(display, attributes.x, attributes.y, width, height);
        result.Cpu = CpuTime(pid);
        for (auto now = Clock::now(); now - changed < SettleTime && now - mapped < GiveUpAfter; now = Clock::now()) {
            std::this_thread::sleep_for(PollInterval);
            std::vector<char> pixels = Pixels(display, attributes.x, attributes.y, width, height);
            if (pixels != last) {
                changed = Clock::now();
                result.Cpu = CpuTime(pid);
                last = std::move(pixels);
            }
        }
        if (Clock::now() - changed >= SettleTime)
            result.Painted = changed - start;
    }
    result.Kilobytes = ResidentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return result;
}

// ---- Wayland: the program's own trace -----------------------------------------------------

// libwayland stamps each traced line with the wall clock in microseconds, modulo 2^32.
std::uint32_t TraceClockNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000000u +
                                      static_cast<std::uint64_t>(now.tv_nsec) / 1000u);
}

// One traced message: when, whether the program sent it, to which object, which message,
// its arguments.
struct Message {
    std::uint32_t Micros = 0;
    bool Sent = false;
    std::string Object; // "wl_surface@7"
    std::string Name;   // "commit"
    std::string Arguments;
};

// "[3530008.479]  -> xdg_wm_base@3.get_xdg_surface(new id xdg_surface@13, wl_surface@7)", or from
// libwayland 1.23 on "[1330253.360] {Default Queue}  -> xdg_wm_base#3.get_xdg_surface(...)"
std::optional<Message> Parse(std::string_view line)
{
    if (line.empty() || line[0] != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    unsigned long millis = 0;
    unsigned long micros = 0;
    if (std::sscanf(std::string(line.substr(1, close - 1)).c_str(), " %lu.%lu", &millis, &micros) != 2)
        return std::nullopt;
    Message message;
    message.Micros = static_cast<std::uint32_t>(millis * 1000 + micros);
    std::string_view rest = line.substr(close + 1);
    // An object is "wl_surface@7", or "wl_surface#7" from libwayland 1.23 on.
    constexpr std::string_view IdMarks = "@#";
    if (const auto queue = rest.find('}');
        rest.find('{') < rest.find_first_of(IdMarks) && queue != std::string_view::npos)
        rest = rest.substr(queue + 1); // the event queue's name, where libwayland gives one
    const auto at = rest.find_first_of(IdMarks);
    const auto open = rest.find('(');
    if (at == std::string_view::npos || open == std::string_view::npos || open < at)
        return std::nullopt;
    message.Sent = rest.substr(0, at).find("->") != std::string_view::npos;
    auto objectStart = rest.rfind(' ', at);
    objectStart = objectStart == std::string_view::npos ? 0 : objectStart + 1;
    const auto dot = rest.find('.', at);
    if (dot == std::string_view::npos || dot > open)
        return std::nullopt;
    message.Object = std::string(rest.substr(objectStart, dot - objectStart));
    message.Name = std::string(rest.substr(dot + 1, open - dot - 1));
    const auto end = rest.rfind(')');
    message.Arguments = std::string(rest.substr(open + 1, end == std::string_view::npos ? 0 : end - open - 1));
    return message;
}

// The object a "new id" argument names ("xdg_surface@13"), or the last object named.
std::string NamedObject(const std::string& arguments, bool newId)
{
    const std::string key = newId ? "new id " : "";
    std::size_t from = newId ? arguments.find(key) : arguments.rfind(' ');
    if (from == std::string::npos)
        from = 0;
    else
        from += newId ? key.size() : 1;
    const auto end = arguments.find_first_of(", ", from);
    return arguments.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Mapped: the first commit of a buffer to the first toplevel's surface. Painted: the
// frame callback answered after the last buffer committed there before the trace stood
// still for the settle time, that is the compositor's word that it has shown that picture.
Measured ProbeWayland(const char* program)
{
    Measured result;
    int trace[2];
    if (pipe2(trace, O_CLOEXEC) != 0)
        return result;
    const auto start = Clock::now();
    const std::uint32_t startMicros = TraceClockNow();
    const pid_t pid = Start(program, trace[1], true);
    close(trace[1]);
    const auto since = [startMicros](std::uint32_t micros) {
        return std::chrono::microseconds(static_cast<std::uint32_t>(micros - startMicros));
    };

    std::string pending;                       // the trace read but not yet split into lines
    std::string surface;                       // the wl_surface of the first xdg_surface, the main window's
    bool attached = false;                     // a buffer attached to it since its last commit
    std::set<std::string> callbacks;           // its frame callbacks not yet answered
    std::optional<Clock::duration> lastCommit; // the last commit of a buffer, since the start
    auto lastCommitSeen = start;               // when the probe read that commit
    bool traceOpen = true;                     // the program may still write to its trace
    while (traceOpen && Clock::now() - start < GiveUpAfter) {
        const bool settled = result.Painted && lastCommit && *result.Painted >= *lastCommit &&
                             Clock::now() - lastCommitSeen >= SettleTime;
        if (settled)
            break;
        pollfd input{trace[0], POLLIN, 0};
        if (poll(&input, 1, 20) <= 0)
            continue;
        char buffer[65536];
        const ssize_t got = read(trace[0], buffer, sizeof buffer);
        if (got <= 0) {
            traceOpen = false;
            continue;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        for (auto newline = pending.find('\n'); newline != std::string::npos; newline = pending.find('\n')) {
            const std::optional<Message> message = Parse(std::string_view(pending).substr(0, newline));
            pending.erase(0, newline + 1);
            if (!message)
                continue;
            if (message->Sent && message->Name == "get_xdg_surface" && surface.empty()) {
                surface = NamedObject(message->Arguments, false);
            } else if (message->Sent && message->Object == surface && !surface.empty()) {
                if (message->Name == "attach")
                    attached = message->Arguments.rfind("nil", 0) != 0;
                else if (message->Name == "frame")
                    callbacks.insert(NamedObject(message->Arguments, true));
                else if (message->Name == "commit" && attached) {
                    attached = false;
                    lastCommit = since(message->Micros);
                    lastCommitSeen = Clock::now();
                    if (!result.Mapped)
                        result.Mapped = lastCommit;
                }
            } else if (!message->Sent && message->Name == "done" && callbacks.erase(message->Object) && lastCommit) {
                const auto answered = since(message->Micros);
                if (answered >= *lastCommit) {
                    result.Painted = answered;
                    result.Cpu = CpuTime(pid);
                }
            }
        }
    }
    if (!(result.Painted && lastCommit && *result.Painted >= *lastCommit))
        result.Painted.reset();
    result.Kilobytes = ResidentKilobytes(pid);
    kill(pid, SIGTERM);
    // The trace read on to its end, so that the program never waits to write it.
    for (char buffer[65536]; read(trace[0], buffer, sizeof buffer) > 0;) {
    }
    close(trace[0]);
    waitpid(pid, nullptr, 0);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const bool usage = argc != 3 || (std::strcmp(argv[1], "x11") != 0 && std::strcmp(argv[1], "wayland") != 0);
    if (usage) {
        std::fprintf(stderr, "usage: %s x11|wayland PROGRAM\n", argv[0]);
        return 2;
    }
    const Measured measured = std::strcmp(argv[1], "x11") == 0 ? ProbeX11(argv[2]) : ProbeWayland(argv[2]);
    if (!measured.Mapped) {
        std::fprintf(stderr, "%s mapped no window\n", argv[2]);
        return 1;
    }
    if (!measured.Painted) {
        std::fprintf(stderr, "%s showed no settled picture\n", argv[2]);
        return 1;
    }
    std::printf("%.6f %.6f %ld %.6f\n", Seconds(*measured.Mapped), Seconds(*measured.Painted), measured.Kilobytes,
                Seconds(measured.Cpu));
    return 0;
}
