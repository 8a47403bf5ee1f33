#pragma once
// A private X server for one test program: Xvfb on a free display, with
// openbox as window manager when asked. Stopped and reaped on destruction.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>

typedef struct _XDisplay Display;

class XServer {
public:
    // Null when no server could be started; the reason goes to stderr.
    static std::unique_ptr<XServer> Start(bool withWindowManager);
    ~XServer();

    Display* display() const { return display_; }
    const std::string& name() const { return name_; }

private:
    XServer() = default;

    std::string name_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    std::string wmConfig_;
    Display* display_ = nullptr;
};

// Calls done every few milliseconds until it is true or the time is up;
// returns its last answer.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));
