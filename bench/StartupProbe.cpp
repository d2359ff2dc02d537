// Starts a program and reports, as "mapped painted kilobytes", the seconds until it maps its
// first top-level window, the seconds until that window's pixels last change (its first
// complete picture), and its resident memory once the picture has settled.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The picture counts as complete once its pixels have not changed for this long.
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

// Errors (a window gone while it is being read) are answered by the caller's checks.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The window's pixels as they are on the screen now; empty if they cannot be read.
std::vector<char> Pixels(Display* display, Window window, unsigned width, unsigned height)
{
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<char> pixels(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * height);
    XDestroyImage(image);
    return pixels;
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    // Without a window manager a top-level window maps straight onto the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    Window window = 0;
    while (!window && Clock::now() - start < GiveUpAfter) {
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify)
            window = event.xmap.window;
    }
    const auto mapped = Clock::now();

    // From the map on, read the pixels until they have stood still for the settle time;
    // the last change is the moment the first complete picture was there.
    auto changed = mapped;
    XWindowAttributes attributes{};
    if (window && XGetWindowAttributes(display, window, &attributes)) {
        const auto width = static_cast<unsigned>(attributes.width);
        const auto height = static_cast<unsigned>(attributes.height);
        std::vector<char> last = Pixels(display, window, width, height);
        for (auto now = Clock::now(); now - changed < SettleTime && now - mapped < GiveUpAfter; now = Clock::now()) {
            std::this_thread::sleep_for(PollInterval);
            std::vector<char> pixels = Pixels(display, window, width, height);
            if (pixels != last) {
                changed = Clock::now();
                last = std::move(pixels);
            }
        }
    }
    const long kilobytes = ResidentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (!window) {
        std::fprintf(stderr, "%s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.6f %.6f %ld\n", Seconds(mapped - start), Seconds(changed - start), kilobytes);
    return 0;
}
