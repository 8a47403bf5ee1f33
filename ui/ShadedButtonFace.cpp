/*
 * Composes the button face into the caller's bitmap. Compose sizes it and picks one painter per
 * state. Each painter fills first (from the background where Transparent is set), then draws the
 * style's bevel or frame, then calls DrawContent to place the glyph and the caption. DrawContent
 * measures through ButtonText and cuts the caption with FitTextLength so that it fits beside the
 * glyph. GlyphBitmap sends every picture change through Changed so that its owner can repaint.
 * TintColor and FrameFactor are colour helpers also used by the widget.
 */
#include "ui/ShadedButtonFace.h"

#include <algorithm>
#include <climits>

#include "gfx/Canvas.h"
#include "gfx/Shading.h"

namespace {

constexpr int kMaxCaptionLength = 255;
// Room kept free around the content besides Margin and Spacing.
constexpr int kContentPadding = 4;
constexpr int kContentInset = 2;
// EnterShade lightens by s/256 from 0 to 256 and darkens to (s + 255)/256
// below; beyond those ends the channel arithmetic would wrap.
constexpr int kShadeMin = -255;
constexpr int kShadeMax = 256;

struct TintFactors {
    int deepen;
    int pale;
};
// Row 0 serves level 1 and row 1 any other level. deepen scales a light colour's smallest channel
// and pale moves a dark colour towards white, both in 256ths.
constexpr TintFactors kTint[2] = {{232, 64}, {192, 128}};

// Layout arithmetic runs in 64 bits, as Margin and Spacing are free ints.
int ClampToInt(long long v) {
    // A huge Margin, for example INT_MAX, makes the sums pass INT_MAX; clamping gives
    // FitTextLength and the Reaches checks a usable int.
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Whether a w x h box at (x, y) touches the face: what lies wholly outside
// is not drawn, however far away a free Margin puts it.
bool Reaches(const Bitmap& face, long long x, long long y, long long w, long long h) {
    // Example: a box at x = -10 that is 8 wide ends at -2, so it is skipped.
    return x < face.Width() && y < face.Height() && x + w > 0 && y + h > 0;
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

void GlyphBitmap::Assign(const Bitmap& picture) {
    picture_ = picture;
    Changed();
}

void GlyphBitmap::Modify(const std::function<void(Bitmap&)>& edit) {
    edit(picture_);
    Changed();
}

Color GlyphBitmap::TransparentColor() const {
    if (transparent_)
        return *transparent_;
    return picture_.Pixel(0, picture_.Height() - 1);
}

void GlyphBitmap::SetTransparentColor(Color color) {
    transparent_ = color;
    Changed();
}

void GlyphBitmap::ResetTransparentColor() {
    transparent_.reset();
    Changed();
}

void GlyphBitmap::Changed() {
    if (OnChange)
        OnChange();
}

ShadedButtonFace::ShadedButtonFace(const ShadedButtonLook& look, const Bitmap& back, Bitmap& face,
                                   ButtonText& text)
    : look_(look), back_(back), face_(face), text_(text) {}

void ShadedButtonFace::Compose(ButtonState state) {
    // The face follows the button's size on every paint, so a resize needs no other step.
    face_.SetSize(look_.Width, look_.Height);
    switch (state) {
    case ButtonState::Down:
        PaintDownFace();
        break;
    case ButtonState::Disabled:
        PaintDisabledFace();
        break;
    case ButtonState::Hover:
        PaintEnterFace();
        break;
    default:
        PaintNormalFace();
        break;
    }
}

void ShadedButtonFace::PaintNormalFace() {
    Fill(look_.FaceColor);
    RaisedEdge();
    DrawContent(0, look_.FontColor);
}

void ShadedButtonFace::PaintDownFace() {
    Fill(look_.FaceColor);
    switch (look_.Style) {
    case ButtonStyle::Normal:
        Bevel(Edge::Sunken, BevelKind::Double);
        break;
    case ButtonStyle::Single:
    case ButtonStyle::Flat:
        Bevel(Edge::Sunken, BevelKind::Single);
        break;
    case ButtonStyle::Frame:
        // This second fill, with the stronger level 2 tint, replaces the plain one; hover uses
        // level 1.
        Fill(TintColor(look_.FaceColor, 2));
        Frame(FrameColor());
        break;
    }
    // A pressed edged button moves its content into the hollow.
    DrawContent(look_.Style == ButtonStyle::Frame ? 0 : 1, look_.FontColor);
}

void ShadedButtonFace::PaintEnterFace() {
    switch (look_.Enter) {
    case ButtonHover::Normal:
        Fill(look_.FaceColor);
        Bevel(Edge::Raised, BevelKind::Double);
        DrawContent(0, EnterText());
        break;
    case ButtonHover::Single:
        Fill(look_.FaceColor);
        Bevel(Edge::Raised, BevelKind::Single);
        DrawContent(0, EnterText());
        break;
    case ButtonHover::Shade: {
        Fill(look_.EnterFaceColor);
        // Example: 300 clamps to 256; -100 scales each channel by 155.
        const int shade = std::clamp(look_.EnterShade, kShadeMin, kShadeMax);
        if (shade >= 0)
            LightenBitmap(face_, shade);
        else
            ScaleBitmap(face_, shade + 255, shade + 255, shade + 255);
        RaisedEdge();
        DrawContent(0, EnterText());
        break;
    }
    case ButtonHover::Reverse:
        // Reverse swaps the face and font colours and draws no edge.
        Fill(look_.FontColor);
        DrawContent(0, look_.FaceColor);
        break;
    case ButtonHover::Frame:
        Fill(TintColor(look_.FaceColor, 1));
        Frame(FrameColor());
        DrawContent(0, EnterText());
        break;
    // Reached by None and by any value outside the enumeration.
    default:
        PaintNormalFace();
        break;
    }
}

void ShadedButtonFace::PaintDisabledFace() {
    // A transparent button engraves in the colours of what it showed last.
    // System colours are resolved first: halving the bytes of a system
    // colour's identifier would name some other colour.
    Color base = look_.FaceColor;
    // Pixel (2,2) lies inside the edge, where the previous face showed what was behind the button.
    if (look_.Transparent && face_.Contains(2, 2))
        base = face_.Pixel(2, 2);
    base = ColorToRGB(base);
    const int r = Red(base), g = Green(base), b = Blue(base);
    // Example: base (200,100,0) gives light (227,177,127) and dark (100,50,0).
    const Color light = RgbColor(r + (255 - r) / 2, g + (255 - g) / 2, b + (255 - b) / 2);
    const Color dark = RgbColor(r / 2, g / 2, b / 2);

    // Engraves the content: a light copy one pixel down and right, then the dark copy over it at
    // its own place.
    PaintNormalFace();
    DrawContent(1, light);
    DrawContent(0, dark);
}

void ShadedButtonFace::DrawContent(int d, Color colour) {
    const GlyphBitmap* glyph = look_.Glyph && !look_.Glyph->Empty() ? look_.Glyph : nullptr;
    const long long gw = glyph ? glyph->Picture().Width() : 0;
    const long long gh = glyph ? glyph->Picture().Height() : 0;
    // Spacing applies only when there is a glyph to space from.
    const long long gap = gw > 0 ? look_.Spacing : 0;
    const long long width = look_.Width, margin = look_.Margin;
    const long long cX = width / 2, cY = look_.Height / 2;

    // Left and right alignment keep Margin on one side; the centred layout
    // keeps none.
    const bool atSide =
        look_.Alignment == TextAlignment::Left || look_.Alignment == TextAlignment::Right;
    const long long reserved = atSide ? margin : 0;
    // Example: a 100-pixel centred button with a 16-pixel glyph and Spacing 4 leaves 100 - (16 + 4
    // + 0 + 4) = 76 pixels for the caption.
    const long long available = width - (gw + gap + reserved + kContentPadding);
    const int n = FitTextLength(ClampToInt(available));
    const std::u16string_view text = std::u16string_view(look_.Caption).substr(0, n);
    const ButtonText::Extent extent = text_.Measure(text);
    // With no caption text, the gap is dropped too, so a lone glyph centres exactly.
    const long long total = n == 0 ? gw : gw + gap + extent.cx;

    long long glyphX;
    switch (look_.Alignment) {
    case TextAlignment::Left:
        // The glyph leads from the margin and the caption follows it, the
        // mirror image of the right-aligned layout.
        glyphX = margin + kContentInset;
        break;
    case TextAlignment::Right:
        glyphX = width - (total + margin + kContentInset);
        break;
    default:
        // Example: total 60 on a 100-wide button puts the glyph at 50 - 30 = 20.
        glyphX = cX - total / 2;
        break;
    }
    const long long textX = glyphX + gw + gap;
    const long long glyphY = cY - gh / 2;
    // Example: a 22-high face and a 15-high line give 11 - 8 = 3.
    const long long textY = cY - (extent.cy / 2 + 1);

    if (glyph && Reaches(face_, glyphX + d, glyphY + d, gw, gh))
        Canvas(face_).DrawTransparent(int(glyphX + d), int(glyphY + d), glyph->Picture(),
                                      glyph->TransparentColor());
    if (n > 0 && Reaches(face_, textX + d, textY + d, extent.cx, extent.cy))
        text_.Draw(face_, int(textX + d), int(textY + d), text, colour);
}

int ShadedButtonFace::FitTextLength(int available) {
    const std::u16string& caption = look_.Caption;
    // find gives npos when there is no NUL; min then takes the whole string.
    const int length = int(std::min(caption.find(u'\0'), caption.size()));
    int n = 0;
    while (n < length) {
        int next = n + 1;
        if (next < length && IsHighSurrogate(caption[n]) && IsLowSurrogate(caption[next]))
            ++next;
        // Stops at the 255-unit cap even if more would fit; a pair straddling it is dropped whole.
        if (next > kMaxCaptionLength)
            break;
        // The whole prefix is measured at each step, so the width compared is that of the text as
        // it would be drawn.
        if (text_.Measure(std::u16string_view(caption).substr(0, next)).cx > available)
            break;
        n = next;
    }
    return n;
}

int ShadedButtonFace::FrameFactor() const {
    return ::FrameFactor(look_.Contrast);
}

void ShadedButtonFace::Fill(Color c) {
    FillBitmap(face_, look_.Transparent, c, back_);
}

void ShadedButtonFace::RaisedEdge() {
    switch (look_.Style) {
    case ButtonStyle::Normal:
        Bevel(Edge::Raised, BevelKind::Double);
        break;
    case ButtonStyle::Single:
        Bevel(Edge::Raised, BevelKind::Single);
        break;
    case ButtonStyle::Frame:
        Frame(FrameColor());
        break;
    default:
        break;
    }
}

void ShadedButtonFace::Bevel(Edge edge, BevelKind kind) {
    BevelBitmap(face_, edge, kind, look_.Contrast);
}

void ShadedButtonFace::Frame(Color c) {
    FrameBitmap(face_, c, FrameMode::Given);
}

Color ShadedButtonFace::FrameColor() const {
    const int k = FrameFactor();
    return ScaleColor(look_.FaceColor, k, k, k);
}

Color ShadedButtonFace::EnterText() const {
    // EnterTextColor 0 means the font colour.
    return look_.EnterTextColor != 0 ? look_.EnterTextColor : look_.FontColor;
}

int FrameFactor(ButtonContrast contrast) {
    static constexpr int kFactors[kContrastLevels] = {0, 64, 96, 128, 192};
    return kFactors[ContrastLevel(contrast)];
}

Color TintColor(Color c, int level) {
    // Any level other than 1 takes the stronger row.
    const TintFactors& f = kTint[level == 1 ? 0 : 1];
    const Color rgb = ColorToRGB(c);
    int ch[3] = {Red(rgb), Green(rgb), Blue(rgb)};
    const int m = std::min({ch[0], ch[1], ch[2]});
    for (int& v : ch) {
        // Example, level 1: (240,200,180) has minimum 180 > 128, giving (239,199,163). Black has
        // minimum 0, so each channel becomes 0 + 255 * 64 / 256 = 63.
        if (m > 128)
            v = v == m ? v * f.deepen / 256 : v * 255 / 256;
        else
            v = v + (255 - v) * f.pale / 256;
    }
    return RgbColor(ch[0], ch[1], ch[2]);
}
