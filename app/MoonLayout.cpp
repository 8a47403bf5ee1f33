#include "app/MoonLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

MoonLayout LayoutForMoon(int moonHeight, AgeLabelMode label, int labelWidth, int labelHeight) {
    MoonLayout l;
    const int p = PictureSize(moonHeight);
    l.windowHeight = moonHeight + 6;
    l.windowWidth = 2 * (p / 4) + moonHeight + 2;
    if (label == AgeLabelMode::Shown) {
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
    if (moonHeight > kLabelHiddenHeightStep && label == AgeLabelMode::Hidden)
        l.windowHeight += moonHeight / 16;
    return l;
}

WindowPlace KeepOnScreen(std::int32_t top, std::int32_t left, int screenWidth, int screenHeight) {
    // 64-bit sums: a hand-edited Top near the integer limit must not overflow.
    // On a screen smaller than the rule (a huge scale factor makes one) the
    // rule stops at the screen's top-left edges: a window it moves never goes
    // off the screen to the top or left.
    WindowPlace w{top, left};
    if (std::int64_t(top) + kScreenKeep > screenHeight)
        w.top = std::min(top, std::max(screenHeight - kScreenKeep, 0));
    if (std::int64_t(left) + kScreenKeep > screenWidth)
        w.left = std::min(left, std::max(screenWidth - kScreenKeep, 0));
    return w;
}

namespace {

bool Overlaps(std::int64_t low, std::int64_t size, std::int64_t otherLow, std::int64_t otherSize) {
    return size > 0 && otherSize > 0 && low < otherLow + otherSize && otherLow < low + size;
}

std::int64_t Distance(const WindowPlace& a, std::int32_t top, std::int32_t left) {
    return std::abs(std::int64_t(a.top) - top) + std::abs(std::int64_t(a.left) - left);
}

// Brought into [low, high]; low wins when the monitor is narrower than the
// rule, so the window never lands above or left of it.
std::int32_t Clamp(std::int32_t v, std::int64_t low, std::int64_t high) {
    return std::int32_t(std::max(std::min(std::int64_t(v), high), low));
}

} // namespace

WindowPlace PlaceOnMonitors(std::int32_t top, std::int32_t left, int width, int height,
                            std::span<const MonitorRect> monitors) {
    std::optional<WindowPlace> best;
    std::int64_t bestDistance = 0;
    auto consider = [&](const WindowPlace& p) {
        const std::int64_t d = Distance(p, top, left);
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    };
    for (const MonitorRect& m : monitors) {
        if (!Overlaps(left, width, m.left, m.width) || !Overlaps(top, height, m.top, m.height))
            continue;
        // The single-screen rule in the monitor's own coordinates; the window
        // overlaps it, so the differences are small.
        const WindowPlace p = KeepOnScreen(top - m.top, left - m.left, m.width, m.height);
        consider({p.top + m.top, p.left + m.left});
    }
    if (best)
        return *best;
    for (const MonitorRect& m : monitors) {
        if (m.width <= 0 || m.height <= 0)
            continue;
        consider({Clamp(top, m.top, std::int64_t(m.top) + m.height - kScreenKeep),
                  Clamp(left, m.left, std::int64_t(m.left) + m.width - kScreenKeep)});
    }
    return best ? *best : WindowPlace{top, left};
}

int TopLimit(int top, int left, int width, int height, std::span<const MonitorRect> monitors) {
    std::optional<int> overlapped, column, any;
    auto lower = [](std::optional<int>& v, int t) { v = v ? std::min(*v, t) : t; };
    for (const MonitorRect& m : monitors) {
        if (m.width <= 0 || m.height <= 0)
            continue;
        lower(any, m.top);
        if (!Overlaps(left, width, m.left, m.width))
            continue;
        lower(column, m.top);
        if (Overlaps(top, height, m.top, m.height))
            lower(overlapped, m.top);
    }
    return overlapped ? *overlapped : column ? *column : any ? *any : 0;
}

PictureColors MoonPictureColors(const GadgetSettings& settings) {
    return {settings.formColor, settings.moonColor, settings.moonShadowColor};
}

MoonView ViewOf(const GadgetSettings& settings) {
    return {.mirrored = settings.SouthernView()};
}

MoonView ViewAsSeen(const GadgetSettings& settings, double age,
                    std::optional<double> brightLimbFromZenithDegrees) {
    if (!settings.TurnsAsSeen() || !brightLimbFromZenithDegrees)
        return ViewOf(settings);
    // The upright picture's lit side points right (270 degrees from the
    // zenith, counter-clockwise) while waxing, left (90) while waning.
    const double upright = DrawnLitOnTheRight(age) ? 270.0 : 90.0;
    return {.mirrored = false, .angleDegrees = *brightLimbFromZenithDegrees - upright};
}
