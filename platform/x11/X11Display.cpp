#include "platform/x11/X11Display.h"

#include <cstdio>
#include <xcb/xcb.h>

#include "base/Text.h"

// The bare protocol connection, as the toolkit makes its own: nothing but the
// answer matters here, and Xlib's opening asks the server for more.
X11DisplayProbe::X11DisplayProbe() {
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(c) == 0 && screen >= 0 &&
        screen < xcb_setup_roots_length(xcb_get_setup(c)))
        connection_ = c;
    else
        xcb_disconnect(c);
}

X11DisplayProbe::~X11DisplayProbe() {
    Close();
}

void X11DisplayProbe::Close() {
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = nullptr;
}

std::string PrintableDisplayName(const std::string& name) {
    return EscapeControls(name, "\\");
}
