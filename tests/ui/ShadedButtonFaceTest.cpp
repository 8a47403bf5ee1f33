// The button's faces on the raster layer, every pixel asserted. Text comes
// from a stand-in font whose characters are solid blocks: 5 pixels wide ('W'
// 9, 'i' 2), lines 13 high, so every position is plain arithmetic.
//
// Colours for FaceColor 0xE8E8E8 (232 per channel):
//   light/dark/shadow by contrast: see ShadingTest.cpp (ButtonContrast::Normal 0xF9, 0x3A, 0x91)
//   frame F = 232 * k / 256 with k = 0, 64, 96, 128, 192: 0x00, 0x3A, 0x57, 0x74, 0xAE
//   TintColor level 1: 232 * 232 / 256 = 0xD2, level 2: 232 * 192 / 256 = 0xAE
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pictures.h"
#include "ui/ShadedButtonFace.h"

namespace {

// The face colour every case uses; the tests compare the plain fill of a face against it.
constexpr Color kGrey = 0xE8E8E8;
// The colour the hover-shade cases start from, named in the comment above kFaceCases as
// EnterFaceColor.
constexpr Color kBlue = 0x984E00;
// Line height returned by BlockText::Measure and used for every painted caption block, so a
// caption at y covers rows y to y + 12.
constexpr int kLine = 13;

// Widths are per UTF-16 unit, so each half of a surrogate pair counts 5 and kSmile is 10 wide.
int CharWidth(char16_t c) {
    switch (c) {
    case u'W':
        return 9;
    case u'i':
        return 2;
    default:
        return 5;
    }
}

// A prefix's width is the sum of its units' widths, so an empty string measures 0 and a cut
// caption's width is plain addition.
int TextWidth(std::u16string_view t) {
    int w = 0;
    for (char16_t c : t)
        w += CharWidth(c);
    return w;
}

// One recorded Draw call, letting tests check where and in what colour a caption went as well as
// the pixels it left.
struct DrawCall {
    int x, y;
    std::u16string text;
    Color colour;
};

class BlockText : public ButtonText {
public:
    Extent Measure(std::u16string_view t) override {
        // Logged in call order; MeasuresOnePrefixPerCharacter compares this list exactly, and
        // FitTextLengthTest checks no entry exceeds 255 units.
        measured.emplace_back(t);
        return {TextWidth(t), kLine};
    }
    void Draw(Bitmap& face, int x, int y, std::u16string_view t, Color colour) override {
        drawn.push_back({x, y, std::u16string(t), colour});
        // Painting the block makes every caption visible to SamePixels, so a wrong position or
        // colour fails the pixel comparison too.
        PaintRect(face, x, y, TextWidth(t), kLine, colour);
    }
    std::vector<std::u16string> measured;
    std::vector<DrawCall> drawn;
};

// A 4 x 3 glyph: green (its bottom-left colour, so transparent) with four
// marked pixels.
constexpr Color kKey = 0x00FF00;
// Every pixel but the four marked ones is kKey, including the bottom-left (0, 2), so the automatic
// transparent colour is green and only the marked pixels show.
Bitmap GlyphPicture() {
    Bitmap g = PlainPicture(4, 3, kKey);
    g.SetPixel(0, 0, 0x1111AA);
    g.SetPixel(3, 0, 0x2222BB);
    g.SetPixel(1, 1, 0x3333CC);
    g.SetPixel(2, 2, 0x4444DD);
    return g;
}

// The glyph's visible pixels at (x, y).
void PaintGlyph(Bitmap& b, int x, int y) {
    // Same offsets and colours as GlyphPicture; the green pixels are left out because a correctly
    // keyed glyph never paints them.
    b.SetPixel(x + 0, y + 0, 0x1111AA);
    b.SetPixel(x + 3, y + 0, 0x2222BB);
    b.SetPixel(x + 1, y + 1, 0x3333CC);
    b.SetPixel(x + 2, y + 2, 0x4444DD);
}

// Bundles one button's inputs and output: face starts empty and is what Compose writes, back is
// the background, and text records the caption calls. Compose builds a fresh ShadedButtonFace each
// time, so one Scene can be composed repeatedly after changing look fields.
struct Scene {
    ShadedButtonLook look;
    GlyphBitmap glyph;
    Bitmap back;
    Bitmap face;
    BlockText text;

