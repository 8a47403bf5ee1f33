#pragma once
// The window system as docking sees it, except that the gadget's own window is
// asked for and moved through the toolkit, which owns its geometry.

#include <memory>

#include "desktop/WindowSystem.h"

class QWidget;
typedef struct _XDisplay Display;

// The toolkit's X display, or null when it runs on another platform.
Display* ToolkitDisplay();

// Null when there is no X display (docking then does nothing).
std::unique_ptr<WindowSystem> MakeGadgetWindows(QWidget* self);
