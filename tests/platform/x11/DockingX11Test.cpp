/*
 * Tests how one top-level window docks against the sibling under the pixel just above and left of
 * it, and the X11Windows queries that docking uses. It runs on two test X servers: a bare one,
 * where each top-level is its own client, and one with a window manager that wraps clients in
 * frames with a title bar. The helpers build windows with raw Xlib, map them, wait for them and
 * read geometry straight from the server, so expected values never come from the code under test.
 * Each fixture builds its windows once in SetUpTestSuite and keeps them in statics shared by all
 * its tests. Tests that add windows destroy them again. RequestWatch takes over the root's
 * substructure redirection to count the configure requests that docking sends.
 */
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <string>
#include <vector>

#include "XServer.h"
#include "desktop/Docking.h"
#include "platform/x11/X11Windows.h"

// Found by argument-dependent lookup, so next to WindowRect's namespace.
static bool operator==(const WindowRect& a, const WindowRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Lets gtest print a WindowRect in failure messages, and lets tests stream one after an ASSERT, as
// (left,top)-(right,bottom).
static std::ostream& operator<<(std::ostream& out, const WindowRect& r) {
    return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

namespace {

// Geometry read straight from the server, independently of X11Windows.
Window TopLevelOf(Display* d, Window w) {
    // Climbs parents until the parent is the root, so the result is the root's direct child: the
    // frame under a window manager, the window itself without one. If XQueryTree fails, for
    // example for a destroyed window, the result is 0.
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &n))
            return 0;
        // XQueryTree allocates the child list, but only the parent is needed here, so the list is
        // freed at once.
        if (children)
            XFree(children);
        if (parent == root)
            return w;
        w = parent;
    }
}

// The top-level's rectangle on screen, border and frame included.
WindowRect OuterRect(Display* d, Window w) {
    XWindowAttributes a;
    XGetWindowAttributes(d, TopLevelOf(d, w), &a);
    // Width and height exclude the border, which lies on both sides, while x and y give the
    // border's outer corner. Example: Dorix at (100,100), 80x60, border 3 gives
    // (100,100)-(100+80+6, 100+60+6) = (186,166).
    return {a.x, a.y, a.x + a.width + 2 * a.border_width, a.y + a.height + 2 * a.border_width};
}

// The window's inside on screen.
WindowRect InsideRect(Display* d, Window w) {
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translating the window's own origin to root coordinates gives its inner top-left, past its
    // border and any frame. The child result is unused.
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return {x, y, x + a.width, y + a.height};
}

