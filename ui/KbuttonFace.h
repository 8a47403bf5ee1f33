#pragma once
// The owner-drawn button's face, composed on the raster layer: fill, then edge
// or frame, then glyph and caption. Nothing here knows the toolkit; text is
// measured and drawn through ButtonText, which the widget provides.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Bitmap.h"
#include "Color.h"

// Fixed to int, so that a value outside an enumeration, as a stored form
// might hold, is still a value: drawing takes the nearest or default case.
enum TKButtonStyle : int { ysNormal, ysSingle, ysFlat, ysFrame };
// The pointer-over look.
enum TKButtonEnter : int { yeNon, yeNormal, yeSingle, yeShade, yeReverse, yeFrame };
// Strength of edge shading and frame darkening, strongest first.
enum TKButtonContrast : int { kcClear, kcNormal, kcSoft1, kcSoft2, kcSoft3 };
enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };
enum TKButtonState : int { kbNormal, kbDown, kbEnter, kbDisabled };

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
    virtual void Draw(Bitmap& face, int x, int y, std::u16string_view text, TColor color) = 0;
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
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);
    void ResetTransparentColor();

    std::function<void()> OnChange;

private:
    void Changed();

    Bitmap picture_;
    std::optional<TColor> transparent_;
};

// What the face depends on, as a new button has it.
struct TKButtonLook {
    int Width = 100;
    int Height = 22;
    TKButtonStyle Style = ysNormal;
    TKButtonEnter Enter = yeNon;
    TKButtonContrast Contrast = kcNormal;
    TAlignment Alignment = taCenter;
    int Margin = 4;
    int Spacing = 4;
    int Transparent = 0;
    TColor FaceColor = 0xE8E8E8;
    TColor FontColor = clBlack;
    TColor EnterTextColor = 0;
    int EnterShade = 192;
    TColor EnterFaceColor = 0x984E00;
    std::u16string Caption;
    const GlyphBitmap* Glyph = nullptr;
};

// Composes face for one paint. back is the background under the button
// (used wherever Transparent is 1); face keeps its pixels between paints, as
// the disabled face of a transparent button reads the previous one.
class TKButtonFace {
public:
    TKButtonFace(const TKButtonLook& look, const Bitmap& back, Bitmap& face, ButtonText& text);

    // Sizes face to the button and composes it for state.
    void Compose(TKButtonState state);

    void PaintNormalFace();
    void PaintDownFace();
    void PaintEnterFace();
    void PaintDisabledFace();

    // Glyph and caption, both moved d pixels right and down, the caption in
    // colour.
    void DrawContent(int d, TColor colour);
    // How many leading caption characters (UTF-16 code units, up to the first
    // NUL) fit into available pixels: whole characters only, at most 255, and
    // a surrogate pair is never split.
    int FitTextLength(int available);
    // Frame colour factor of the contrast level (0, 64, 96, 128, 192).
    int FrameFactor() const;

private:
    void Fill(TColor c);
    void Bevel(int sunken, int kind);
    void Frame(TColor c);
    TColor FrameColor() const;
    TColor EnterText() const;

    const TKButtonLook& look_;
    const Bitmap& back_;
    Bitmap& face_;
    ButtonText& text_;
};

// Frame colour factor of a contrast level: 0, 64, 96, 128, 192, strongest
// first; values outside the levels are taken as the nearest one.
int FrameFactor(TKButtonContrast contrast);

// A light colour (every channel above 128) made deeper, a darker one paler;
// level 1 or 2 (stronger).
TColor TintColor(TColor c, int level);
