#include "platform/x11/GadgetWindows.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include "platform/x11/X11Windows.h"

namespace {

class GadgetWindows : public WindowSystem {
public:
    GadgetWindows(Display* display, QWidget* self) : x11_(display), self_(self) {}
    WindowId WindowFromPoint(int x, int y,
                             std::span<const std::u16string_view> keepClasses) override {
        return x11_.WindowFromPoint(x, y, keepClasses);
    }
    WindowId GetParent(WindowId w) override { return x11_.GetParent(w); }
    std::u16string GetClassName(WindowId w) override { return x11_.GetClassName(w); }
    bool GetWindowRect(WindowId w, WindowRect& r) override {
        if (w != self_->winId())
            return x11_.GetWindowRect(w, r);
        const QRect g = self_->frameGeometry();
        r = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        return true;
    }
    void MoveWindow(WindowId w, int x, int y, int width, int height) override {
        if (w != self_->winId()) {
            x11_.MoveWindow(w, x, y, width, height);
            return;
        }
        self_->move(x, y);
        self_->update();
    }

private:
    X11Windows x11_;
    QWidget* self_;
};

} // namespace

Display* ToolkitDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* app = qGuiApp;
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

std::unique_ptr<WindowSystem> MakeGadgetWindows(QWidget* self) {
    Display* display = ToolkitDisplay();
    if (!display)
        return nullptr;
    return std::make_unique<GadgetWindows>(display, self);
}
