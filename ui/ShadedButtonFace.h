#pragma once
// The owner-drawn button's face, composed on the raster layer: fill, then edge
// or frame, then glyph and caption. Nothing here knows the toolkit; text is
// measured and drawn through ButtonText, which the widget provides.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gfx/Bitmap.h"
#include "gfx/Color.h"
#include "gfx/Shading.h"

// Fixed to int, so that a value outside an enumeration, as a stored form
// might hold, is still a value: drawing takes the nearest or default case.
// ButtonContrast, the strength of the edges, comes with the shading routines.
enum class ButtonStyle : int { Normal, Single, Flat, Frame };
// The pointer-over look.
enum class ButtonHover : int { None, Normal, Single, Shade, Reverse, Frame };
enum class TextAlignment : int { Left, Right, Center };
enum class ButtonState : int { Normal, Down, Hover, Disabled };

// Text in the button's font.
class ButtonText {
public:
    struct Extent {
        int cx = 0;
        int cy = 0;
    };
    virtual ~ButtonText() = default;
    // Advance width and line height of text.
    virtual Extent Measure(std::u16string_view text) = 0;
    // Plain characters (an ampersand is just an ampersand), top left of the
    // line at (x, y), no background.
    virtual void Draw(Bitmap& face, int x, int y, std::u16string_view text, Color color) = 0;
};

// The picture behind the Glyph property. Every change goes through Assign or
// Modify, so the owner hears of it through OnChange.
class GlyphBitmap {
public:
    const Bitmap& Picture() const { return picture_; }
    bool Empty() const { return picture_.Empty(); }
    void Assign(const Bitmap& picture);
    void Modify(const std::function<void(Bitmap&)>& edit);

    // Pixels of this colour are not drawn; unless set, the bottom-left pixel's.
    Color TransparentColor() const;
    void SetTransparentColor(Color color);
    void ResetTransparentColor();

    std::function<void()> OnChange;

private:
    void Changed();

    Bitmap picture_;
    std::optional<Color> transparent_;
};

// What the face depends on, as a new button has it.
struct ShadedButtonLook {
    int Width = 100;
    int Height = 22;
    ButtonStyle Style = ButtonStyle::Normal;
    ButtonHover Enter = ButtonHover::None;
    ButtonContrast Contrast = ButtonContrast::Normal;
    TextAlignment Alignment = TextAlignment::Center;
    int Margin = 4;  // pixels
    int Spacing = 4; // pixels between glyph and caption
    bool Transparent = false;
    Color FaceColor = 0xE8E8E8;
    Color FontColor = clBlack;
    Color EnterTextColor = 0;
    int EnterShade = 192; // 1/256 steps, see ShadedButton::EnterShade
    Color EnterFaceColor = kDefaultFormColor;
    std::u16string Caption;
    const GlyphBitmap* Glyph = nullptr;
};

// Composes face for one paint. back is the background under the button
// (used wherever Transparent is set); face keeps its pixels between paints, as
// the disabled face of a transparent button reads the previous one.
class ShadedButtonFace {
public:
    ShadedButtonFace(const ShadedButtonLook& look, const Bitmap& back, Bitmap& face,
                     ButtonText& text);

    // Sizes face to the button and composes it for state.
    void Compose(ButtonState state);

    void PaintNormalFace();
    void PaintDownFace();
    void PaintEnterFace();
    void PaintDisabledFace();

    // Glyph and caption, both moved d pixels right and down, the caption in
    // colour.
    void DrawContent(int d, Color colour);
    // How many leading caption characters (UTF-16 code units, up to the first
    // NUL) fit into available pixels: whole characters only, at most 255, and
    // a surrogate pair is never split.
    int FitTextLength(int available);
    // Frame colour factor of the contrast level (0, 64, 96, 128, 192).
    int FrameFactor() const;

private:
    void Fill(Color c);
    // The style's edge or frame of a face that is not pressed; a flat
    // button has none.
    void RaisedEdge();
    void Bevel(Edge edge, BevelKind kind);
    void Frame(Color c);
    Color FrameColor() const;
    Color EnterText() const;

    const ShadedButtonLook& look_;
    const Bitmap& back_;
    Bitmap& face_;
    ButtonText& text_;
};

// Frame colour factor of a contrast level: 0, 64, 96, 128, 192, strongest
// first; values outside the levels are taken as the nearest one.
int FrameFactor(ButtonContrast contrast);

// A light colour (every channel above 128) made deeper, a darker one paler;
// level 1 or 2 (stronger).
Color TintColor(Color c, int level);
