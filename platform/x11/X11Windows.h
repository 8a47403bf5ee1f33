#pragma once
// The window-system services of docking on an X11 display. Windows may vanish
// at any moment: their errors are trapped, never fatal.

#include "desktop/WindowSystem.h"

typedef struct _XDisplay Display;

class X11Windows : public WindowSystem {
public:
    // display is not owned and must outlive this object.
    explicit X11Windows(Display* display);

    // The window at a point: the first top-level from the top of the stacking
    // order whose outer rectangle holds it, then its client (the window with
    // WM_STATE, or the top-level itself without a window manager), then the
    // deepest viewable child of the client holding the point.
    WindowId windowAt(int x, int y, std::span<const std::string_view> keepClasses) override;
    // The parent, or 0 for a client (or a top-level without a window manager).
    WindowId parent(WindowId window) override;
    std::string wmClass(WindowId window) override;
    std::optional<WindowRect> frameRect(WindowId window) override;
    // Moves and sizes the window so that its top-level's outer rectangle
    // becomes target, window manager frame included.
    void moveFrame(WindowId window, const WindowRect& target) override;

private:
    Display* display_;
};

// Sets the class part of a window's WM_CLASS. resName becomes the instance
// part; null keeps the instance the window already has.
void SetWindowClass(Display* display, unsigned long window, const char* resClass,
                    const char* resName = nullptr);
