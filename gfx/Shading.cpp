/*
 * Shades, frames and fills button bitmaps through 256-entry channel maps: each routine builds the
 * maps it needs from a factor, then runs every affected byte through one of them. The same map
 * serves blue, green and red, so a pixel's channels are shaded alike. BevelBitmap picks a map per
 * ring from the edge, kind and contrast level. FrameBitmap and PaintRaisedPanel shade a single
 * colour with the same maps and draw it through Canvas.
 */
#include "gfx/Shading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

using ChannelMap = std::array<std::uint8_t, 256>;

// For each contrast level: the lighten amount for the light ring, and the scale factors for the
// dark ring and the inner shadow ring.
struct EdgeShades {
    int light;
    int dark;
    int shadow;
};

// Lighten, darken and inner-shadow factors by contrast level, strongest first.
constexpr std::array<EdgeShades, kContrastLevels> kEdgeShades = {{
    {255, 0, 128},   // Clear
    {192, 64, 160},  // Normal
    {160, 96, 192},  // Soft1
    {128, 128, 208}, // Soft2
    {96, 192, 216},  // Soft3
}};

// Frame colours derived from a pixel, also the raised panel's dark and light
// edges.
constexpr int kFrameDark = 96;
constexpr int kFrameHalf = 128;
constexpr int kFrameLight = 160;

// 64-bit products: an absurd factor must wrap in the channel, never overflow.
std::uint8_t Scaled(int v, int factor) {
    // Examples: 200 x 192 / 256 = 150; a factor of 400 gives 312, stored as 56; v = 10 with factor
    // -256 gives -10, stored as 246.
    return std::uint8_t((static_cast<long long>(v) * factor) / 256);
}

std::uint8_t Lightened(int v, int amount) {
    // Moves v towards 255 by amount/256 of the gap. v = 100 with amount 192 gives 100 + 116 = 216,
    // and amount 256 gives 255.
    return std::uint8_t(v + (static_cast<long long>(255 - v) * amount) / 256);
}

ChannelMap ScaleMap(int factor) {
    ChannelMap m{};
    for (int v = 0; v < 256; ++v)
        m[v] = Scaled(v, factor);
    return m;
}

ChannelMap LightenMap(int amount) {
    ChannelMap m{};
    for (int v = 0; v < 256; ++v)
        m[v] = Lightened(v, amount);
    return m;
}

// Lets rings that stay unchanged go through the same MapPixels call as the shaded ones.
ChannelMap IdentityMap() {
    ChannelMap m{};
    for (int v = 0; v < 256; ++v)
        m[v] = std::uint8_t(v);
    return m;
}

void MapPixels(std::uint8_t* row, int x0, int x1, const ChannelMap& m) {
    if (x1 <= x0)
        return;
    // x0 and x1 are pixel columns. Every byte between them, blue, green and red alike, goes
    // through the map, and an empty or reversed span does nothing.
    for (std::uint8_t* p = row + std::size_t(x0) * 3; p < row + std::size_t(x1) * 3; ++p)
        *p = m[*p];
}

Color MapColor(Color rgb, const ChannelMap& m) {
    return RgbColor(m[Red(rgb)], m[Green(rgb)], m[Blue(rgb)]);
}

} // namespace

int ContrastLevel(ButtonContrast contrast) {
    // A stored -3 becomes 0 (Clear), and 9 becomes 4 (Soft3).
    return std::clamp(static_cast<int>(contrast), 0, kContrastLevels - 1);
}

void FillBitmap(Bitmap& bitmap, bool useSource, Color color, const Bitmap& source) {
    if (useSource) {
        // Assignment copies the format too. The fill path keeps both size and format, and leaves
        // FillRect to resolve a system colour.
        bitmap = source;
        return;
    }
    Canvas(bitmap).FillRect(0, 0, bitmap.Width(), bitmap.Height(), color);
}

void BevelBitmap(Bitmap& bitmap, Edge edge, BevelKind kind, ButtonContrast contrast) {
    // The format is set even for an empty picture, which then returns unchanged.
    bitmap.SetFormat(PixelFormat::Bit24);
    if (bitmap.Empty())
        return;
    const EdgeShades& s = kEdgeShades[ContrastLevel(contrast)];
    const ChannelMap light = LightenMap(s.light);
    const ChannelMap dark = ScaleMap(s.dark);
    const ChannelMap shadow = ScaleMap(s.shadow);
    const ChannelMap same = IdentityMap();

    // What each ring becomes; the rules are tried outermost first, right and
    // bottom before left and top.
    const bool sunken = edge == Edge::Sunken;
    const bool darkRing = kind == BevelKind::Dark;
    const bool inner = kind == BevelKind::Double;
    // Far means right and bottom, near means left and top. Raised makes near light and far dark,
    // sunken swaps them, and Dark makes both dark. Only Double shades an inner ring: on the far
    // side when raised, on the near side when sunken.
    const ChannelMap& farRing = (!sunken || darkRing) ? dark : light;
    const ChannelMap& nearRing = (sunken || darkRing) ? dark : light;
    const ChannelMap& farInner = (!sunken && inner) ? shadow : same;
    const ChannelMap& nearInner = (sunken && inner) ? shadow : same;

    const int w = bitmap.Width(), h = bitmap.Height();
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = bitmap.Row(y);
        // The last row overrides every other rule, so a one-row picture is all far ring.
        if (y == h - 1) {
            MapPixels(row, 0, w, farRing);
            continue;
        }
        if (y == 0) {
            // The top row's last pixel belongs to the right edge.
            MapPixels(row, 0, w - 1, nearRing);
            MapPixels(row, w - 1, w, farRing);
            continue;
        }
        if (w == 1) {
            MapPixels(row, 0, 1, farRing);
            continue;
        }
        // A middle row: 0 | 1 | 2 .. w-3 | w-2 | w-1, where in a narrow
        // picture the later columns claim the earlier ones.
        MapPixels(row, 0, 1, nearRing);
        // The far inner row h-2 takes priority over row 1, so in a 3-row picture row 1 is shaded
        // as the far inner row.
        if (y == h - 2) {
            MapPixels(row, 1, w - 1, farInner);
        } else {
            // Column 1 is near inner only when w > 3. With w = 3, the far inner column w-2 is
            // column 1; with w = 2, the far inner span is empty, leaving column 0 near and column
            // 1 far. With w = 5 the columns are near, near inner, unchanged (row 1 excepted), far
            // inner, far.
            if (w - 2 > 1)
                MapPixels(row, 1, 2, nearInner);
            if (y == 1)
                MapPixels(row, 2, w - 2, nearInner);
            MapPixels(row, std::max(w - 2, 1), w - 1, farInner);
        }
        MapPixels(row, w - 1, w, farRing);
    }
}

