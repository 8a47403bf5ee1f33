#include "moon/MoonDrawing.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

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

// A full turn of the terminator per this many days.
constexpr double kDrawingLunation = 29.53;

// One row of the disc, i rows from the centre (either way): the half-width X
// and the terminator's offset W from the centre column, as the spans use them.
struct RowSpans {
    long long X = 0;
    long long W = 0;
};

RowSpans SpansOfRow(long long i, long long radius, Phase phase, double cosTheta) {
    const double sinA = std::sin(std::acos(static_cast<double>(i) / static_cast<double>(radius)));
    // W is needed only when something is lit, where age is finite.
    return {RoundHalfAway(static_cast<double>(radius) * sinA),
            phase == Phase::Dark ? 0
                                 : RoundHalfAway(cosTheta * static_cast<double>(radius) * sinA)};
}

double TerminatorCos(double age) {
    return std::cos(std::numbers::pi * age * (2.0 / kDrawingLunation));
}

enum class Paint { None, Lit, Shadow };

// What the spans of a row put in the column dx from the centre column: the
// same rules DrawMoon draws with, asked for one pixel.
Paint PaintAt(long long dx, const RowSpans& s, Phase phase) {
    switch (phase) {
    case Phase::Waxing:
        if (s.W <= dx && dx < s.X)
            return Paint::Lit;
        if (-s.X <= dx && dx < s.W)
            return Paint::Shadow;
        break;
    case Phase::Waning:
        if (-s.W - 1 <= dx && dx < s.X)
            return Paint::Shadow;
        if (-s.X <= dx && dx < -s.W)
            return Paint::Lit;
        break;
    case Phase::Dark:
        if (-s.X <= dx && dx < s.X)
            return Paint::Shadow;
        break;
    }
    return Paint::None;
}