bool HasWmState(Display* d, Window w) {
    // With only_if_exists True, an atom that no client has interned yields None. No window can
    // then carry the property, so the answer is false and no atom is created.
    const Atom wmState = XInternAtom(d, "WM_STATE", True);
    if (wmState == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Asking for zero length still reports the property's type, and that type is None when the
    // window lacks the property. Only whether the property exists matters here.
    XGetWindowProperty(d, w, wmState, 0, 0, False, AnyPropertyType, &type, &format, &count, &after,
                       &data);
    if (data)
        XFree(data);
    return type != None;
}

void SetClass(Display* d, Window w, const char* cls) {
    // Every window gets the same instance name. The strings are copied into writable buffers
    // because XClassHint holds non-const char pointers.
    std::string name = "gadget";
    std::string c = cls;
    XClassHint hint{name.data(), c.data()};
    XSetClassHint(d, w, &hint);
}

// The aggregate order lets fixtures write {x, y, width, height, class, border, overrideRedirect,
// inputOnly}. Gravity is set as a field afterwards. Override-redirect windows are never handled by
// a window manager.
struct WindowPlan {
    int x, y, width, height;
    const char* cls = nullptr; // null: no WM_CLASS
    int border = 0;
    bool overrideRedirect = false;
    bool inputOnly = false;
    int gravity = NorthWestGravity;
};

Window CreateTopLevel(Display* d, const WindowPlan& s) {
    XSetWindowAttributes sa{};
    sa.override_redirect = s.overrideRedirect;
    // StructureNotifyMask makes MapNotify and ConfigureNotify reach this connection, which
    // TakeEvent and DropEvents depend on.
    sa.event_mask = StructureNotifyMask;
    sa.background_pixel = WhitePixel(d, DefaultScreen(d));
    sa.border_pixel = BlackPixel(d, DefaultScreen(d));
    // The X protocol requires an InputOnly window to have border width 0 and depth 0, and to take
    // no background or border pixel. So it gets only the override-redirect flag and the event
    // mask.
    const Window w =
        s.inputOnly
            ? XCreateWindow(d, DefaultRootWindow(d), s.x, s.y, s.width, s.height, 0, 0, InputOnly,
                            CopyFromParent, CWOverrideRedirect | CWEventMask, &sa)
            : XCreateWindow(d, DefaultRootWindow(d), s.x, s.y, s.width, s.height, s.border,
                            CopyFromParent, InputOutput, CopyFromParent,
                            CWOverrideRedirect | CWEventMask | CWBackPixel | CWBorderPixel, &sa);
    if (s.cls)
        SetClass(d, w, s.cls);
    // A position the user asked for: the window manager keeps it.
    XSizeHints hints{};
    // PWinGravity tells the manager which reference point x and y name.
    // DockingHonoursTheWindowsGravity varies this hint.
    hints.flags = USPosition | USSize | PWinGravity;
    hints.win_gravity = s.gravity;
    hints.x = s.x;
    hints.y = s.y;
    hints.width = s.width;
    hints.height = s.height;
    XSetWMNormalHints(d, w, &hints);
    return w;
}

Window CreateChild(Display* d, Window parent, int x, int y, int width, int height) {
    // Children get no WM_CLASS and no size hints. They are mapped at once, so they show as soon as
    // their top-level does.
    const Window w =
        XCreateSimpleWindow(d, parent, x, y, width, height, 0, BlackPixel(d, DefaultScreen(d)),
                            WhitePixel(d, DefaultScreen(d)));
    XMapWindow(d, w);
    return w;
}

bool TakeEvent(Display* d, Window w, int type) {
    // XSync first puts every event caused by earlier requests into the queue. The check never
    // blocks and removes only the first matching event, leaving any later ones queued.
    XSync(d, False);
    XEvent e;
    return XCheckTypedWindowEvent(d, w, type, &e);
}

void DropEvents(Display* d, Window w) {
    // Empties the queue for w, so a later TakeEvent sees only events caused after this call. The
    // first loop matches by mask and the second by type. Each loop runs until nothing more
    // matches.
    XSync(d, False);
    XEvent e;
    while (XCheckWindowEvent(d, w, ~0L, &e)) {
    }
    while (XCheckTypedWindowEvent(d, w, ConfigureNotify, &e)) {
    }
}

// Maps and waits until the window shows; a managed window also until the
// window manager has framed it.
void MapAndWait(Display* d, Window w, bool managed) {
    XMapWindow(d, w);
    EXPECT_TRUE(WaitUntil([&] { return TakeEvent(d, w, MapNotify); }));
    if (managed) {
        // Framing is recognised by two things: the manager has set WM_STATE, and the window is no
        // longer its own top-level because it has been reparented into a frame.
        EXPECT_TRUE(WaitUntil([&] { return HasWmState(d, w) && TopLevelOf(d, w) != w; }));
    }
}

// Places the window's outer top-left corner and waits until it is there.
void PlaceAt(Display* d, Window w, int x, int y) {
    // Under a manager a move is only a request, which the manager may carry out later, so the test
    // polls the frame's outer corner.
    XMoveWindow(d, w, x, y);
    ASSERT_TRUE(WaitUntil([&] {
        const WindowRect r = OuterRect(d, w);
        return r.left == x && r.top == y;
    })) << OuterRect(d, w);
    // The notices caused by this move are dropped, so a later ConfigureNotify check sees only the
    // ones caused by docking.
    DropEvents(d, w);
}

// What a table case expects: a move beside the sibling's right edge, a move below its bottom edge,
// or no move at all.
enum class Dock { ToRight, ToBottom, Stay };

// ---------------------------------------------------------------------------
// Without a window manager: every top-level is its own client.

class BareX11 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The pointer is released into a static raw pointer because it must outlive single tests.
        // TearDownTestSuite deletes it. An ASSERT failure here only leaves SetUpTestSuite, so
        // SetUp checks the pointer again for every test.
        server_ = XServer::Start(false).release();
        ASSERT_NE(server_, nullptr);
        Display* d = server_->display();
        auto make = [&](const WindowPlan& s) { return CreateTopLevel(d, s); };
        fenlow_ = make({0, 0, 80, 50, "TFFenlow"});
        dorix_ = make({100, 100, 80, 60, "TFDorix", 3}); // a border of 3
        // A control hanging over Dorix's top-left border, clipped there, with
        // a control inside that is clipped away entirely.
        CreateChild(d, CreateChild(d, dorix_, -10, -10, 20, 20), 0, 0, 10, 10);
        palvet_ = make({300, 10, 80, 11, "TFPalvet"}); // top 10, bottom 21
        zib_ = make({0, 180, 80, 60, "TFZib"});
        brel_ = make({300, 250, 120, 80, "TFBrel"});
        control_ = CreateChild(d, brel_, 10, 10, 60, 40);   // at (310,260)-(370,300)
        nested_ = CreateChild(d, control_, 30, 20, 20, 10); // at (340,280)-(360,290)
        qorva_ = make({500, 10, 60, 40, "TFQorva"});
        murel_ = make({600, 100, 60, 40, "TFMurel", 0, true}); // bypasses the manager
        tovarind_ = make({500, 250, 60, 40, "TFTovarind"});
        // Two decoys. The first has a class that is not docked against ("unknown class stays").
        // The second has the own class in a different case ("class compared with case").
        const Window other = make({100, 400, 60, 40, "TFOther"});
        const Window lower = make({300, 400, 60, 40, "tfqorva"});
        // Windows are mapped in creation order, so each one stacks above the earlier ones among
        // the root's children.
        for (Window w :
             {fenlow_, dorix_, palvet_, zib_, brel_, qorva_, murel_, tovarind_, other, lower})
            MapAndWait(d, w, false);
        // Above the siblings: a popup menu over Dorix's lower half, an input
        // window over Qorva and an unmapped window over Tovarind.
        MapAndWait(d, make({150, 140, 20, 20, "Popup", 0, true}), false);
        const Window input = make({500, 10, 60, 40, "TFOther", 0, false, true});
        XMapWindow(d, input);
        make({500, 250, 60, 40, "TFOther"});

        // The own window carries the docking class. At (700,500) its probe (699,499) lies over
        // nothing. Every case sets its position first, so the order of tests does not matter.
        own_ = make({700, 500, 51, 31, "TFQorva"});
        MapAndWait(d, own_, false);
        // Flushes the whole setup before the first test reads any geometry.
        XSync(d, False);
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(server_, nullptr); }

    static XServer* server_;
    static Window fenlow_, dorix_, palvet_, zib_, brel_, control_, nested_, qorva_, murel_,
        tovarind_, own_;
};

