#include "moon/MoonDrawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Halves away from zero.
long long RoundHalfAway(double v) {
    return static_cast<long long>(v >= 0.0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5));
}

// A line from (a, y) to (b, y), end point excluded. Coordinates are clamped to
// the picture first: the canvas would clip them anyway, and a huge radius must
// not overflow an int.
void Span(Canvas& canvas, long long a, long long b, long long y) {
    if (y < 0 || y >= canvas.Target().Height())
        return;
    const long long width = canvas.Target().Width();
    a = std::clamp(a, 0LL, width);
    b = std::clamp(b, 0LL, width);
    canvas.MoveTo(static_cast<int>(a), static_cast<int>(y));
    canvas.LineTo(static_cast<int>(b), static_cast<int>(y));
}

enum class Phase { Waxing, Waning, Dark };

Phase PhaseOf(double age) {
    if (age > 1.0 && age < 15.0)
        return Phase::Waxing;
    if (age >= 15.0 && age < 29.0)
        return Phase::Waning;
    return Phase::Dark; // also NaN
}

// Drawing ages that keep thin crescents visible on the smallest pictures.
struct AgeFloor {
    int r;
    double lower; // 1 < age < lower draws with lower
    double upper; // upper < age < 28.01 draws with upper
};
constexpr AgeFloor kAgeFloors[] = {
    {8, 2.7, 25.9}, {12, 2.0, 26.6}, {16, 1.8, 26.9}, {20, 1.6, 27.1}};
constexpr double kWaningCrescentLimit = 28.01;

// A full turn of the terminator per this many days.
constexpr double kDrawingLunation = 29.53;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kGrey = 0x808080;

} // namespace

double AdjustAgeForRadius(double age, int r) {
    double result = age;
    for (const AgeFloor& f : kAgeFloors) {
        if (f.r != r)
            continue;
        if (age > 1.0 && age < f.lower)
            result = f.lower;
        if (age > f.upper && age < kWaningCrescentLimit)
            result = f.upper;
    }
    return result;
}

void DrawMoon(Canvas& canvas, double age, int r, Color litColor, Color shadowColor) {
    // r = 0 would divide 0 by 0 below.
    if (r <= 0)
        return;
    const Phase phase = PhaseOf(age);
    const double theta = std::numbers::pi * age * (2.0 / kDrawingLunation);
    const double cosTheta = std::cos(theta);
    const long long radius = r;
    const long long cx = radius + 1, cy = radius + 1;

    // Row offset i serves rows cy + i (upper half) and cy - i (lower half,
    // never above cy). Once cy + i leaves the picture, so has every lower row:
    // stopping there keeps an absurd radius as cheap as the picture is high.
    const long long lastOffset = std::min(0LL, canvas.Target().Height() - 1 - cy);

    for (long long i = -radius; i <= lastOffset; ++i) {
        const double sinA =
            std::sin(std::acos(static_cast<double>(i) / static_cast<double>(radius)));
        // Half-width of the disc on this row, and the terminator's offset from
        // the centre (needed only when something is lit, where age is finite).
        const long long X = RoundHalfAway(static_cast<double>(radius) * sinA);
        const long long W =
            phase == Phase::Dark ? 0 : RoundHalfAway(cosTheta * static_cast<double>(radius) * sinA);
        const long long y1 = cy + i, y2 = cy - i;
        auto pair = [&](Color color, long long from, long long to) {
            canvas.SetPenColor(color);
            Span(canvas, from, to, y1);
            Span(canvas, from, to, y2);
        };
        switch (phase) {
        case Phase::Waxing:
            pair(litColor, cx + W, cx + X);
            pair(shadowColor, cx - X, cx + W);
            break;
        case Phase::Waning:
            pair(litColor, cx - X, cx - W);
            // One column left of the lit span's end: it overwrites that span's
            // last pixel, or reaches past the disc's edge when the span is empty.
            pair(shadowColor, cx - W - 1, cx + X);
            break;
        case Phase::Dark:
            pair(shadowColor, cx - X, cx + X);
            break;
        }
    }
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

void DrawPhasePicture(Bitmap& picture, const MoonState& state, DiscSize disc,
                      const PictureColors& colors, const MoonView& view) {
    Canvas canvas(picture);
    canvas.FillRect(0, 0, picture.Width(), picture.Height(), colors.background);
    const MoonColors c = ColorsForAge(state.age, state.principalPhase, colors.moon, colors.shadow);
    DrawMoon(canvas, AdjustAgeForRadius(state.age, disc.crescentRadius), disc.radius, c.lit,
             c.shadow);
    if (view.mirrored)
        MirrorHorizontally(picture);
}
