#pragma once
// Whether the X display the toolkit is about to use can be opened. The
// toolkit aborts when it cannot; asking first lets the program say why.

#include <string>

struct xcb_connection_t;

// A connection to the display named by DISPLAY, closed when this goes. Keep
// it until the toolkit has its own: a server that resets when its last client
// leaves (a bare Xvfb) would drop a connection made while it resets.
class X11DisplayProbe {
public:
    X11DisplayProbe();
    ~X11DisplayProbe();
    X11DisplayProbe(const X11DisplayProbe&) = delete;
    X11DisplayProbe& operator=(const X11DisplayProbe&) = delete;

    // The server answers and has the screen asked for.
    bool Opened() const { return connection_ != nullptr; }
    void Close();

private:
    xcb_connection_t* connection_ = nullptr;
};

// The display name as it may be printed: control bytes appear as \xNN.
std::string PrintableDisplayName(const std::string& name);