// Static members need a definition outside the class.
XServer* BareX11::server_ = nullptr;
Window BareX11::fenlow_, BareX11::dorix_, BareX11::palvet_, BareX11::zib_, BareX11::brel_,
    BareX11::control_, BareX11::nested_, BareX11::qorva_, BareX11::murel_, BareX11::tovarind_,
    BareX11::own_;

TEST_F(BareX11, DocksAgainstTheSiblingUnderTheProbe) {
    // The probe is the pixel at (ownX-1, ownY-1). An own top at or above the sibling's outer
    // middle, rounded down, docks right, and a lower top docks below. Example: own (121,111)
    // probes (120,110) on Dorix; 111 <= 133, so own goes to Dorix's right edge and top, (186,100).
    struct Case {
        const char* label;
        int ownX, ownY; // the own window's top-left before docking
        bool docks;
        int endX, endY; // where it is afterwards
    };
    // Dorix: outer (100,100)-(186,166) with its border, middle 100 + 66 / 2 = 133.
    // Palvet: (300,10)-(380,21), middle 10 + 11 / 2 = 15. Fenlow: (0,0)-(80,50).
    // Brel: (300,250)-(420,330), middle 290.
    const Case cases[] = {
        {"upper half docks right", 121, 111, true, 186, 100},
        {"lower half docks below", 121, 141, true, 100, 166},
        {"top at the middle docks right", 121, 133, true, 186, 100},
        {"top just below the middle docks below", 121, 134, true, 100, 166},
        {"probe on the border, where a control is clipped, docks", 102, 102, true, 186, 100},
        {"odd height: top at the truncated middle docks right", 321, 15, true, 380, 10},
        {"odd height: top below it docks below", 321, 16, true, 300, 21},
        {"top edge probes row 0", 41, 0, true, 80, 0},
        {"already in place is moved again", 80, 0, true, 80, 0},
        {"left edge probes column -1 and stays", 0, 200, false, 0, 200},
        {"control directly on a sibling docks", 316, 266, true, 420, 250},
        {"control inside a control stays", 346, 286, false, 346, 286},
        {"popup menu is looked through", 156, 146, true, 100, 166},
        {"input window is looked through", 511, 21, true, 560, 10},        // Qorva
        {"sibling bypassing the manager docks", 611, 111, true, 660, 100}, // Murel
        {"unmapped window is looked through", 511, 281, true, 500, 290},   // Tovarind
        {"Zib docks", 21, 186, true, 80, 180},
        {"unknown class stays", 111, 411, false, 111, 411},
        {"class compared with case", 311, 411, false, 311, 411},
        {"nothing under the probe", 700, 500, false, 700, 500},
    };
    // More traced cases. Probe (315,265) lies on Brel's direct child, so own docks right of Brel
    // at (420,250). Probe (345,285) lies on a child of a child, so own stays. Probe (510,280) lies
    // on Tovarind, whose middle is 270; 281 > 270, so own goes below, to (500,290).
    Display* d = server_->display();
    X11Windows windows(d);
    Docking k(windows);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without a window manager the move is applied at once. Its notices are dropped before
        // docking.
        XMoveWindow(d, own_, c.ownX, c.ownY);
        DropEvents(d, own_);
        EXPECT_EQ(k.DockToSibling(own_), c.docks);
        // The parent is the root and own_ has no border, so a.x and a.y are its outer top-left.
        XWindowAttributes a;
        XGetWindowAttributes(d, own_, &a);
        EXPECT_EQ(a.x, c.endX);
        EXPECT_EQ(a.y, c.endY);
        EXPECT_EQ(a.width, 51);
        EXPECT_EQ(a.height, 31);
    }
}

