#pragma once
// The few window-system services docking needs, in X11's terms, behind an
// interface so that the docking rule is plain code.

#include <optional>
#include <span>
#include <string>
#include <string_view>

// An X window id; 0 means no window.
using WindowId = unsigned long;

// Root-window pixels of the X server.
struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0; // exclusive
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // The deepest window at a point of the root window, 0 when there is none.
    // Top-levels that bypass the window manager (open popup menus, tooltips)
    // are looked through unless their WM_CLASS class is one of keepClasses.
    virtual WindowId windowAt(int x, int y, std::span<const std::string_view> keepClasses) = 0;
    // One step up: the window's parent, 0 when the window is a top-level client.
    virtual WindowId parent(WindowId window) = 0;
    // The class part of the window's WM_CLASS, as its bytes; empty when it has
    // none.
    virtual std::string wmClass(WindowId window) = 0;
    // The outer rectangle of the window's top-level, frame and border
    // included; none when the window is gone.
    virtual std::optional<WindowRect> frameRect(WindowId window) = 0;
    // Places the window so that its frameRect becomes frame.
    virtual void moveFrame(WindowId window, const WindowRect& frame) = 0;
};

// Off X11: no window anywhere, and nothing to move.
class NoWindowSystem final : public WindowSystem {
public:
    WindowId windowAt(int, int, std::span<const std::string_view>) override { return 0; }
    WindowId parent(WindowId) override { return 0; }
    std::string wmClass(WindowId) override { return {}; }
    std::optional<WindowRect> frameRect(WindowId) override { return std::nullopt; }
    void moveFrame(WindowId, const WindowRect&) override {}
};
