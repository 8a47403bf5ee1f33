#include "platform/x11/X11Windows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

// While a trap lives, errors of its requests are dropped: any window may be
// destroyed by its owner between two requests, and Xlib's default handler
// would end the program.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display_(display) {
        // Errors of earlier requests still reach the handler they were made under.
        XSync(display_, False);
        previous_ = XSetErrorHandler(&ErrorTrap::Ignore);
    }
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

private:
    static int Ignore(Display*, XErrorEvent*) { return 0; }

    Display* display_;
    XErrorHandler previous_;
};

struct Tree {
    Window root = 0;
    Window parent = 0;
    std::vector<Window> children; // bottom of the stacking order first
};

bool QueryTree(Display* display, Window window, Tree& tree) {
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &tree.root, &tree.parent, &children, &count))
        return false;
    tree.children.assign(children, children + count);
    if (children)
        XFree(children);
    return true;
}

bool Attributes(Display* display, Window window, XWindowAttributes& attributes) {
    return XGetWindowAttributes(display, window, &attributes) != 0;
}

// The rectangle a window covers in its parent, border included.
WindowRect OuterRect(const XWindowAttributes& a, int originX, int originY) {
    const int left = originX + a.x;
    const int top = originY + a.y;
    return {left, top, left + a.width + 2 * a.border_width, top + a.height + 2 * a.border_width};
}

bool Holds(const WindowRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool Shows(const XWindowAttributes& a) {
    return a.map_state == IsViewable && a.c_class != InputOnly;
}

Atom WmStateAtom(Display* display) {
    // Without a window manager the atom may not even exist.
    return XInternAtom(display, "WM_STATE", True);
}

bool HasWmState(Display* display, Window window, Atom wmState) {
    if (wmState == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, wmState, 0, 0, False, AnyPropertyType,
                                          &type, &format, &count, &after, &data);
    if (data)
        XFree(data);
    return status == Success && type != None;
}

// The client of a top-level: the nearest descendant a window manager marked
// with WM_STATE, or the top-level itself when nothing is marked.
Window FindClient(Display* display, Window top, Atom wmState) {
    std::deque<Window> pending{top};
    while (!pending.empty()) {
        const Window w = pending.front();
        pending.pop_front();
        if (HasWmState(display, w, wmState))
            return w;
        Tree tree;
        if (QueryTree(display, w, tree))
            pending.insert(pending.end(), tree.children.begin(), tree.children.end());
    }
    return top;
}

// The child of the root that holds window; 0 when the window is gone.
Window TopLevel(Display* display, Window window) {
    Window w = window;
    for (;;) {
        Tree tree;
        if (!QueryTree(display, w, tree))
            return 0;
        if (w == tree.root || tree.parent == tree.root)
            return w;
        w = tree.parent;
    }
}

std::string ClassOf(Display* display, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return {};
    const std::string name = hint.res_class ? hint.res_class : "";
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return name;
}

int Gravity(Display* display, Window window) {
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(display, window, &hints, &supplied) && (hints.flags & PWinGravity))
        return hints.win_gravity;
    return NorthWestGravity;
}

// How far the reference point of a gravity lies across the extra size of a
// frame, in halves: 0 at the left or top, 1 in the middle, 2 at the right or
// bottom.
void GravityHalves(int gravity, int& horizontal, int& vertical) {
    switch (gravity) {
    case NorthGravity:
        horizontal = 1, vertical = 0;
        break;
    case NorthEastGravity:
        horizontal = 2, vertical = 0;
        break;
    case WestGravity:
        horizontal = 0, vertical = 1;
        break;
    case CenterGravity:
        horizontal = 1, vertical = 1;
        break;
    case EastGravity:
        horizontal = 2, vertical = 1;
        break;
    case SouthWestGravity:
        horizontal = 0, vertical = 2;
        break;
    case SouthGravity:
        horizontal = 1, vertical = 2;
        break;
    case SouthEastGravity:
        horizontal = 2, vertical = 2;
        break;
    default:
        horizontal = 0, vertical = 0;
        break;
    }
}

} // namespace

X11Windows::X11Windows(Display* display) : display_(display) {}