// Holds the root's redirection on a second connection, as a window manager
// does, so every configure request of the test's connection is seen (even
// one that changes nothing), and grants it.
class RequestWatch {
public:
    // While this connection selects SubstructureRedirect on the root, the server turns the test
    // connection's moves of top-levels into ConfigureRequest events here instead of carrying them
    // out.
    explicit RequestWatch(const std::string& displayName)
        : watcher_(XOpenDisplay(displayName.c_str())) {
        XSelectInput(watcher_, DefaultRootWindow(watcher_), SubstructureRedirectMask);
        // Syncing makes the redirection take effect before the constructor returns, so no later
        // request is carried out unseen.
        XSync(watcher_, False);
    }
    ~RequestWatch() { XCloseDisplay(watcher_); }

    // The requests made so far (the caller has synced its connection).
    std::vector<XConfigureRequestEvent> Take() {
        std::vector<XConfigureRequestEvent> requests;
        XSync(watcher_, False);
        // Each ConfigureRequest is recorded and then carried out with the same value mask, as a
        // window manager would do, so the window really ends up where it was asked to go. All
        // other events are skipped.
        while (XPending(watcher_)) {
            XEvent e;
            XNextEvent(watcher_, &e);
            if (e.type != ConfigureRequest)
                continue;
            const XConfigureRequestEvent& r = e.xconfigurerequest;
            requests.push_back(r);
            // Only the fields named in value_mask are used by XConfigureWindow.
            XWindowChanges changes{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
            XConfigureWindow(watcher_, r.window, unsigned(r.value_mask), &changes);
        }
        // Syncs again so the granted configurations are done before the caller reads any geometry.
        XSync(watcher_, False);
        return requests;
    }

private:
    Display* watcher_;
};

// The move that sets up each case is taken and granted first, so the count after DockToSibling
// reflects docking alone. A dock is one request for the new spot with the size unchanged at 51x31;
// a stay is no request.
TEST_F(BareX11, DockingSendsOneMoveRequestEvenWhenInPlace) {
    struct Case {
        const char* label;
        int ownX, ownY;
        int requests;
        int x, y; // of the request
    };
    const Case cases[] = {
        {"already in place", 80, 0, 1, 80, 0},
        {"docking", 121, 111, 1, 186, 100},
        {"not docking", 111, 411, 0, 0, 0},
    };
    Display* d = server_->display();
    X11Windows windows(d);
    Docking k(windows);
    RequestWatch watch(server_->name());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        XMoveWindow(d, own_, c.ownX, c.ownY);
        XSync(d, False);
        // Taking this request also grants it, so own_ really stands at (ownX, ownY) when docking
        // reads its position.
        ASSERT_EQ(watch.Take().size(), 1u);
        XSync(d, False);
        k.DockToSibling(own_);
        XSync(d, False);
        const auto requests = watch.Take();
        ASSERT_EQ(int(requests.size()), c.requests);
        if (c.requests == 1) {
            EXPECT_EQ(requests[0].window, own_);
            EXPECT_EQ(requests[0].x, c.x);
            EXPECT_EQ(requests[0].y, c.y);
            EXPECT_EQ(requests[0].width, 51);
            EXPECT_EQ(requests[0].height, 31);
        }
    }
}