// The angle in [0, 360).
double NormalDegrees(double degrees) {
    if (!std::isfinite(degrees))
        return 0.0;
    const double d = std::fmod(degrees, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

// The upright picture of DrawMoon turned counter-clockwise by degrees about
// the point halfway across the bitmap at the disc's centre row, so that 180
// is the bitmap mirrored left to right. Each pixel takes what the upright
// spans put at the point it turns from (nearest pixel, no smoothing); pixels
// that come from outside the disc are left alone.
void DrawTurnedMoon(Bitmap& picture, double age, int r, Color litColor, Color shadowColor,
                    double degrees) {
    if (r <= 0)
        return;
    const Phase phase = PhaseOf(age);
    const double cosTheta = TerminatorCos(age);
    const long long radius = r;
    const long long cx = radius + 1, cy = radius + 1;
    // Quarter turns exactly, so that they are pixel for pixel.
    double c = 0.0, s = 0.0;
    if (degrees == 90.0)
        s = 1.0;
    else if (degrees == 180.0)
        c = -1.0;
    else if (degrees == 270.0)
        s = -1.0;
    else {
        c = std::cos(degrees * std::numbers::pi / 180.0);
        s = std::sin(degrees * std::numbers::pi / 180.0);
    }
    const double ax = (picture.Width() - 1) / 2.0, ay = static_cast<double>(cy);
    // Only pixels near the turned disc can come from it.
    const double ux = (cx - 0.5) - ax, uy = 0.0;
    const double centreX = ax + ux * c + uy * s, centreY = ay - ux * s + uy * c;
    const double reach = static_cast<double>(radius) + 3.0;
    const long long left = std::max(0LL, static_cast<long long>(std::floor(centreX - reach)));
    const long long right = std::min<long long>(picture.Width() - 1,
                                                static_cast<long long>(std::ceil(centreX + reach)));
    const long long top = std::max(0LL, static_cast<long long>(std::floor(centreY - reach)));
    const long long bottom = std::min<long long>(
        picture.Height() - 1, static_cast<long long>(std::ceil(centreY + reach)));

    long long cachedRow = -1;
    RowSpans spans;
    for (long long y = top; y <= bottom; ++y) {
        for (long long x = left; x <= right; ++x) {
            const double dx = static_cast<double>(x) - ax, dy = static_cast<double>(y) - ay;
            const double u = dx * c - dy * s, v = dx * s + dy * c;
            const long long sx = static_cast<long long>(std::floor(ax + u + 0.5));
            const long long sy = static_cast<long long>(std::floor(ay + v + 0.5));
            const long long row = sy > cy ? sy - cy : cy - sy;
            if (row > radius)
                continue;
            if (row != cachedRow) {
                spans = SpansOfRow(-row, radius, phase, cosTheta);
                cachedRow = row;
            }
            const Paint paint = PaintAt(sx - cx, spans, phase);
            if (paint != Paint::None)
                picture.SetPixel(static_cast<int>(x), static_cast<int>(y),
                                 paint == Paint::Lit ? litColor : shadowColor);
        }
    }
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
    const double cosTheta = TerminatorCos(age);
    const long long radius = r;
    const long long cx = radius + 1, cy = radius + 1;

    // Row offset i serves rows cy + i (upper half) and cy - i (lower half,
    // never above cy). Once cy + i leaves the picture, so has every lower row:
    // stopping there keeps an absurd radius as cheap as the picture is high.
    const long long lastOffset = std::min(0LL, canvas.Target().Height() - 1 - cy);

    for (long long i = -radius; i <= lastOffset; ++i) {
        const auto [X, W] = SpansOfRow(i, radius, phase, cosTheta);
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

namespace {

// The hundredths of a non-negative value below 2^32, rounded as "%.2f"
// rounds: the exact binary value to the nearest, a tie to the even one.
// Worked out in integers: the value is m * 2^e exactly, and m * 25 * 2^(e+2)
// is the value times 100 with m * 25 below 2^58.
std::uint64_t Hundredths(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = int(bits >> 52) & 0x7FF;
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent = -1074; // of a subnormal's last bit
    if (biased != 0) {
        mantissa |= std::uint64_t(1) << 52;
        exponent = biased - 1075;
    }
    const std::uint64_t scaled = mantissa * 25;
    const int shift = exponent + 2;
    if (shift >= 0)
        return scaled << shift;
    if (shift <= -64)
        return 0; // below 2^-6 hundredths
    const int drop = -shift;
    std::uint64_t whole = scaled >> drop;
    const std::uint64_t rest = scaled & ((std::uint64_t(1) << drop) - 1);
    const std::uint64_t half = std::uint64_t(1) << (drop - 1);
    if (rest > half || (rest == half && (whole & 1)))
        ++whole;
    return whole;
}

} // namespace

std::u16string FormatAge(double age) {
    // Every age the program shows takes the integer path; the library's
    // general formatting, which start-up would otherwise load, serves the rest.
    if (!(age >= 0 && age < 4294967296.0) || std::signbit(age)) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, age, std::chars_format::fixed, 2);
        if (r.ec != std::errc())
            return u"0.00";
        return std::u16string(buf, r.ptr);
    }
    const std::uint64_t h = Hundredths(age);
    const std::string whole = std::to_string(h / 100);
    std::u16string text(whole.begin(), whole.end());
    text += u'.';
    text += char16_t(u'0' + h % 100 / 10);
    text += char16_t(u'0' + h % 10);
    return text;
}

void DrawPhasePicture(Bitmap& picture, const MoonState& state, DiscSize disc,
                      const PictureColors& colors, const MoonView& view) {
    Canvas canvas(picture);
    canvas.FillRect(0, 0, picture.Width(), picture.Height(), colors.background);
    const MoonColors c = ColorsForAge(state.age, state.principalPhase, colors.moon, colors.shadow);
    const double age = AdjustAgeForRadius(state.age, disc.crescentRadius);
    const double angle = NormalDegrees(view.angleDegrees);
    if (angle == 0.0) {
        DrawMoon(canvas, age, disc.radius, c.lit, c.shadow);
        if (view.mirrored)
            MirrorHorizontally(picture);
        return;
    }
    // Mirrored is the upright picture turned half a turn.
    DrawTurnedMoon(picture, age, disc.radius, c.lit, c.shadow,
                   NormalDegrees(angle + (view.mirrored ? 180.0 : 0.0)));
}

bool DrawnLitOnTheRight(double age) {
    return PhaseOf(age) != Phase::Waning;
}
