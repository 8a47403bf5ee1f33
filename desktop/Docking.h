#pragma once
// Docking the gadget window beside a sibling gadget of the same maker.

#include <array>
#include <cstddef>
#include <string_view>

#include "desktop/WindowSystem.h"

// The window class of this program's gadget window (its WM_CLASS), by which
// sibling gadgets find it and it finds itself among them.
constexpr char kGadgetWindowClass[] = "TFQorva";

namespace docking_detail {
// kGadgetWindowClass widened, so the class is spelled in one place only.
template <std::size_t N> constexpr std::array<char16_t, N> Widen(const char (&ascii)[N]) {
    std::array<char16_t, N> wide{};
    for (std::size_t i = 0; i < N; ++i)
        wide[i] = char16_t(ascii[i]);
    return wide;
}
inline constexpr auto kGadgetWindowClass16 = Widen(kGadgetWindowClass);
} // namespace docking_detail

// Window classes of the maker's desktop gadgets, this program's own included.
inline constexpr std::array<std::u16string_view, 8> kSiblingWindowClasses = {
    u"TFDorix",
    u"TFPalvet",
    std::u16string_view(docking_detail::kGadgetWindowClass16.data(),
                        docking_detail::kGadgetWindowClass16.size() - 1),
    u"TFBrel",
    u"TFFenlow",
    u"TFZib",
    u"TFMurel",
    u"TFTovarind",
};

class Docking {
public:
    // windows may be null (no X11 connection): docking then never happens.
    explicit Docking(WindowSystem* windows);

    // Snaps window against the sibling gadget under the pixel above and left
    // of its top-left corner. True when the window was moved.
    bool DockToSibling(WindowId window);

private:
    WindowSystem* windows_;
};