    Scene(int w, int h) {
        look.Width = w;
        look.Height = h;
        // This background colour appears in no expected face, so any background showing through an
        // opaque face fails the comparison.
        back = PlainPicture(w, h, 0x445566);
    }
    ShadedButtonFace Face() { return ShadedButtonFace(look, back, face, text); }
    void Compose(ButtonState state) { Face().Compose(state); }
    // The glyph lives in the Scene, so the pointer stored in look.Glyph stays valid for as long as
    // the Scene does.
    void UseGlyph() {
        glyph.Assign(GlyphPicture());
        look.Glyph = &glyph;
    }
};

// One face-only case: state is what Compose is called with, style, enter, contrast and shade fill
// the matching look fields, and expected is handed to RingPicture to build the reference picture
// at w by h (10 by 8 unless given).
struct FaceCase {
    const char* name;
    ButtonState state;
    ButtonStyle style;
    ButtonHover enter;
    ButtonContrast contrast;
    int shade;
    Rings expected;
    int w = 10;
    int h = 8;
};

// FaceColor 0xE8E8E8, EnterFaceColor 0x984E00, font colour black, no caption,
// no glyph.
const FaceCase kFaceCases[] = {
    // Idle.
    {"idle_normal_100x22",
     ButtonState::Normal,
     ButtonStyle::Normal,
     ButtonHover::None,
     ButtonContrast::Normal,
     192,
     {0xF9F9F9, 0x3A3A3A, 0x919191, {}, kGrey},
     100,
     22},
    {"idle_normal_clear",
     ButtonState::Normal,
     ButtonStyle::Normal,
     ButtonHover::None,
     ButtonContrast::Clear,
     192,
     {0xFEFEFE, 0x000000, 0x747474, {}, kGrey}},
    {"idle_normal_soft1",
     ButtonState::Normal,
     ButtonStyle::Normal,
     ButtonHover::None,
     ButtonContrast::Soft1,
     192,
     {0xF6F6F6, 0x575757, 0xAEAEAE, {}, kGrey}},
    {"idle_normal_soft2",
     ButtonState::Normal,
     ButtonStyle::Normal,
     ButtonHover::None,
     ButtonContrast::Soft2,
     192,
     {0xF3F3F3, 0x747474, 0xBCBCBC, {}, kGrey}},
    {"idle_normal_soft3",
     ButtonState::Normal,
     ButtonStyle::Normal,
     ButtonHover::None,
     ButtonContrast::Soft3,
     192,
     {0xF0F0F0, 0xAEAEAE, 0xC3C3C3, {}, kGrey}},
    {"idle_single",
     ButtonState::Normal,
     ButtonStyle::Single,
     ButtonHover::Single,
     ButtonContrast::Normal,
     192,
     {0xF9F9F9, 0x3A3A3A, {}, {}, kGrey}},
    {"idle_flat", ButtonState::Normal, ButtonStyle::Flat, ButtonHover::Single,
     ButtonContrast::Normal, 192, Plain(kGrey)},
    {"idle_frame_normal", ButtonState::Normal, ButtonStyle::Frame, ButtonHover::Frame,
     ButtonContrast::Normal, 192, Framed(0x3A3A3A, kGrey)},
    {"idle_frame_clear", ButtonState::Normal, ButtonStyle::Frame, ButtonHover::Frame,
     ButtonContrast::Clear, 192, Framed(0x000000, kGrey)},
    {"idle_frame_soft1", ButtonState::Normal, ButtonStyle::Frame, ButtonHover::Frame,
     ButtonContrast::Soft1, 192, Framed(0x575757, kGrey)},
    {"idle_frame_soft2", ButtonState::Normal, ButtonStyle::Frame, ButtonHover::Frame,
     ButtonContrast::Soft2, 192, Framed(0x747474, kGrey)},
    {"idle_frame_soft3", ButtonState::Normal, ButtonStyle::Frame, ButtonHover::Frame,
     ButtonContrast::Soft3, 192, Framed(0xAEAEAE, kGrey)},
    // Pressed.
    {"down_normal",
     ButtonState::Down,
     ButtonStyle::Normal,
     ButtonHover::Normal,
     ButtonContrast::Normal,
     192,
     {0x3A3A3A, 0xF9F9F9, {}, 0x919191, kGrey}},
    {"down_normal_soft2",
     ButtonState::Down,
     ButtonStyle::Normal,
     ButtonHover::Normal,
     ButtonContrast::Soft2,
     192,
     {0x747474, 0xF3F3F3, {}, 0xBCBCBC, kGrey}},
    {"down_single",
     ButtonState::Down,
     ButtonStyle::Single,
     ButtonHover::Single,
     ButtonContrast::Normal,
     192,
     {0x3A3A3A, 0xF9F9F9, {}, {}, kGrey}},
    // A flat button shows a sunken edge only while pressed.
    {"down_flat",
     ButtonState::Down,
     ButtonStyle::Flat,
     ButtonHover::Single,
     ButtonContrast::Normal,
     192,
     {0x3A3A3A, 0xF9F9F9, {}, {}, kGrey}},
    {"down_frame", ButtonState::Down, ButtonStyle::Frame, ButtonHover::Frame,
     ButtonContrast::Normal, 192, Framed(0x3A3A3A, 0xAEAEAE)},
    {"down_frame_soft1", ButtonState::Down, ButtonStyle::Frame, ButtonHover::Frame,
     ButtonContrast::Soft1, 192, Framed(0x575757, 0xAEAEAE)},
    // Pointer over it.
    {"enter_non_is_idle",
     ButtonState::Hover,
     ButtonStyle::Normal,
     ButtonHover::None,
     ButtonContrast::Normal,
     192,
     {0xF9F9F9, 0x3A3A3A, 0x919191, {}, kGrey}},
    {"enter_non_frame_is_idle", ButtonState::Hover, ButtonStyle::Frame, ButtonHover::None,
     ButtonContrast::Normal, 192, Framed(0x3A3A3A, kGrey)},
    {"enter_normal_on_flat",
     ButtonState::Hover,
     ButtonStyle::Flat,
     ButtonHover::Normal,
     ButtonContrast::Normal,
     192,
     {0xF9F9F9, 0x3A3A3A, 0x919191, {}, kGrey}},
    {"enter_single_on_frame",
     ButtonState::Hover,
     ButtonStyle::Frame,
     ButtonHover::Single,
     ButtonContrast::Normal,
     192,
     {0xF9F9F9, 0x3A3A3A, {}, {}, kGrey}},
    // White, then the ButtonContrast::Normal edge of 255: 0xFF, 255 * 64 / 256 = 0x3F,
    // 255 * 160 / 256 = 0x9F.
    {"enter_shade_256_whitens_before_the_edge",
     ButtonState::Hover,
     ButtonStyle::Normal,
     ButtonHover::Shade,
     ButtonContrast::Normal,
     256,
     {0xFFFFFF, 0x3F3F3F, 0x9F9F9F, {}, 0xFFFFFF}},
    {"enter_shade_0_is_plain", ButtonState::Hover, ButtonStyle::Flat, ButtonHover::Shade,
     ButtonContrast::Normal, 0, Plain(kBlue)},
    {"enter_shade_minus255_blackens", ButtonState::Hover, ButtonStyle::Flat, ButtonHover::Shade,
     ButtonContrast::Normal, -255, Plain(0x000000)},
    // 0x984E00 lightened by 192/256: red 191, green 78 + 177 * 192 / 256 = 210,
    // blue 152 + 103 * 192 / 256 = 229; frame from FaceColor.
    {"enter_shade_192_frame", ButtonState::Hover, ButtonStyle::Frame, ButtonHover::Shade,
     ButtonContrast::Normal, 192, Framed(0x3A3A3A, 0xE5D2BF)},
    // 0x984E00 times 127/256: green 38 (0x26), blue 75 (0x4B); then the
    // single edge of that: light 0xBF, 0xC8, 0xD2 and dark 0x00, 0x09, 0x12.
    {"enter_shade_minus128_single",
     ButtonState::Hover,
     ButtonStyle::Single,
     ButtonHover::Shade,
     ButtonContrast::Normal,
     -128,
     {0xD2C8BF, 0x120900, {}, {}, 0x4B2600}},
    // Shades beyond -255..256 are taken as the nearest end.
    {"enter_shade_above_256_is_white", ButtonState::Hover, ButtonStyle::Flat, ButtonHover::Shade,
     ButtonContrast::Normal, 1000, Plain(0xFFFFFF)},
    {"enter_shade_below_minus255_is_black", ButtonState::Hover, ButtonStyle::Flat,
     ButtonHover::Shade, ButtonContrast::Normal, -1000, Plain(0x000000)},
    {"enter_reverse_fills_with_the_font_colour", ButtonState::Hover, ButtonStyle::Normal,
     ButtonHover::Reverse, ButtonContrast::Normal, 192, Plain(0x000000)},
    {"enter_frame", ButtonState::Hover, ButtonStyle::Normal, ButtonHover::Frame,
     ButtonContrast::Normal, 192, Framed(0x3A3A3A, 0xD2D2D2)},
    {"enter_frame_soft2", ButtonState::Hover, ButtonStyle::Flat, ButtonHover::Frame,
     ButtonContrast::Soft2, 192, Framed(0x747474, 0xD2D2D2)},
    // Disabled without a caption: the idle face.
    {"disabled_normal",
     ButtonState::Disabled,
     ButtonStyle::Normal,
     ButtonHover::Normal,
     ButtonContrast::Normal,
     192,
     {0xF9F9F9, 0x3A3A3A, 0x919191, {}, kGrey}},
    {"disabled_frame", ButtonState::Disabled, ButtonStyle::Frame, ButtonHover::Frame,
     ButtonContrast::Normal, 192, Framed(0x3A3A3A, kGrey)},
};

// Parameterised over kFaceCases; the instantiation names each test after the case's name field.
class FaceTest : public ::testing::TestWithParam<FaceCase> {};

// No caption and no glyph are set, so the face is the whole result: every pixel is compared and no
// text may be drawn.
TEST_P(FaceTest, EveryPixel) {
    const FaceCase& c = GetParam();
    Scene s(c.w, c.h);
    s.look.Style = c.style;
    s.look.Enter = c.enter;
    s.look.Contrast = c.contrast;
    s.look.EnterShade = c.shade;
    s.Compose(c.state);
    EXPECT_TRUE(SamePixels(s.face, RingPicture(c.w, c.h, c.expected)));
    EXPECT_TRUE(s.text.drawn.empty());
}

// The name generator uses the case name as the test suffix, so each name must be unique and a
// valid test identifier.
INSTANTIATE_TEST_SUITE_P(Cases, FaceTest, ::testing::ValuesIn(kFaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The face starts 3 by 9 in another colour; the check proves Compose resizes it to the look's 6 by
// 4 and overwrites every pixel with the flat fill.
TEST(Face, TakesTheButtonSizeKeepingOldPixels) {
    Scene s(6, 4);
    s.face = PlainPicture(3, 9, 0x010203);
    s.look.Style = ButtonStyle::Flat;
    s.Compose(ButtonState::Normal);
    EXPECT_TRUE(SamePixels(s.face, PlainPicture(6, 4, kGrey)));
}

// Every background pixel differs, so an offset or partly copied background would fail the pixel
// comparison, not just a wrong colour.
TEST(Face, TransparentFillsShowTheBackground) {
    Scene s(8, 6);
    // A background with a different colour in every pixel.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            s.back.SetPixel(x, y, RgbColor(20 * x, 30 * y, 99));
    // Transparent is an int field here; 1 turns it on.
    s.look.Transparent = 1;
    s.look.Style = ButtonStyle::Flat;
    s.Compose(ButtonState::Normal);
    EXPECT_TRUE(SamePixels(s.face, s.back));

    // The frame goes over the background, which also replaces the tint.
    s.look.Style = ButtonStyle::Frame;
    // Expected picture: the background with a one-pixel border in the Normal-contrast frame
    // colour. Both Down and Hover must produce it, where an opaque frame button would fill with
    // 0xAEAEAE or the tint.
    Bitmap expected = s.back;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            if (x == 0 || y == 0 || x == 7 || y == 5)
                expected.SetPixel(x, y, 0x3A3A3A);
    s.Compose(ButtonState::Down);
    EXPECT_TRUE(SamePixels(s.face, expected));
    s.Compose(ButtonState::Hover);
    EXPECT_TRUE(SamePixels(s.face, expected));
}

// Reverse on a transparent button keeps the background as the fill but still swaps the caption to
// the face colour, at the centred position (15, 4).
TEST(Face, ReverseShowsTheBackgroundWhenTransparent) {
    Scene s(50, 22);
    s.back = PlainPicture(50, 22, 0x0A0B0C);
    s.look.Transparent = 1;
    s.look.Enter = ButtonHover::Reverse;
    s.look.Caption = u"abcd";
    s.Compose(ButtonState::Hover);
    Bitmap expected = PlainPicture(50, 22, 0x0A0B0C);
    PaintRect(expected, 15, 4, 20, kLine, kGrey);
    EXPECT_TRUE(SamePixels(s.face, expected));
}

// Caption "abcd" measures 20 x 13 in the stand-in font: on a 50 x 22
// button it goes to (25 - 10, 11 - (6 + 1)) = (15, 4).
TEST(Content, CentredCaptionOfTheWorkedExample) {
    // Flat style leaves nothing but fill and caption, and the font colour is left at its default,
    // which the draw colour check shows is clBlack.
    Scene s(50, 22);
    s.look.Style = ButtonStyle::Flat;
    s.look.Caption = u"abcd";
    s.Compose(ButtonState::Normal);
    ASSERT_EQ(s.text.drawn.size(), 1u);
    EXPECT_EQ(s.text.drawn[0].x, 15);
    EXPECT_EQ(s.text.drawn[0].y, 4);
    EXPECT_EQ(s.text.drawn[0].text, u"abcd");
    EXPECT_EQ(s.text.drawn[0].colour, clBlack);
    Bitmap expected = PlainPicture(50, 22, kGrey);
    PaintRect(expected, 15, 4, 20, kLine, clBlack);
    EXPECT_TRUE(SamePixels(s.face, expected));
}

// One placement case for a 22-high flat button: n is how many UTF-16 units of the caption get
// drawn, textX the caption's x and glyphX the glyph's x; glyphX is 0 when there is no glyph, and
// textX is 0 when nothing is drawn.
struct PlacementCase {
    const char* name;
    TextAlignment alignment;
    bool glyph;
    int width;
    std::u16string caption;
    // Expected: characters drawn, caption x, glyph x (when there is one).
    int n;
    int textX;
    int glyphX;
};

// Height 22: caption y = 11 - 7 = 4, glyph y = 11 - 3 / 2 = 10. Margin 4,
// Spacing 4, glyph 4 wide. Available width: centred W - (GW + gap + 4), at a
// side W - (GW + gap + Margin + 4).
const PlacementCase kPlacementCases[] = {
    // total 10: x = 30 - 5.
    {"centre", TextAlignment::Center, false, 60, u"ab", 2, 25, 0},
    // total 4 + 4 + 10 = 18: glyph at 30 - 9, caption at 21 + 8.
    {"centre_glyph", TextAlignment::Center, true, 60, u"ab", 2, 29, 21},
    // x = 60 - (10 + 4 + 2).
    {"right", TextAlignment::Right, false, 60, u"ab", 2, 44, 0},
    // glyph at 60 - (18 + 4 + 2) = 36, caption at 36 + 8.
    {"right_glyph", TextAlignment::Right, true, 60, u"ab", 2, 44, 36},
    // x = Margin + 2.
    {"left", TextAlignment::Left, false, 60, u"ab", 2, 6, 0},
    // The glyph leads from Margin + 2 and the caption follows at Spacing.
    {"left_glyph", TextAlignment::Left, true, 60, u"ab", 2, 14, 6},
    // Available 30 - 4 = 26: five characters (25) fit, six (30) do not;
    // centring uses the cut width: 15 - 25 / 2 = 3.
    {"centre_cut", TextAlignment::Center, false, 30, u"abcdefg", 5, 3, 0},
    // Available 40 - 12 = 28: five fit; total 4 + 4 + 25 = 33, glyph at
    // 20 - 16 = 4, caption at 12.
    {"centre_glyph_cut", TextAlignment::Center, true, 40, u"abcdefg", 5, 12, 4},
    // Available 30 - 8 = 22: four fit; x = 30 - (20 + 4 + 2) = 4.
    {"right_cut", TextAlignment::Right, false, 30, u"abcdefg", 4, 4, 0},
    // Available 40 - 16 = 24: four fit; glyph at 40 - (4 + 4 + 20 + 4 + 2) = 6.
    {"right_glyph_cut", TextAlignment::Right, true, 40, u"abcdefg", 4, 14, 6},
    // Available 30 - 8 = 22: four fit.
    {"left_cut", TextAlignment::Left, false, 30, u"abcdefg", 4, 6, 0},
    // Available 40 - 16 = 24: four fit.
    {"left_glyph_cut", TextAlignment::Left, true, 40, u"abcdefg", 4, 14, 6},
    // 'W' is 9 wide; available 20 - 12 = 8: nothing fits and the glyph is
    // placed alone, total 4: x = 10 - 2.
    {"first_character_too_wide_glyph_alone", TextAlignment::Center, true, 20, u"W", 0, 0, 8},
    {"first_character_too_wide", TextAlignment::Center, false, 12, u"W", 0, 0, 0},
    {"right_glyph_alone", TextAlignment::Right, true, 30, u"", 0, 0, 20},
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// Flat style, Normal state and a fixed height of 22 keep the fill plain and both y positions
// constant, so only the x positions and the cut length vary between cases.
TEST_P(PlacementTest, GlyphAndCaption) {
    const PlacementCase& c = GetParam();
    Scene s(c.width, 22);
    s.look.Style = ButtonStyle::Flat;
    s.look.Alignment = c.alignment;
    s.look.Caption = c.caption;
    if (c.glyph)
        s.UseGlyph();
    s.Compose(ButtonState::Normal);

    Bitmap expected = PlainPicture(c.width, 22, kGrey);
    // Painted before the caption, the order these pictures are built in; with Spacing 4 the two
    // never overlap in these cases.
    if (c.glyph)
        PaintGlyph(expected, c.glyphX, 10);
    // n of 0 means no Draw call at all, even for a non-empty caption whose first character is too
    // wide.
    if (c.n > 0) {
        ASSERT_EQ(s.text.drawn.size(), 1u);
        // The drawn text must be exactly the first n units, confirming the cut comes from the
        // fitting rule and not from clipping.
        EXPECT_EQ(s.text.drawn[0].text, c.caption.substr(0, c.n));
        EXPECT_EQ(s.text.drawn[0].x, c.textX);
        EXPECT_EQ(s.text.drawn[0].y, 4);
        PaintRect(expected, c.textX, 4, TextWidth(c.caption.substr(0, c.n)), kLine, clBlack);
    } else {
        EXPECT_TRUE(s.text.drawn.empty());
    }
    EXPECT_TRUE(SamePixels(s.face, expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One pressed case: rings is the expected edge and fill, and d is how far glyph and caption move
// right and down while pressed.
struct PressedCase {
    const char* name;
    ButtonStyle style;
    Rings rings;
    int d;
};

// Glyph and "abcd" on 50 x 22: total 4 + 4 + 20 = 28, glyph at (25 - 14, 10)
// = (11, 10), caption at (19, 4); an edged button moves both by d.
const PressedCase kPressedCases[] = {
    {"normal", ButtonStyle::Normal, {0x3A3A3A, 0xF9F9F9, {}, 0x919191, kGrey}, 1},
    {"single", ButtonStyle::Single, {0x3A3A3A, 0xF9F9F9, {}, {}, kGrey}, 1},
    {"flat", ButtonStyle::Flat, {0x3A3A3A, 0xF9F9F9, {}, {}, kGrey}, 1},
    {"frame", ButtonStyle::Frame, Framed(0x3A3A3A, 0xAEAEAE), 0},
};

class PressedTest : public ::testing::TestWithParam<PressedCase> {};

// Caption and glyph are both present so the press offset is checked on each; the frame style
// neither moves them (d 0) nor keeps the idle fill, using 0xAEAEAE instead.
TEST_P(PressedTest, EdgeAndContent) {
    const PressedCase& c = GetParam();
    Scene s(50, 22);
    s.look.Style = c.style;
    s.look.Caption = u"abcd";
    s.UseGlyph();
    s.Compose(ButtonState::Down);
    Bitmap expected = RingPicture(50, 22, c.rings);
    // The unpressed positions come from the worked numbers in the comment above kPressedCases,
    // plus d.
    PaintGlyph(expected, 11 + c.d, 10 + c.d);
    PaintRect(expected, 19 + c.d, 4 + c.d, 20, kLine, clBlack);
    EXPECT_TRUE(SamePixels(s.face, expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, PressedTest, ::testing::ValuesIn(kPressedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter Single on a flat button is used so that hovering changes only the caption colour being
// checked.
TEST(Content, PointerOverCaptionColour) {
    Scene s(50, 22);
    s.look.Style = ButtonStyle::Flat;
    s.look.Enter = ButtonHover::Single;
    s.look.Caption = u"abcd";
    s.look.FontColor = 0x000080;
    s.Compose(ButtonState::Hover);
    ASSERT_EQ(s.text.drawn.size(), 1u);
    EXPECT_EQ(s.text.drawn[0].colour, 0x000080); // EnterTextColor 0: the font colour

    // Composing again appends to drawn, so back() is the call from the latest Compose.
    s.look.EnterTextColor = 0x00A000;
    s.Compose(ButtonState::Hover);
    EXPECT_EQ(s.text.drawn.back().colour, 0x00A000);

    // ButtonHover::None draws the idle face, caption in the font colour.
    s.look.Enter = ButtonHover::None;
    // With ButtonHover::None the hover state ignores EnterTextColor even though it is still set.
    s.Compose(ButtonState::Hover);
    EXPECT_EQ(s.text.drawn.back().colour, 0x000080);
}

// Style is left at its default; Reverse still gives a plain fill in the font colour with no edge,
// and the caption in the face colour at the centred (15, 4).
TEST(Content, ReverseSwapsFillAndCaptionColours) {
    Scene s(50, 22);
    s.look.Enter = ButtonHover::Reverse;
    s.look.Caption = u"abcd";
    s.look.FontColor = 0x000080;
    s.Compose(ButtonState::Hover);
    Bitmap expected = PlainPicture(50, 22, 0x000080);
    PaintRect(expected, 15, 4, 20, kLine, kGrey);
    EXPECT_TRUE(SamePixels(s.face, expected));
}

// The idle face, then the caption in a light colour one pixel right and
// down, then in a dark colour in place.
Bitmap Engraved(Bitmap idle, int x, int y, int w, Color light, Color dark) {
    PaintRect(idle, x + 1, y + 1, w, kLine, light);
    PaintRect(idle, x, y, w, kLine, dark);
    return idle;
}

// Disabled makes three Draw calls: font colour, then light offset, then dark in place. The first
// leaves no pixel in the result because the final dark call covers exactly the same rectangle.
TEST(Disabled, EngravedCaptionFromTheFaceColour) {
    Scene s(50, 22);
    s.look.Caption = u"abcd";
    s.Compose(ButtonState::Disabled);
    // 0xE8: light 232 + 23 / 2 = 0xF3, dark 232 / 2 = 0x74.
    const Bitmap idle = RingPicture(50, 22, Rings{0xF9F9F9, 0x3A3A3A, 0x919191, {}, kGrey});
    EXPECT_TRUE(SamePixels(s.face, Engraved(idle, 15, 4, 20, 0xF3F3F3, 0x747474)));
    // Exactly three calls, in this order; the colour checks below depend on it.
    ASSERT_EQ(s.text.drawn.size(), 3u);
    EXPECT_EQ(s.text.drawn[0].colour, clBlack);
    EXPECT_EQ(s.text.drawn[1].colour, 0xF3F3F3);
    EXPECT_EQ(s.text.drawn[2].colour, 0x747474);
}

// Without a caption the glyph is placed alone and drawn twice, first one pixel right and down,
// then in place, so the in-place copy wins where they overlap.
TEST(Disabled, GlyphIsDrawnAtBothPlaces) {
    Scene s(50, 22);
    s.look.Style = ButtonStyle::Flat;
    s.UseGlyph();
    s.Compose(ButtonState::Disabled);
    // Glyph alone: x = 25 - 2, y = 10.
    Bitmap expected = PlainPicture(50, 22, kGrey);
    PaintGlyph(expected, 24, 11);
    PaintGlyph(expected, 23, 10);
    EXPECT_TRUE(SamePixels(s.face, expected));
}

// With a transparent face the engraving colours come from the face pixel at (2, 2) as it was
// before this Compose, here 0x204080, while the result's fill is the background. Colour values
// keep red in the low byte, which is why 0x204080 reads as red 0x80.
TEST(Disabled, TransparentButtonTakesItsColoursFromThePreviousFace) {
    Scene s(50, 22);
    s.look.Style = ButtonStyle::Flat;
    s.look.Transparent = 1;
    s.look.Caption = u"abcd";
    s.back = PlainPicture(50, 22, 0x0A0B0C);
    s.face = PlainPicture(50, 22, kGrey);
    // The single pixel that differs from kGrey; the expected colours follow from it alone.
    s.face.SetPixel(2, 2, 0x204080);
    s.Compose(ButtonState::Disabled);
    // Red 0x80: light 128 + 127 / 2 = 0xBF, dark 0x40; green 0x40: 0x9F,
    // 0x20; blue 0x20: 32 + 223 / 2 = 0x8F, 0x10.
    EXPECT_TRUE(SamePixels(
        s.face, Engraved(PlainPicture(50, 22, 0x0A0B0C), 15, 4, 20, 0x8F9FBF, 0x102040)));
}

// A 2 by 2 button leaves no room for any caption, and the empty starting face has no pixel at (2,
// 2); the result must be just the background with no Draw call.
TEST(Disabled, TransparentButtonWithATinyFaceFallsBackToTheFaceColour) {
    Scene s(2, 2);
    s.look.Style = ButtonStyle::Flat;
    s.look.Transparent = 1;
    s.look.Caption = u"a";
    s.Compose(ButtonState::Disabled);
    EXPECT_TRUE(s.text.drawn.empty()); // no room for text; nothing read outside
    EXPECT_TRUE(SamePixels(s.face, s.back));
}

// clBtnFace is a system colour; its value is saved and put back right after Compose so later tests
// see the original setting even if the checks fail.
TEST(Disabled, SystemColourFaceIsResolvedFirst) {
    const Color saved = ColorToRGB(clBtnFace);
    SetSystemColor(clBtnFace & 0xFF, 0x808080);
    Scene s(50, 22);
    s.look.Style = ButtonStyle::Flat;
    // The engraving colours below come from 0x808080, proving the system colour is turned into RGB
    // before being split into channels.
    s.look.FaceColor = clBtnFace;
    s.look.Caption = u"abcd";
    s.Compose(ButtonState::Disabled);
    SetSystemColor(clBtnFace & 0xFF, saved);
    // 0x80: light 128 + 63 = 0xBF, dark 0x40.
    EXPECT_TRUE(SamePixels(
        s.face, Engraved(PlainPicture(50, 22, 0x808080), 15, 4, 20, 0xBFBFBF, 0x404040)));
}

// Each of Assign, SetTransparentColor, ResetTransparentColor and Modify fires OnChange once, hence
// 4. After the reset the colour again follows the bottom-left pixel, so changing that pixel
// through Modify changes it too.
TEST(Glyph, TransparentColourBottomLeftUnlessSet) {
    GlyphBitmap g;
    int changes = 0;
    g.OnChange = [&] { ++changes; };
    g.Assign(GlyphPicture());
    EXPECT_EQ(g.TransparentColor(), kKey);
    g.SetTransparentColor(0x1111AA);
    EXPECT_EQ(g.TransparentColor(), 0x1111AA);
    g.ResetTransparentColor();
    EXPECT_EQ(g.TransparentColor(), kKey);
    g.Modify([](Bitmap& b) { b.SetPixel(0, 2, 0x123456); });
    EXPECT_EQ(g.TransparentColor(), 0x123456);
    EXPECT_EQ(changes, 4);
}

// An explicit transparent colour replaces the bottom-left rule: the 0x1111AA pixel is hidden and
// all the green pixels now show.
TEST(Glyph, ExplicitTransparentColourIsHonoured) {
    Scene s(20, 22);
    s.look.Style = ButtonStyle::Flat;
    s.UseGlyph();
    s.glyph.SetTransparentColor(0x1111AA);
    s.Compose(ButtonState::Normal);
    // Everything but (0, 0) of the glyph is drawn, green included: x = 10 - 2.
    Bitmap expected = PlainPicture(20, 22, kGrey);
    // Built as green block, then the marked pixels, then (0, 0) put back to the fill, matching the
    // hidden 0x1111AA pixel.
    PaintRect(expected, 8, 10, 4, 3, kKey);
    PaintGlyph(expected, 8, 10);
    expected.SetPixel(8, 10, kGrey);
    EXPECT_TRUE(SamePixels(s.face, expected));
}

// One FitTextLength case: the caption, the width allowed, and the expected count in UTF-16 units.
struct FitCase {
    const char* name;
    std::u16string caption;
    int available;
    int expected;
};

// Written with an escape so the test stays plain ASCII; it occupies two char16_t units.
const std::u16string kSmile = u"\U0001F600"; // a surrogate pair, 5 + 5 wide

// Rules pinned here: a NUL ends the caption, zero or negative room fits nothing, a surrogate pair
// fits whole or not at all, and the count never exceeds 255 units, with a pair that would straddle
// 255 left out (254 + 2 > 255).
const FitCase kFitCases[] = {
    {"empty", u"", 100, 0},
    {"all_fit", u"abc", 15, 3},
    {"cut_at_a_character", u"abc", 14, 2},
    {"first_too_wide", u"abc", 4, 0},
    {"wide_first_too_wide", u"W", 8, 0},
    {"wide_first_fits", u"W", 9, 1},
    {"negative_room", u"a", -3, 0},
    {"stops_at_nul", std::u16string(u"ab\0cd", 5), 100, 2},
    {"leading_nul", std::u16string(u"\0ab", 3), 100, 0},
    {"pair_not_split", u"a" + kSmile + u"b", 14, 1},
    {"pair_whole", u"a" + kSmile + u"b", 15, 3},
    {"pair_then_more", u"a" + kSmile + u"b", 20, 4},
    {"at_most_255", std::u16string(300, u'i'), 100000, 255},
    {"exactly_255", std::u16string(255, u'i'), 100000, 255},
    {"pair_across_255_left_out", std::u16string(254, u'i') + kSmile, 100000, 254},
};

class FitTextLengthTest : public ::testing::TestWithParam<FitCase> {};

// Besides the count, no string handed to Measure may be longer than 255 units, even for the
// 300-unit caption.
TEST_P(FitTextLengthTest, WholeCharactersThatFit) {
    const FitCase& c = GetParam();
    Scene s(100, 22);
    s.look.Caption = c.caption;
    EXPECT_EQ(s.Face().FitTextLength(c.available), c.expected);
    for (const std::u16string& m : s.text.measured)
        EXPECT_LE(m.size(), 255u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitTextLengthTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Room is ample, so all 6 units fit, but measuring takes five steps: one per character, with the
// pair measured as a single step rather than split.
TEST(FitTextLength, MeasuresOnePrefixPerCharacter) {
    Scene s(100, 22);
    s.look.Caption = u"ab" + kSmile + u"cd";
    EXPECT_EQ(s.Face().FitTextLength(1000), 6);
    EXPECT_EQ(s.text.measured,
              (std::vector<std::u16string>{u"a", u"ab", u"ab" + kSmile, u"ab" + kSmile + u"c",
                                           u"ab" + kSmile + u"cd"}));
}

// 255 'i' characters are 510 wide; centred on a 2000-wide button that puts x at 1000 - 255 = 745.
TEST(Content, LongCaptionDrawsAtMost255Characters) {
    Scene s(2000, 22);
    s.look.Style = ButtonStyle::Flat;
    s.look.Caption = std::u16string(300, u'i');
    s.Compose(ButtonState::Normal);
    ASSERT_EQ(s.text.drawn.size(), 1u);
    EXPECT_EQ(s.text.drawn[0].text, std::u16string(255, u'i'));
    EXPECT_EQ(s.text.drawn[0].x, 1000 - 255); // 255 * 2 / 2
}

// Extreme margins and spacing in every alignment and in both Normal and Down; the test passes as
// long as each Compose returns and the face keeps the button's width.
TEST(Content, HugeMarginAndSpacingDoNotOverflow) {
    Scene s(50, 22);
    s.look.Style = ButtonStyle::Flat;
    s.look.Caption = u"abcd";
    s.look.Margin = INT_MAX;
    s.look.Spacing = INT_MAX;
    s.UseGlyph();
    for (TextAlignment a : {TextAlignment::Left, TextAlignment::Right, TextAlignment::Center}) {
        s.look.Alignment = a;
        s.Compose(ButtonState::Normal);
    }
    s.look.Margin = INT_MIN;
    s.look.Spacing = INT_MIN;
    for (TextAlignment a : {TextAlignment::Left, TextAlignment::Right, TextAlignment::Center}) {
        s.look.Alignment = a;
        s.Compose(ButtonState::Down);
    }
    EXPECT_EQ(s.face.Width(), 50);
}

struct FactorCase {
    ButtonContrast contrast;
    int factor;
};

// Out-of-range contrasts take the nearest end: -1 gives Clear's 0 and 8 gives Soft3's 192. The
// free function and the member, which reads look.Contrast, must agree.
TEST(FrameFactor, ByContrast) {
    const FactorCase cases[] = {{ButtonContrast::Clear, 0},   {ButtonContrast::Normal, 64},
                                {ButtonContrast::Soft1, 96},  {ButtonContrast::Soft2, 128},
                                {ButtonContrast::Soft3, 192}, {ButtonContrast(-1), 0},
                                {ButtonContrast(8), 192}};
    for (const FactorCase& c : cases) {
        EXPECT_EQ(FrameFactor(c.contrast), c.factor) << int(c.contrast);
        Scene s(10, 10);
        s.look.Contrast = c.contrast;
        EXPECT_EQ(s.Face().FrameFactor(), c.factor) << int(c.contrast);
    }
}

struct TintCase {
    Color colour;
    int level;
    Color expected;
};

// Each case tints one colour at level 1 or 2; the 0x808080 and 0x818181 pair pins the point where
// a channel stops being lightened and starts being darkened.
TEST(TintColor, Examples) {
    const TintCase cases[] = {
        {0xE8E8E8, 1, 0xD2D2D2},
        {0xE8E8E8, 2, 0xAEAEAE},
        {0x984E00, 1, 0xB17A3F},
        {0x984E00, 2, 0xCBA67F},
        {0xD8E9EC, 1, 0xC3E8EB},
        {0xD8E9EC, 2, 0xA2E8EB},
        // 128 is not light: 128 + 127 * 64 / 256 = 0x9F.
        {0x808080, 1, 0x9F9F9F},
        // 129 is: 129 * 232 / 256 = 0x74.
        {0x818181, 1, 0x747474},
        {0x000000, 2, 0x7F7F7F},
    };
    for (const TintCase& c : cases)
        EXPECT_EQ(TintColor(c.colour, c.level), c.expected)
            << std::hex << c.colour << " level " << c.level;
}

// Resolving happens before tinting: with clBtnFace set to kGrey's value the result matches the
// plain kGrey level-1 tint, 0xD2D2D2. The setting is restored before the check.
TEST(TintColor, SystemColourIsResolved) {
    const Color saved = ColorToRGB(clBtnFace);
    SetSystemColor(clBtnFace & 0xFF, 0xE8E8E8);
    const Color tinted = TintColor(clBtnFace, 1);
    SetSystemColor(clBtnFace & 0xFF, saved);
    EXPECT_EQ(tinted, 0xD2D2D2);
}

} // namespace
