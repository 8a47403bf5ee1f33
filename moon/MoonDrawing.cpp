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

// The columns [from, to) of a row, as offsets from the centre column, that
// the upright spans paint: the whole disc row, and for a waning Moon the one
// column its terminator may reach left of it.
struct Covered {
    long long from = 0;
    long long to = 0;
};
Covered CoveredColumns(const RowSpans& s, Phase phase) {
    if (phase == Phase::Waning)
        return {std::min(-s.X, -s.W - 1), s.X};
    return {-s.X, s.X};
}

// What the upright picture shows at (u, v), pixels from the disc's centre
// (u to the right, measured to a pixel's middle; v down, whole on the centres
// of rows). On the upright pixel grid it is the pixel DrawMoon paints there;
// between pixels the terminator is taken where the spans round it from, so
// the lit part keeps the upright one's width: a waxing pixel is lit when its
// middle lies beyond the terminator, a waning one when it lies a pixel
// beyond (the waning shadow takes one more column).
Paint PaintBetweenPixels(double u, double v, long long radius, Phase phase, double cosTheta) {
    if (phase == Phase::Dark)
        return Paint::Shadow;
    const double du = u - 0.5;
    if (du == std::floor(du) && v == std::floor(v) && std::fabs(v) <= static_cast<double>(radius)) {
        const long long row = static_cast<long long>(std::fabs(v));
        const Paint p =
            PaintAt(static_cast<long long>(du), SpansOfRow(-row, radius, phase, cosTheta), phase);
        if (p != Paint::None)
            return p;
    }
    const double r = static_cast<double>(radius);
    const double halfWidth = std::sqrt(std::max(0.0, r * r - v * v));
    const double terminator = cosTheta * halfWidth;
    if (phase == Phase::Waxing)
        return u > terminator ? Paint::Lit : Paint::Shadow;
    return u < -terminator - 1.0 ? Paint::Lit : Paint::Shadow;
}

// The picture turned counter-clockwise by degrees about the disc's centre.
// The pixels covered are exactly those of the picture unturned (mirrored
// when asked), so the outline stays as clean as the upright one; only what
// lies on it turns: each pixel shows what the unturned picture has at the
// point it turns from. No smoothing.
void DrawTurnedMoon(Bitmap& picture, double age, int r, Color litColor, Color shadowColor,
                    double degrees, bool mirrored) {
    if (r <= 0)
        return;
    const Phase phase = PhaseOf(age);
    const double cosTheta = TerminatorCos(age);
    const long long radius = r;
    const long long cx = radius + 1, cy = radius + 1;
    const long long width = picture.Width(), height = picture.Height();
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
    // Rows and columns outside the picture are never visited, so a huge
    // radius costs only the picture. The mirror maps the picture's columns
    // onto themselves, so the same offsets serve both.
    const long long top = std::max(0LL, cy - radius);
    const long long bottom = std::min(height - 1, cy + radius);
    for (long long y = top; y <= bottom; ++y) {
        const long long i = y - cy;
        const RowSpans spans = SpansOfRow(-(i < 0 ? -i : i), radius, phase, cosTheta);
        const Covered covered = CoveredColumns(spans, phase);
        const long long from = std::max(covered.from, -cx);
        const long long to = std::min(covered.to, width - cx);
        for (long long dx = from; dx < to; ++dx) {
            // Mirrored, the pixel painted lies at the mirrored column, where
            // the mirrored picture has its offset -(dx + 0.5) from the centre.
            const long long x = mirrored ? width - 1 - (cx + dx) : cx + dx;
            const double sx = (static_cast<double>(dx) + 0.5) * (mirrored ? -1.0 : 1.0);
            const double sy = static_cast<double>(i);
            // The point it turns from, mirrored back into the upright picture.
            const double u = (sx * c - sy * s) * (mirrored ? -1.0 : 1.0);
            const double v = sx * s + sy * c;
            const Paint paint = PaintBetweenPixels(u, v, radius, phase, cosTheta);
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
    DrawTurnedMoon(picture, age, disc.radius, c.lit, c.shadow, angle, view.mirrored);
}

bool DrawnLitOnTheRight(double age) {
    return PhaseOf(age) != Phase::Waning;
}
