/*
 * Connects the X11 window queries to the gadget's own widget and converts between the toolkit's
 * logical units and the server's device pixels, per screen. GadgetWindows passes every window but
 * the gadget's to X11Windows and answers for the gadget from the widget's geometry.
 * MakeGadgetWindows falls back to NoWindowSystem when there is no X display. MapWatch filters
 * native events and queues a callback when the gadget's window is mapped. ServerWindowPlace asks
 * the server where the window actually is.
 */
#include "platform/x11/GadgetWindows.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include "platform/x11/X11Windows.h"

namespace {

// Device pixels of the X server against the toolkit's units: each screen
// scales about its own top-left corner.
struct Scale {
    QPoint origin;
    double factor = 1.0;
};

// With no screen, origin 0,0 and factor 1 leave coordinates unchanged.
Scale ScaleOf(const QWidget* self) {
    const QScreen* screen = self->screen();
    if (!screen)
        return {};
    return {screen->geometry().topLeft(), screen->devicePixelRatio()};
}

// Rounded as the toolkit rounds its own conversions (qRound), which also
// keeps the math library's rounding out of start-up.
int ToDevice(int logical, int origin, double factor) {
    // With origin 1920 and factor 2, logical 2000 gives 1920 + qRound(80 * 2) = 2080, and
    // ToLogical turns 2080 back into 2000.
    return origin + qRound((logical - origin) * factor);
}

int ToLogical(int device, int origin, double factor) {
    return origin + qRound((device - origin) / factor);
}

} // namespace

class MapWatch::Filter : public QAbstractNativeEventFilter {
public:
    Filter(QWidget* self, std::function<void()> mapped) : self_(self), mapped_(std::move(mapped)) {
        qGuiApp->installNativeEventFilter(this);
    }
    // qGuiApp is checked because the application may already be destroyed when the filter is.
    ~Filter() override {
        if (qGuiApp)
            qGuiApp->removeNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        // The high bit of response_type marks events sent by another client, and it is masked off
        // so those count too. Because self_ is the timer's context, the queued callback is dropped
        // if the widget is destroyed first.
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
            reinterpret_cast<const xcb_map_notify_event_t*>(e)->window == self_->winId()) {
            // Queued: the toolkit handles the events before this one first.
            QTimer::singleShot(0, self_, mapped_);
        }
        // Returning false leaves every event, this one included, to the toolkit.
        return false;
    }

private:
    QWidget* self_;
    std::function<void()> mapped_;
};

namespace {

class GadgetWindows : public WindowSystem {
public:
    GadgetWindows(Display* display, QWidget* self) : x11_(display), self_(self) {}
    WindowId windowAt(int x, int y, std::span<const std::string_view> keepClasses) override {
        return x11_.windowAt(x, y, keepClasses);
    }
    WindowId parent(WindowId w) override { return x11_.parent(w); }
    std::string wmClass(WindowId w) override { return x11_.wmClass(w); }
    std::optional<WindowRect> frameRect(WindowId w) override {
        // Only the gadget's own frame is computed here, from the toolkit's geometry.
        if (w != self_->winId())
            return x11_.frameRect(w);
        // The toolkit's units to the server's, in which siblings are measured.
        const QRect g = self_->frameGeometry();
        const Scale s = ScaleOf(self_);
        WindowRect r;
        r.left = ToDevice(g.left(), s.origin.x(), s.factor);
        r.top = ToDevice(g.top(), s.origin.y(), s.factor);
        // Width and height are scaled on their own instead of converting the far edges, so the
        // size depends only on the factor and not on the position.
        r.right = r.left + qRound(g.width() * s.factor);
        r.bottom = r.top + qRound(g.height() * s.factor);
        return r;
    }
    void moveFrame(WindowId w, const WindowRect& target) override {
        if (w != self_->winId()) {
            x11_.moveFrame(w, target);
            return;
        }
        const Scale s = ScaleOf(self_);
        // The gadget is moved by its logical position and then repainted; every other window is
        // moved through the server.
        self_->move(ToLogical(target.left, s.origin.x(), s.factor),
                    ToLogical(target.top, s.origin.y(), s.factor));
        self_->update();
    }

private:
    X11Windows x11_;
    QWidget* self_;
};

} // namespace

Display* ToolkitDisplay() {
    // Only the xcb platform has an X display. Under any other platform, or before the application
    // exists, this returns null.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* app = qGuiApp;
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

std::unique_ptr<WindowSystem> MakeGadgetWindows(QWidget* self) {
    Display* display = ToolkitDisplay();
    if (!display)
        return std::make_unique<NoWindowSystem>();
    return std::make_unique<GadgetWindows>(display, self);
}

std::optional<QPoint> ServerWindowPlace(QWidget* self) {
    Display* display = ToolkitDisplay();
    // A widget with no native window yet has no position on the server.
    if (!display || !self->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translating the window's origin into root coordinates gives its place on the server in
    // device pixels, which is then converted to logical units.
    if (!XTranslateCoordinates(display, self->winId(), DefaultRootWindow(display), 0, 0, &x, &y,
                               &child))
        return std::nullopt;
    const Scale s = ScaleOf(self);
    return QPoint(ToLogical(x, s.origin.x(), s.factor), ToLogical(y, s.origin.y(), s.factor));
}

MapWatch::MapWatch(QWidget* self, std::function<void()> mapped) {
    // Without an X display no filter is installed, and the callback is never called.
    if (ToolkitDisplay())
        filter_ = std::make_unique<Filter>(self, std::move(mapped));
}

MapWatch::~MapWatch() = default;
