/*
 * Starts a private Xvfb on the first free display number from 60 to 199, optionally with openbox,
 * and stops it again on destruction. Start only takes a number once the display's lock file names
 * the spawned pid, and then polls until a connection opens. When a window manager is wanted, Start
 * waits until openbox advertises itself on the root window and then until it actually frames a
 * probe window. The destructor closes the connection before stopping openbox and then Xvfb, and
 * removes openbox's configuration folder.
 */
#include "XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// The argument pointers are built before fork. The child sends all three standard streams to
// /dev/null, and putenv changes only the child's environment.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Gone with the test program, even when it crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        for (const auto& e : extraEnv)
            putenv(const_cast<char*>(e.c_str()));
        execvp(args[0], args.data());
        // Status 127 means exec failed. Start then sees the exit through Exited and moves on to
        // the next number.
        _exit(127);
    }
    return pid;
}

bool Exited(pid_t pid) {
    int status = 0;
    // WNOHANG makes this a poll. A true result also reaps the child, so it must not be waited on
    // again.
    return waitpid(pid, &status, WNOHANG) == pid;
}

void Stop(pid_t pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    // A blocking wait reaps the child, so no zombie is left behind.
    waitpid(pid, &status, 0);
}

// The pid Xvfb wrote into the display's lock file, -1 before it did.
long LockOwner(int number) {
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    long pid = -1;
    lock >> pid;
    // A missing or unparsable file leaves the stream failed and gives -1, which never equals a
    // spawned pid.
    return lock ? pid : -1;
}

bool HasWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
}

Window ParentOf(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    if (children)
        XFree(children);
    // The window's parent stops being the root once the window manager reparents it into a frame.
    return parent;
}

// The window manager announces itself before it handles windows, and drops
// the requests that come in meanwhile: it is ready once it frames a window.
bool WaitUntilManaging(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
    bool managed = false;
    // This allows up to 50 rounds of 200 ms, about 10 s. The window is mapped again each round
    // because earlier map requests may have been dropped.
    for (int attempt = 0; attempt < 50 && !managed; ++attempt) {
        XMapWindow(display, probe);
        managed = WaitUntil([&] { return ParentOf(display, probe) != root; },
                            std::chrono::milliseconds(200));
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return managed;
}

} // namespace

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        // The condition is checked once more after the deadline, so a success during the last 5 ms
        // sleep still counts.
        if (std::chrono::steady_clock::now() > deadline)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::unique_ptr<XServer> XServer::Start(bool withWindowManager) {
    std::unique_ptr<XServer> s(new XServer);
    for (int number = 60; number < 200 && !s->display_; ++number) {
        const std::string n = std::to_string(number);
        // A number with an existing socket or lock file is taken by someone else and is skipped.
        if (Exists("/tmp/.X11-unix/X" + n) || Exists("/tmp/.X" + n + "-lock"))
            continue;
        s->server_ = Spawn(
            {"Xvfb", ":" + n, "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}, {});
        // Another program may have taken the number meanwhile: the server is
        // ours once the lock file names it.
        bool exited = false;
        WaitUntil([&] {
            // The exit is latched because Exited has already reaped the child, and Stop would wait
            // on it again.
            exited = exited || Exited(s->server_);
            return exited || LockOwner(number) == s->server_;
        });
        // If another server's pid is in the lock file, ours is stopped and the number is given up.
        if (exited || LockOwner(number) != s->server_) {
            if (!exited)
                Stop(s->server_);
            s->server_ = -1;
            continue;
        }
        s->name_ = ":" + n;
        // If this times out, display_ stays null, so the server is stopped and the loop tries the
        // next number.
        WaitUntil([&] { return (s->display_ = XOpenDisplay(s->name_.c_str())) != nullptr; });
        if (!s->display_) {
            Stop(s->server_);
            s->server_ = -1;
        }
    }
    if (!s->display_) {
        std::cerr << "no X server could be started\n";
        return nullptr;
    }
    if (withWindowManager) {
        // An empty configuration folder: openbox's defaults, whatever the
        // user running the tests has set up.
        std::string folder = (std::filesystem::temp_directory_path() / "qorva-wm-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place. On failure wmConfig_ stays empty and openbox gets
        // an empty XDG_CONFIG_HOME.
        if (mkdtemp(folder.data()))
            s->wmConfig_ = folder;
        s->windowManager_ = Spawn({"openbox", "--sm-disable"},
                                  {"DISPLAY=" + s->name_, "XDG_CONFIG_HOME=" + s->wmConfig_});
        if (!WaitUntil([&] { return HasWindowManager(s->display_); }) ||
            !WaitUntilManaging(s->display_)) {
            std::cerr << "openbox did not start\n";
            return nullptr;
        }
    }
    return s;
}

XServer::~XServer() {
    // The connection is closed before its server is stopped.
    if (display_)
        XCloseDisplay(display_);
    Stop(windowManager_);
    Stop(server_);
    if (!wmConfig_.empty()) {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(wmConfig_, ec);
    }
}
