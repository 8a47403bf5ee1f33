#include "platform/x11/X11Display.h"

#include <X11/Xlib.h>
#include <cstdio>

#include "base/Text.h"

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
    return EscapeControls(name, "\\");
}
