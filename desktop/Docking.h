#pragma once
// Docking the gadget window beside a sibling gadget of the same maker.

#include <array>
#include <string_view>

#include "desktop/WindowSystem.h"

// The window class of this program's gadget window (its WM_CLASS), by which
// sibling gadgets find it and it finds itself among them.
constexpr char kGadgetWindowClass[] = "TFQorva";

// Window classes of the maker's desktop gadgets, this program's own included.
inline constexpr std::array<std::string_view, 8> kSiblingWindowClasses = {
    "TFDorix",  "TFPalvet", kGadgetWindowClass, "TFBrel",
    "TFFenlow", "TFZib",    "TFMurel",          "TFTovarind",
};

class Docking {
public:
    // windows must outlive this object; a NoWindowSystem never docks.
    explicit Docking(WindowSystem& windows);

    // Snaps window against the sibling gadget under the pixel above and left
    // of its top-left corner. True when the window was moved.
    bool DockToSibling(WindowId window);

private:
    WindowSystem& windows_;
};
