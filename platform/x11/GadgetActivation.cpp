/*
 * Finds the gadget window of a given process by walking the X window tree from the root, then asks
 * the window manager to show and activate it. Each window's class hint and _NET_WM_PID are
 * compared, at most a few levels down, with X errors ignored for the whole call so that windows
 * that vanish cannot abort it. The requests go to the root window as client messages, and the
 * window is also raised. Finally the connection is synced and closed, and the previous error
 * handler is restored.
 */
#include "platform/x11/GadgetActivation.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstring>
#include <optional>

#include "desktop/Docking.h"

namespace {

constexpr int kMaxDepth = 4; // root, frame, client, and a spare level

// Windows may go away while we look: their errors are ignored.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Reads one 32-bit CARDINAL. It is empty when the property is missing, has another type or format,
// or holds anything other than exactly one value. Xlib returns format-32 data as long values,
// hence the long read.
std::optional<long> CardinalProperty(Display* d, Window w, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<long> value;
    if (XGetWindowProperty(d, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 1)
        value = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return value;
}

bool IsGadgetOf(Display* d, Window w, long pid, Atom netWmPid) {
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint))
        return false;
    const bool gadget = hint.res_class && std::strcmp(hint.res_class, kGadgetWindowClass) == 0;
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    // Both the class and the pid must match. The class hint strings are freed whether or not they
    // matched.
    return gadget && CardinalProperty(d, w, netWmPid) == pid;
}

Window FindGadget(Display* d, Window w, long pid, Atom netWmPid, int depth) {
    // The root, at depth 0, is never taken itself. The search is depth-first, so the first match
    // in XQueryTree's child order wins.
    if (depth > 0 && IsGadgetOf(d, w, pid, netWmPid))
        return w;
    if (depth >= kMaxDepth)
        return None;
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count))
        return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i)
        found = FindGadget(d, children[i], pid, netWmPid, depth + 1);
    if (children)
        XFree(children);
    return found;
}

void SendToRoot(Display* d, Window w, Atom type, long a, long b) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = a;
    e.xclient.data.l[1] = b;
    // The message is sent to the root with the substructure masks, the way a window manager
    // receives such requests.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &e);
}

} // namespace

bool BringGadgetForward(long pid) {
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    XErrorHandler previous = XSetErrorHandler(&IgnoreErrors);
    const Window root = DefaultRootWindow(d);
    const Window gadget = FindGadget(d, root, pid, XInternAtom(d, "_NET_WM_PID", False), 0);
    if (gadget != None) {
        // Source 2: asked for by the user, as a pager or task bar asks, so
        // that focus-stealing rules let it through.
        constexpr long kSourceUser = 2;
        // The window is moved to the current desktop only when the root reports one.
        if (const auto desktop =
                CardinalProperty(d, root, XInternAtom(d, "_NET_CURRENT_DESKTOP", False)))
            SendToRoot(d, gadget, XInternAtom(d, "_NET_WM_DESKTOP", False), *desktop, kSourceUser);
        SendToRoot(d, gadget, XInternAtom(d, "_NET_ACTIVE_WINDOW", False), kSourceUser,
                   CurrentTime);
        XRaiseWindow(d, gadget);
    }
    // XSync sends the requests and lets any errors arrive while the ignoring handler is still
    // installed.
    XSync(d, False);
    XSetErrorHandler(previous);
    XCloseDisplay(d);
    return gadget != None;
}
