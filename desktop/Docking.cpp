#include "desktop/Docking.h"

#include <algorithm>
#include <optional>
#include <string>

Docking::Docking(WindowSystem& windows) : windows_(windows) {}

bool Docking::DockToSibling(WindowId window) {
    const std::optional<WindowRect> own = windows_.frameRect(window);
    if (!own)
        return false;
    const int width = own->right - own->left;
    const int height = own->bottom - own->top;

    // The pixel diagonally above and left of the corner; only the row is kept
    // on screen, so a window at the left edge finds nothing.
    const int probeX = own->left - 1;
    const int probeY = std::max(own->top - 1, 0);
    const WindowId hit = windows_.windowAt(probeX, probeY, kSiblingWindowClasses);
    if (!hit)
        return false;

    // One step up only: a control directly on a sibling counts, one inside a
    // further container does not.
    const WindowId parent = windows_.parent(hit);
    const WindowId candidate = parent ? parent : hit;
    const std::string name = windows_.wmClass(candidate);
    if (std::find(kSiblingWindowClasses.begin(), kSiblingWindowClasses.end(), name) ==
        kSiblingWindowClasses.end())
        return false;

    const std::optional<WindowRect> sibling = windows_.frameRect(candidate);
    if (!sibling)
        return false;
    const int middle = sibling->top + (sibling->bottom - sibling->top) / 2;
    const int x = middle >= own->top ? sibling->right : sibling->left;
    const int y = middle >= own->top ? sibling->top : sibling->bottom;
    windows_.moveFrame(window, {x, y, x + width, y + height});
    return true;
}
