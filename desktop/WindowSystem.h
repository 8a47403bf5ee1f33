#pragma once
// The few window-system services docking needs, behind an interface so that
// the docking rule is plain code and the X11 side can be absent.

#include <span>
#include <string>
#include <string_view>

using WindowId = unsigned long; // 0 means no window

struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0; // exclusive
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // The deepest window at a screen point, 0 when there is none. Top-levels
    // that bypass the window manager (open popup menus, tooltips) are looked
    // through unless their class is one of keepClasses.
    virtual WindowId WindowFromPoint(int x, int y,
                                     std::span<const std::u16string_view> keepClasses) = 0;
    // One step up: the window's parent, 0 when the window is a top-level client.
    virtual WindowId GetParent(WindowId window) = 0;
    // The class part of the window's WM_CLASS; empty when it has none.
    virtual std::u16string GetClassName(WindowId window) = 0;
    // The outer rectangle of the window's top-level, frame and border included;
    // false when the window is gone.
    virtual bool GetWindowRect(WindowId window, WindowRect& rect) = 0;
    // Places the window's outer rectangle, as GetWindowRect reports it.
    virtual void MoveWindow(WindowId window, int x, int y, int width, int height) = 0;
};
