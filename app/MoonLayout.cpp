#include "app/MoonLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kGrey = 0x808080;

} // namespace

int EffectiveMoonHeight(std::int32_t moonHeight) {
    for (const SettingKey& k : kSettingKeys)
        if (k.member == &GadgetSettings::moonHeight)
            return std::clamp(moonHeight, k.low, k.high);
    return moonHeight;
}

MoonLayout LayoutForMoon(int moonHeight, std::int32_t dispMoonAge, int labelWidth,
                         int labelHeight) {
    MoonLayout l;
    const int p = PictureSize(moonHeight);
    l.windowHeight = moonHeight + 6;
    l.windowWidth = 2 * (p / 4) + moonHeight + 2;
    if (dispMoonAge == 1) {
        if (l.windowWidth <= labelWidth)
            l.windowWidth = labelWidth + 8;
        if (moonHeight <= kLabelHiddenHeightStep) {
            l.windowHeight = moonHeight + labelHeight + 6;
            l.labelTop = moonHeight + 4;
        } else {
            const int q = moonHeight / 16;
            l.windowHeight = moonHeight + labelHeight + 3 * q + 2;
            l.labelTop = moonHeight + 2 * q + 2;
        }
        l.labelVisible = true;
    }
    if (moonHeight > kLabelHiddenHeightStep && dispMoonAge == 0)
        l.windowHeight += moonHeight / 16;
    return l;
}

WindowPlace KeepOnScreen(std::int32_t top, std::int32_t left, int screenWidth, int screenHeight) {
    // 64-bit sums: a hand-edited Top near the integer limit must not overflow.
    WindowPlace w{top, left};
    if (std::int64_t(top) + kScreenKeep > screenHeight)
        w.top = screenHeight - kScreenKeep;
    if (std::int64_t(left) + kScreenKeep > screenWidth)
        w.left = screenWidth - kScreenKeep;
    return w;
}

MoonColors ColorsForAge(double age, bool principalPhase, std::int32_t moonColor,
                        std::int32_t moonShadowColor) {
    MoonColors c{moonColor, moonShadowColor};
    if (principalPhase && age > 1)
        c.lit = kWhite;
    if (principalPhase && (age > 28 || age < 1))
        c.shadow = kGrey;
    return c;
}

std::u16string FormatAge(double age) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, age, std::chars_format::fixed, 2);
    if (r.ec != std::errc())
        return u"0.00";
    return std::u16string(buf, r.ptr);
}
