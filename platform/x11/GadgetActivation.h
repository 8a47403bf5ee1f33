#pragma once
// A second start on the same settings file brings the running gadget to the
// front instead of showing another one.

// Finds the gadget window (class TFQorva) of process pid on the display
// named by DISPLAY and brings it to the front on the current desktop: through
// the window manager when there is one (_NET_WM_DESKTOP, _NET_ACTIVE_WINDOW),
// and by raising it. False when there is no such window (yet).
bool BringGadgetForward(long pid);
