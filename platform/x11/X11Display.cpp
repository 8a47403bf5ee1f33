#include "platform/x11/X11Display.h"

#include <X11/Xlib.h>
#include <cstdio>

X11DisplayProbe::X11DisplayProbe() : display_(XOpenDisplay(nullptr)) {}

X11DisplayProbe::~X11DisplayProbe() {
    Close();
}

void X11DisplayProbe::Close() {
    if (display_)
        XCloseDisplay(display_);
    display_ = nullptr;
}

std::string PrintableDisplayName(const std::string& name) {
    std::string out;
    for (const unsigned char c : name) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out.push_back(char(c));
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}
