#include "desktop/Docking.h"

#include <algorithm>
#include <string>

Docking::Docking(WindowSystem* windows) : windows_(windows) {}

bool Docking::DockToSibling(WindowId window) {
    if (!windows_)
        return false;
    WindowRect own;
    if (!windows_->GetWindowRect(window, own))
        return false;
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;

    // The pixel diagonally above and left of the corner; only the row is kept
    // on screen, so a window at the left edge finds nothing.
    const int probeX = own.left - 1;
    const int probeY = std::max(own.top - 1, 0);
    const WindowId hit = windows_->WindowFromPoint(probeX, probeY, kSiblingWindowClasses);
    if (!hit)
        return false;

    // One step up only: a control directly on a sibling counts, one inside a
    // further container does not.
    const WindowId parent = windows_->GetParent(hit);
    const WindowId candidate = parent ? parent : hit;
    const std::u16string name = windows_->GetClassName(candidate);
    if (std::find(kSiblingWindowClasses.begin(), kSiblingWindowClasses.end(), name) ==
        kSiblingWindowClasses.end())
        return false;

    WindowRect sibling;
    if (!windows_->GetWindowRect(candidate, sibling))
        return false;
    const int middle = sibling.top + (sibling.bottom - sibling.top) / 2;
    if (middle >= own.top)
        windows_->MoveWindow(window, sibling.right, sibling.top, width, height);
    else
        windows_->MoveWindow(window, sibling.left, sibling.bottom, width, height);
    return true;
}