// Traced: (320,270) lies inside control_ but outside nested_ (340..360, 280..290). (305,255) lies
// on Brel outside its control. (-1,300) is off screen and gives 0. The parent of a top-level is 0,
// not the root, and a child has an empty class.
TEST_F(BareX11, WalkFindsTheDeepestWindowAndItsClass) {
    Display* d = server_->display();
    X11Windows windows(d);
    // An empty span keeps no class of a bypassing top-level.
    const std::span<const std::string_view> none;
    EXPECT_EQ(windows.windowAt(320, 270, none), control_);
    EXPECT_EQ(windows.windowAt(345, 285, none), nested_);
    EXPECT_EQ(windows.windowAt(305, 255, none), brel_);
    EXPECT_EQ(windows.windowAt(-1, 300, none), 0u);
    // A bypassing top-level counts only when its class is kept.
    EXPECT_EQ(windows.windowAt(610, 110, none), 0u);
    const std::string_view murel[] = {"TFMurel"};
    EXPECT_EQ(windows.windowAt(610, 110, murel), murel_);

    EXPECT_EQ(windows.parent(nested_), control_);
    EXPECT_EQ(windows.parent(control_), brel_);
    EXPECT_EQ(windows.parent(brel_), 0u);
    EXPECT_EQ(windows.wmClass(brel_), "TFBrel");
    EXPECT_EQ(windows.wmClass(control_), "");

    std::optional<WindowRect> r = windows.frameRect(nested_); // its top-level's rectangle
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (WindowRect{300, 250, 420, 330}));
    r = windows.frameRect(dorix_);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (WindowRect{100, 100, 186, 166}));
}

