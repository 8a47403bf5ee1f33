#pragma once
// The window system as docking sees it, except that the gadget's own window is
// asked for and moved through the toolkit, which owns its geometry.

#include <QPoint>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/WindowSystem.h"

class QWidget;
typedef struct _XDisplay Display;

// The toolkit's X display, or null when it runs on another platform.
Display* ToolkitDisplay();

// A NoWindowSystem when there is no X display (docking then does nothing).
std::unique_ptr<WindowSystem> MakeGadgetWindows(QWidget* self);

// The window's top-left as the X server has it, in the toolkit's units; none
// off X. The toolkit's own idea can be wrong: under a window manager that
// reparents the window it may take the frame's place before the frame is put
// where the window asked to be, and no later event corrects it.
std::optional<QPoint> ServerWindowPlace(QWidget* self);

// Calls mapped each time the X server reports the window mapped (the window
// manager has reparented and placed it by then); it runs after the toolkit
// has handled the events before it. Watches while it lives; off X it does
// nothing.
class MapWatch {
public:
    MapWatch(QWidget* self, std::function<void()> mapped);
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};