WindowId X11Windows::windowAt(int x, int y, std::span<const std::string_view> keepClasses) {
    ErrorTrap trap(display_);
    const Window root = DefaultRootWindow(display_);
    const Atom wmState = WmStateAtom(display_);
    Tree tree;
    if (!QueryTree(display_, root, tree))
        return 0;

    // Walked by hand rather than with XTranslateCoordinates, which may answer
    // with a compositor's overlay window.
    Window top = 0;
    for (auto it = tree.children.rbegin(); it != tree.children.rend() && !top; ++it) {
        XWindowAttributes a;
        if (!Attributes(display_, *it, a) || !Shows(a) || !Holds(OuterRect(a, 0, 0), x, y))
            continue;
        if (a.override_redirect) {
            const std::string name = ClassOf(display_, FindClient(display_, *it, wmState));
            if (std::find(keepClasses.begin(), keepClasses.end(), name) == keepClasses.end())
                continue; // a popup menu or tooltip over the spot
        }
        top = *it;
    }
    if (!top)
        return 0;

    // From the client down to the deepest child showing at the point; a point
    // on the frame around the client finds the client.
    Window w = FindClient(display_, top, wmState);
    XWindowAttributes wa;
    int originX = 0;
    int originY = 0;
    Window unused = 0;
    if (!Attributes(display_, w, wa) ||
        !XTranslateCoordinates(display_, w, root, 0, 0, &originX, &originY, &unused))
        return w;
    for (;;) {
        if (!Holds({originX, originY, originX + wa.width, originY + wa.height}, x, y))
            break; // on the border: children are clipped to the inside
        Tree children;
        if (!QueryTree(display_, w, children))
            break;
        Window next = 0;
        XWindowAttributes na;
        for (auto it = children.children.rbegin(); it != children.children.rend(); ++it) {
            if (Attributes(display_, *it, na) && Shows(na) &&
                Holds(OuterRect(na, originX, originY), x, y)) {
                next = *it;
                break;
            }
        }
        if (!next)
            break;
        originX += na.x + na.border_width;
        originY += na.y + na.border_width;
        w = next;
        wa = na;
    }
    return w;
}

WindowId X11Windows::parent(WindowId window) {
    ErrorTrap trap(display_);
    if (HasWmState(display_, window, WmStateAtom(display_)))
        return 0;
    Tree tree;
    if (!QueryTree(display_, window, tree) || tree.parent == tree.root)
        return 0;
    return tree.parent;
}

std::string X11Windows::wmClass(WindowId window) {
    ErrorTrap trap(display_);
    return ClassOf(display_, window);
}

std::optional<WindowRect> X11Windows::frameRect(WindowId window) {
    ErrorTrap trap(display_);
    const Window top = TopLevel(display_, window);
    XWindowAttributes a;
    if (!top || !Attributes(display_, top, a))
        return std::nullopt;
    return OuterRect(a, 0, 0); // a top-level's position is in screen pixels
}

void X11Windows::moveFrame(WindowId window, const WindowRect& target) {
    const int x = target.left;
    const int y = target.top;
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    ErrorTrap trap(display_);
    const Window top = TopLevel(display_, window);
    XWindowAttributes ta;
    XWindowAttributes wa;
    if (!top || !Attributes(display_, top, ta) || !Attributes(display_, window, wa))
        return;
    const WindowRect frame = OuterRect(ta, 0, 0);
    // Whatever the frame adds around the window stays as it is.
    const int extraWidth = (frame.right - frame.left) - wa.width;
    const int extraHeight = (frame.bottom - frame.top) - wa.height;
    const unsigned newWidth = unsigned(std::max(1, width - extraWidth));
    const unsigned newHeight = unsigned(std::max(1, height - extraHeight));

    int requestX = x;
    int requestY = y;
    if (top != window) {
        // A managed window names a position by its gravity (ICCCM 4.1.2.3).
        const int gravity = Gravity(display_, window);
        if (gravity == StaticGravity) {
            int insideX = 0;
            int insideY = 0;
            Window unused = 0;
            if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0,
                                       &insideX, &insideY, &unused))
                return;
            requestX = x + (insideX - wa.border_width - frame.left);
            requestY = y + (insideY - wa.border_width - frame.top);
        } else {
            int horizontal = 0;
            int vertical = 0;
            GravityHalves(gravity, horizontal, vertical);
            const int clientWidth = int(newWidth) + 2 * wa.border_width;
            const int clientHeight = int(newHeight) + 2 * wa.border_width;
            requestX = x + horizontal * (width - clientWidth) / 2;
            requestY = y + vertical * (height - clientHeight) / 2;
        }
    }
    XMoveResizeWindow(display_, window, requestX, requestY, newWidth, newHeight);
    XFlush(display_);
}

void SetWindowClass(Display* display, unsigned long window, const char* resClass,
                    const char* resName) {
    ErrorTrap trap(display);
    std::string name = resName ? resName : "";
    XClassHint old{};
    if (XGetClassHint(display, window, &old)) {
        if (!resName && old.res_name)
            name = old.res_name;
        if (old.res_name)
            XFree(old.res_name);
        if (old.res_class)
            XFree(old.res_class);
    }
    std::string className = resClass ? resClass : "";
    XClassHint hint;
    hint.res_name = name.data();
    hint.res_class = className.data();
    XSetClassHint(display, window, &hint);
}