// Errors that reach this handler are those the code under test let through. Returning 0 lets Xlib
// carry on.
int foreignErrors = 0;
int CountForeignError(Display*, XErrorEvent*) {
    ++foreignErrors;
    return 0;
}

TEST_F(BareX11, VanishedWindowsAreNoError) {
    Display* d = server_->display();
    // Created and destroyed before any call, so every request on this window fails with BadWindow.
    const Window gone = CreateTopLevel(d, {10, 300, 40, 40, "TFZib"});
    XDestroyWindow(d, gone);
    XSync(d, False);

    // Xlib's default handler would end the process; the program's own
    // handler must neither see these errors nor be replaced.
    foreignErrors = 0;
    XErrorHandler before = XSetErrorHandler(&CountForeignError);
    X11Windows windows(d);
    Docking k(windows);
    EXPECT_FALSE(windows.frameRect(gone));
    EXPECT_EQ(windows.wmClass(gone), "");
    EXPECT_EQ(windows.parent(gone), 0u);
    windows.moveFrame(gone, {5, 5, 25, 25});
    SetWindowClass(d, gone, "TFQorva");
    EXPECT_FALSE(k.DockToSibling(gone));
    EXPECT_EQ(foreignErrors, 0);
    // Installing the handler again returns the previous one. This must still be CountForeignError,
    // so the calls above left the program's handler in place.
    EXPECT_EQ(XSetErrorHandler(&CountForeignError), &CountForeignError);

    // Errors outside still reach the program's handler.
    XMapWindow(d, gone);
    XSync(d, False);
    EXPECT_EQ(foreignErrors, 1);
    // Puts back the handler that was in place before this test.
    XSetErrorHandler(before);
}

TEST_F(BareX11, SetWindowClassKeepsOrSetsTheInstance) {
    Display* d = server_->display();
    // XGetClassHint allocates the strings, which are freed with XFree. Absent strings become
    // empty.
    auto classHint = [&](Window w) {
        XClassHint h{};
        std::pair<std::string, std::string> result;
        if (XGetClassHint(d, w, &h)) {
            result = {h.res_name ? h.res_name : "", h.res_class ? h.res_class : ""};
            XFree(h.res_name);
            XFree(h.res_class);
        }
        return result;
    };
    const Window named = CreateTopLevel(d, {0, 0, 10, 10, "Old"});
    // The window already has the instance "gadget" from SetClass. Only the class must change.
    SetWindowClass(d, named, "TFQorva");
    EXPECT_EQ(classHint(named), std::make_pair(std::string("gadget"), std::string("TFQorva")));
    const Window bare = CreateTopLevel(d, {0, 0, 10, 10});
    // Without an existing WM_CLASS, the given instance is used.
    SetWindowClass(d, bare, "TFQorva", "qorva");
    EXPECT_EQ(classHint(bare), std::make_pair(std::string("qorva"), std::string("TFQorva")));
    XDestroyWindow(d, named);
    XDestroyWindow(d, bare);
}

// ---------------------------------------------------------------------------
// Under openbox: clients sit in frames with a title bar.

class Openbox : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // true starts the server with a window manager. MapAndWait then waits until each client is
        // framed, so all frames exist before any test runs.
        server_ = XServer::Start(true).release();
        ASSERT_NE(server_, nullptr);
        Display* d = server_->display();
        // Dorix is larger here, so its client area holds a control and a nested control with room
        // around them for probes.
        dorix_ = CreateTopLevel(d, {100, 100, 160, 100, "TFDorix"});
        control_ = CreateChild(d, dorix_, 10, 10, 60, 40);
        nested_ = CreateChild(d, control_, 30, 20, 20, 10);
        palvet_ = CreateTopLevel(d, {500, 0, 120, 80, "TFPalvet"});
        other_ = CreateTopLevel(d, {100, 350, 120, 80, "TFOther"});
        own_ = CreateTopLevel(d, {600, 400, 51, 31, "TFQorva"});
        for (Window w : {dorix_, palvet_, other_, own_})
            MapAndWait(d, w, true);
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(server_, nullptr); }

    static XServer* server_;
    static Window dorix_, control_, nested_, palvet_, other_, own_;
};