void FrameBitmap(Bitmap& bitmap, Color color, FrameMode mode) {
    bitmap.SetFormat(PixelFormat::Bit24);
    if (bitmap.Empty())
        return;
    // The corner is read before the frame overwrites it. Pixel gives 0x00BBGGRR, so MapColor
    // shades each channel; Given passes its colour on unresolved, and FillSpan resolves it.
    const Color corner = bitmap.Pixel(0, 0);
    Color frame;
    switch (mode) {
    case FrameMode::CornerDark:
        frame = MapColor(corner, ScaleMap(kFrameDark));
        break;
    case FrameMode::CornerHalf:
        frame = MapColor(corner, ScaleMap(kFrameHalf));
        break;
    case FrameMode::CornerLight:
        frame = MapColor(corner, LightenMap(kFrameLight));
        break;
    case FrameMode::Given:
        frame = color;
        break;
    // None and unknown values return here, after the format has already been set.
    default:
        return;
    }
    Canvas(bitmap).FrameRect(0, 0, bitmap.Width(), bitmap.Height(), frame);
}

void ScaleBitmap(Bitmap& bitmap, int redFactor, int greenFactor, int blueFactor) {
    bitmap.SetFormat(PixelFormat::Bit24);
    const ChannelMap red = ScaleMap(redFactor);
    const ChannelMap green = ScaleMap(greenFactor);
    const ChannelMap blue = ScaleMap(blueFactor);
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* p = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x, p += 3) {
            // Channels are stored blue, green, red, so each byte takes its own channel's map.
            // Padding bytes are not touched.
            p[0] = blue[p[0]];
            p[1] = green[p[1]];
            p[2] = red[p[2]];
        }
    }
}

void LightenBitmap(Bitmap& bitmap, int amount) {
    bitmap.SetFormat(PixelFormat::Bit24);
    const ChannelMap m = LightenMap(amount);
    for (int y = 0; y < bitmap.Height(); ++y)
        MapPixels(bitmap.Row(y), 0, bitmap.Width(), m);
}

void CaptureBackground(int left, int top, int width, int height, Color parentColor,
                       const Bitmap* under, Bitmap& destination) {
    // Negative sizes become 0. Every row is rewritten below, so whatever SetSize keeps is
    // overwritten.
    destination.SetSize(width, height);
    const Color fill = ColorToRGB(parentColor);
    const int w = destination.Width();
    for (int y = 0; y < destination.Height(); ++y) {
        std::uint8_t* row = destination.Row(y);
        // The source row is computed in 64 bits so top + y cannot overflow. Rows outside under are
        // filled whole.
        const long long sy = static_cast<long long>(top) + y;
        const std::uint8_t* src = nullptr;
        if (under && sy >= 0 && sy < under->Height())
            src = under->Row(int(sy));
        if (!src) {
            FillSpan(row, 0, w, fill);
            continue;
        }
        // Columns of the picture that lie under the control; the rest of the
        // row is outside the picture and shows the parent's colour.
        const long long first = std::clamp<long long>(-static_cast<long long>(left), 0, w);
        const long long last =
            std::clamp<long long>(static_cast<long long>(under->Width()) - left, first, w);
        FillSpan(row, 0, int(first), fill);
        if (last > first)
            std::memcpy(row + first * 3, src + (left + first) * 3, std::size_t(last - first) * 3);
        FillSpan(row, int(last), w, fill);
    }
}

Color ScaleColor(Color color, int blueFactor, int greenFactor, int redFactor) {
    const Color rgb = ColorToRGB(color);
    // Each factor still reaches its own channel: red 200 with redFactor 128 becomes 100.
    return RgbColor(Scaled(Red(rgb), redFactor), Scaled(Green(rgb), greenFactor),
                    Scaled(Blue(rgb), blueFactor));
}

void PaintRaisedPanel(Canvas& canvas, int w, int h, Color c) {
    const Color rgb = ColorToRGB(c);
    // The dark frame covers all four sides, and the light frame over it, one pixel smaller,
    // repaints the top row and left column. The top-right and bottom-left corners stay dark, and
    // the fill erases the light frame's inner right and bottom sides, so it must come last. c =
    // 0x808080 gives dark 0x303030 and light 0xCFCFCF.
    canvas.FrameRect(0, 0, w, h, MapColor(rgb, ScaleMap(kFrameDark)));
    canvas.FrameRect(0, 0, w - 1, h - 1, MapColor(rgb, LightenMap(kFrameLight)));
    canvas.FillRect(1, 1, w - 1, h - 1, c);
}
