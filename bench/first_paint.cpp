// Starts a program and waits until its window is on the screen and painted:
// mapped, and its on-screen pixels mostly the expected fill colour with none of
// the desktop's marker colour left. Prints "<pid> <ms> <w>x<h> <mapped-ms>
// <cpu-ms>" (the time to the painted window, its size, the time it was first
// seen mapped, the CPU time all its threads had used by then), then stays with the program (passing
// on SIGTERM and SIGINT) until it ends, so the caller can measure it further and stop it through
// us.
//
//   qorva_first_paint [--color RRGGBB] [--timeout-ms N] -- program [args...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of all the threads of a process so far, in milliseconds: the sum
// of the first schedstat field (nanoseconds on the CPU) of every task, finer
// than the clock ticks of /proc/<pid>/stat.
double CpuMilliseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double ns = 0;
    while (const dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream in(tasks + "/" + e->d_name + "/schedstat");
        double onCpu = 0;
        if (in >> onCpu)
            ns += onCpu;
    }
    closedir(dir);
    return ns / 1e6;
}

// The desktop is painted with this colour first; a window still showing it
// has not drawn itself yet.
constexpr unsigned long kMarker = 0xFF00FF;
constexpr double kFillShare = 0.5;

struct Found {
    Window window = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

long WindowPid(Display* d, Window w, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// The first viewable window of the process, searched depth-first so a window
// manager's frames do not hide it.
bool FindWindow(Display* d, Window w, Atom pidAtom, long pid, Found& out) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n))
        return false;
    bool found = false;
    for (unsigned int i = n; i-- > 0 && !found;) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable)
            continue;
        if (a.c_class == InputOutput && a.width >= 8 && a.height >= 8 &&
            WindowPid(d, children[i], pidAtom) == pid) {
            Window child = 0;
            int x = 0;
            int y = 0;
            XTranslateCoordinates(d, children[i], root, 0, 0, &x, &y, &child);
            out = {children[i], x, y, a.width, a.height};
            found = true;
        } else {
            found = FindWindow(d, children[i], pidAtom, pid, out);
        }
    }
    if (children)
        XFree(children);
    return found;
}

// What the screen shows where the window is.
bool Painted(Display* d, const Found& f, unsigned long fill) {
    const int sw = DisplayWidth(d, DefaultScreen(d));
    const int sh = DisplayHeight(d, DefaultScreen(d));
    const int x0 = std::max(f.x, 0);
    const int y0 = std::max(f.y, 0);
    const int x1 = std::min(f.x + f.width, sw);
    const int y1 = std::min(f.y + f.height, sh);
    if (x1 <= x0 || y1 <= y0)
        return false;
    XImage* img = XGetImage(d, DefaultRootWindow(d), x0, y0, x1 - x0, y1 - y0, AllPlanes, ZPixmap);
    if (!img)
        return false;
    long filled = 0;
    bool marker = false;
    for (int y = 0; y < img->height && !marker; ++y)
        for (int x = 0; x < img->width; ++x) {
            const unsigned long p = XGetPixel(img, x, y) & 0xFFFFFF;
            if (p == kMarker) {
                marker = true;
                break;
            }
            filled += p == fill;
        }
    const long total = static_cast<long>(img->width) * img->height;
    XDestroyImage(img);
    return !marker && filled >= kFillShare * total;
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
} // windows come and go

volatile sig_atomic_t child = 0;

void PassOn(int sig) {
    if (child > 0)
        kill(child, sig);
}

int WaitForChild(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Usage() {
    std::fprintf(
        stderr,
        "usage: qorva_first_paint [--color RRGGBB] [--timeout-ms N] -- program [args...]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    unsigned long fill = 0x004E98;
    long timeoutMs = 20000;
    int i = 1;
    for (; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--color") && i + 1 < argc)
            fill = std::strtoul(argv[++i], nullptr, 16);
        else if (!std::strcmp(argv[i], "--timeout-ms") && i + 1 < argc)
            timeoutMs = std::strtol(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--")) {
            ++i;
            break;
        } else
            Usage();
    }
    if (i >= argc)
        Usage();

    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "qorva_first_paint: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(d);
    XSetWindowBackground(d, root, kMarker);
    XClearWindow(d, root);
    XSync(d, False);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);

    std::fflush(stdout);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        close(ConnectionNumber(d));
        execvp(argv[i], argv + i);
        std::perror(argv[i]);
        _exit(127);
    }

    child = pid;
    struct sigaction sa {};
    sa.sa_handler = PassOn;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    const Clock::time_point deadline = start + std::chrono::milliseconds(timeoutMs);
    Found f;
    double mappedMs = -1;
    while (Clock::now() < deadline) {
        const bool found = FindWindow(d, root, pidAtom, pid, f);
        if (found && mappedMs < 0)
            mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (found && Painted(d, f, fill)) {
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            const double cpuMs = CpuMilliseconds(pid);
            XCloseDisplay(d);
            std::printf("%d %.1f %dx%d %.1f %.1f\n", static_cast<int>(pid), ms, f.width, f.height,
                        mappedMs, cpuMs);
            std::fflush(stdout);
            return WaitForChild(pid);
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "qorva_first_paint: %s ended before painting\n", argv[i]);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fprintf(stderr, "qorva_first_paint: no painted window from %s\n", argv[i]);
    kill(pid, SIGTERM);
    WaitForChild(pid);
    return 1;
}