XServer* Openbox::server_ = nullptr;
Window Openbox::dorix_, Openbox::control_, Openbox::nested_, Openbox::palvet_, Openbox::other_,
    Openbox::own_;

TEST_F(Openbox, DocksAgainstTheFrameOfTheSiblingClient) {
    Display* d = server_->display();
    // Frames are sized by the manager, so every rectangle is read from the server at run time
    // rather than written into the table.
    const WindowRect frame = OuterRect(d, dorix_);
    const WindowRect client = InsideRect(d, dorix_);
    const WindowRect control = InsideRect(d, control_);
    const WindowRect nested = InsideRect(d, nested_);
    const WindowRect top = OuterRect(d, palvet_);
    const WindowRect unknown = InsideRect(d, other_);
    // The frames are real: a title bar above the client, at the requested spots.
    ASSERT_GT(client.top - frame.top, 5) << frame << client;
    // Palvet's frame must touch the screen top. The last case then probes row -1, and own at y 0
    // right of Palvet is already in place.
    ASSERT_EQ(top.top, 0);

    struct Case {
        const char* label;
        int probeX, probeY; // the pixel above and left of the own window
        Dock dock;
        WindowRect sibling;
    };
    const Case cases[] = {
        {"client's upper half docks right", client.left + 100, client.top + 5, Dock::ToRight,
         frame},
        {"client's lower half docks below", client.left + 100, frame.bottom - 3, Dock::ToBottom,
         frame},
        {"title bar docks right", frame.left + 80, frame.top + 2, Dock::ToRight, frame},
        {"control directly on the client docks", control.left + 2, control.top + 2, Dock::ToRight,
         frame},
        {"control inside a control stays", nested.left + 2, nested.top + 2, Dock::Stay, frame},
        {"unknown class stays", unknown.left + 5, unknown.top + 5, Dock::Stay, frame},
        {"already in place is moved again", top.right - 1, -1, Dock::ToRight, top},
    };
    X11Windows windows(d);
    Docking k(windows);
    const WindowRect ownBefore = OuterRect(d, own_);
    const int ownWidth = ownBefore.right - ownBefore.left;
    const int ownHeight = ownBefore.bottom - ownBefore.top;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const int ownX = c.probeX + 1;
        const int ownY = c.probeY + 1;
        // The table's premise: where the own top lies against the middle.
        const int siblingMiddle = c.sibling.top + (c.sibling.bottom - c.sibling.top) / 2;
        if (c.dock == Dock::ToRight) {
            ASSERT_GE(siblingMiddle, ownY);
        }
        if (c.dock == Dock::ToBottom) {
            ASSERT_LT(siblingMiddle, ownY);
        }
        PlaceAt(d, own_, ownX, ownY);
        EXPECT_EQ(k.DockToSibling(own_), c.dock != Dock::Stay);

        // Frame rectangles. The own window's outer size is measured once before the loop, and
        // docking must keep it.
        WindowRect expected{ownX, ownY, ownX + ownWidth, ownY + ownHeight};
        if (c.dock == Dock::ToRight)
            expected = {c.sibling.right, c.sibling.top, c.sibling.right + ownWidth,
                        c.sibling.top + ownHeight};
        if (c.dock == Dock::ToBottom)
            expected = {c.sibling.left, c.sibling.bottom, c.sibling.left + ownWidth,
                        c.sibling.bottom + ownHeight};
        if (c.dock != Dock::Stay) {
            // The window manager answers every move request with a
            // configure notice, also when nothing changes.
            EXPECT_TRUE(WaitUntil([&] { return TakeEvent(d, own_, ConfigureNotify); }));
            // The result is not asserted here. The EXPECT after the sync reports any mismatch
            // along with the values.
            WaitUntil([&] { return OuterRect(d, own_) == expected; });
        }
        XSync(d, False);
        EXPECT_EQ(OuterRect(d, own_), expected);
        XWindowAttributes a;
        XGetWindowAttributes(d, own_, &a);
        EXPECT_EQ(a.width, 51);
        EXPECT_EQ(a.height, 31);
    }
}

// However the window names its position to the window manager, docking puts
// its frame flush against the sibling's and keeps its size. (Centre and edge
// gravities are left out: openbox places them otherwise than ICCCM 4.1.2.3.)
TEST_F(Openbox, DockingHonoursTheWindowsGravity) {
    // Each gravity gets a fresh own window, which is framed and then moved over the client's upper
    // half. The manager may place the frame away from the requested point, so the placement is
    // read back and checked before docking.
    struct Case {
        const char* label;
        int gravity;
    };
    const Case cases[] = {
        {"north-west", NorthWestGravity},
        {"static", StaticGravity},
        {"south-east", SouthEastGravity},
    };
    Display* d = server_->display();
    const WindowRect frame = OuterRect(d, dorix_);
    const WindowRect client = InsideRect(d, dorix_);
    const WindowRect control = InsideRect(d, control_);
    const int middle = frame.top + (frame.bottom - frame.top) / 2;
    X11Windows windows(d);
    Docking k(windows);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WindowPlan plan{600, 400, 51, 31, "TFQorva"};
        plan.gravity = c.gravity;
        const Window own = CreateTopLevel(d, plan);
        MapAndWait(d, own, true);
        // Somewhere over the client's upper half, wherever the gravity puts it.
        const WindowRect start = OuterRect(d, own);
        XMoveWindow(d, own, client.left + 100, client.top + 30);
        // Waits for any change rather than for a given spot, because where the frame lands depends
        // on the gravity.
        ASSERT_TRUE(WaitUntil([&] { return !(OuterRect(d, own) == start); }));
        const WindowRect placed = OuterRect(d, own);
        // The probe must land on Dorix's client right of the control, and the own top must be at
        // or above the frame middle, so the only correct result is docking to the right.
        ASSERT_TRUE(placed.left - 1 >= control.right && placed.left - 1 < client.right &&
                    placed.top - 1 >= frame.top && placed.top <= middle)
            << placed;
        DropEvents(d, own);

        EXPECT_TRUE(k.DockToSibling(own));
        const int width = placed.right - placed.left;
        const int height = placed.bottom - placed.top;
        // Built from the measured frame size rather than 51x31, because the decoration adds to it.
        // The client size is checked separately below.
        const WindowRect expected{frame.right, frame.top, frame.right + width, frame.top + height};
        WaitUntil([&] { return OuterRect(d, own) == expected; });
        EXPECT_EQ(OuterRect(d, own), expected);
        XWindowAttributes a;
        XGetWindowAttributes(d, own, &a);
        EXPECT_EQ(a.width, 51);
        EXPECT_EQ(a.height, 31);
        // Destroyed so that the next case starts with the same siblings.
        XDestroyWindow(d, own);
        XSync(d, False);
    }
}

TEST_F(Openbox, WalkFindsTheClientUnderTheFrame) {
    Display* d = server_->display();
    X11Windows windows(d);
    const WindowRect frame = OuterRect(d, dorix_);
    const WindowRect client = InsideRect(d, dorix_);
    const std::span<const std::string_view> none;
    // On the title bar and on the client's body: the client itself.
    EXPECT_EQ(windows.windowAt(frame.left + 80, frame.top + 2, none), dorix_);
    EXPECT_EQ(windows.windowAt(client.left + 100, client.top + 60, none), dorix_);
    EXPECT_EQ(windows.parent(dorix_), 0u);
    EXPECT_EQ(windows.parent(control_), dorix_);
    const std::optional<WindowRect> r = windows.frameRect(control_);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, frame);
}

} // namespace
