// Bitmap routines and the raised panel, every pixel asserted.
//
// Channel rules used for the expected values, for v = 0xE8 (232):
//   light(v) = v + (255 - v) * L / 256, dark(v) = v * D / 256, shadow(v) = v * M / 256
//   Clear  L 255 D   0 M 128: 0xFE 0x00 0x74
//   Normal L 192 D  64 M 160: 0xF9 0x3A 0x91
//   Soft1  L 160 D  96 M 192: 0xF6 0x57 0xAE
//   Soft2  L 128 D 128 M 208: 0xF3 0x74 0xBC
//   Soft3  L  96 D 192 M 216: 0xF0 0xAE 0xC3
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Pictures.h"
#include "gfx/Canvas.h"
#include "gfx/Shading.h"

namespace {

// Every channel is 0xE8, the v of the channel rules at the top, so each expected bevel colour
// listed there applies to all three channels.
constexpr Color kGrey = 0xE8E8E8;
// Blue 0x98, green 0x4E, red 0x00: every channel different.
constexpr Color kBlue = 0x984E00;

// Restores a system colour that a test changes.
class SystemColorScope {
public:
    // The saved value is read through ColorToRGB before SetSystemColor changes it; the destructor
    // writes it back, so a failing assertion cannot leave the colour changed for later tests.
    SystemColorScope(Color sys, Color rgb) : index_(sys & 0xFF), saved_(ColorToRGB(sys)) {
        SetSystemColor(index_, rgb);
    }
    ~SystemColorScope() { SetSystemColor(index_, saved_); }

private:
    int index_;
    Color saved_;
};

// One parameterised bevel case: a w x h picture of one start colour, shaded with the given edge,
// kind and contrast, must match the picture RingPicture builds from expected.
struct BevelCase {
    const char* name;
    int w, h;
    Color start;
    Edge edge;
    BevelKind kind;
    ButtonContrast contrast;
    Rings expected;
};

// The table names edges, kinds and levels bare.
using enum Edge;
using enum BevelKind;
using enum ButtonContrast;

// One row a case, columns aligned.
// clang-format off
const BevelCase kBevelCases[] = {
    {"raised_kind0_normal_100x22", 100, 22, kGrey, Raised, Double, Normal,             {0xF9F9F9, 0x3A3A3A, 0x919191, {}, kGrey}},
    {"raised_kind0_clear",         7,   5,  kGrey, Raised, Double, Clear,              {0xFEFEFE, 0x000000, 0x747474, {}, kGrey}},
    {"raised_kind0_soft1",         7,   5,  kGrey, Raised, Double, Soft1,              {0xF6F6F6, 0x575757, 0xAEAEAE, {}, kGrey}},
    {"raised_kind0_soft2",         7,   5,  kGrey, Raised, Double, Soft2,              {0xF3F3F3, 0x747474, 0xBCBCBC, {}, kGrey}},
    {"raised_kind0_soft3",         7,   5,  kGrey, Raised, Double, Soft3,              {0xF0F0F0, 0xAEAEAE, 0xC3C3C3, {}, kGrey}},
    {"raised_kind0_coloured",      7,   5,  kBlue, Raised, Double, Normal,             {0xE5D2BF, 0x261300, 0x5F3000, {}, kBlue}},
    {"sunken_kind0_normal",        7,   6,  kGrey, Sunken, Double, Normal,             {0x3A3A3A, 0xF9F9F9, {}, 0x919191, kGrey}},
    {"sunken_kind0_clear",         7,   6,  kGrey, Sunken, Double, Clear,              {0x000000, 0xFEFEFE, {}, 0x747474, kGrey}},
    {"raised_kind1",               7,   5,  kGrey, Raised, Single, Normal,             {0xF9F9F9, 0x3A3A3A, {}, {}, kGrey}},
    {"sunken_kind1",               7,   5,  kGrey, Sunken, Single, Normal,             {0x3A3A3A, 0xF9F9F9, {}, {}, kGrey}},
    {"raised_kind2",               7,   5,  kGrey, Raised, Dark,   Normal,             {0x3A3A3A, 0x3A3A3A, {}, {}, kGrey}},
    {"sunken_kind2",               7,   5,  kGrey, Sunken, Dark,   Normal,             {0x3A3A3A, 0x3A3A3A, {}, {}, kGrey}},
    // Levels beyond the table are taken as the nearest one.
    {"contrast_below_is_clear",    7,   5,  kGrey, Raised, Double, ButtonContrast(-3), {0xFEFEFE, 0x000000, 0x747474, {}, kGrey}},
    {"contrast_above_is_soft3",    7,   5,  kGrey, Raised, Double, ButtonContrast(9),  {0xF0F0F0, 0xAEAEAE, 0xC3C3C3, {}, kGrey}},
    // Narrow pictures: the right column and bottom row win over the others.
    {"raised_kind0_3x3",           3,   3,  kGrey, Raised, Double, Normal,             {0xF9F9F9, 0x3A3A3A, 0x919191, {}, kGrey}},
    {"sunken_kind0_3x3",           3,   3,  kGrey, Sunken, Double, Normal,             {0x3A3A3A, 0xF9F9F9, {}, 0x919191, kGrey}},
    {"raised_2x2",                 2,   2,  kGrey, Raised, Double, Normal,             {0xF9F9F9, 0x3A3A3A, {}, {}, kGrey}},
    {"sunken_2x2",                 2,   2,  kGrey, Sunken, Double, Normal,             {0x3A3A3A, 0xF9F9F9, {}, {}, kGrey}},
    {"raised_1x1",                 1,   1,  kGrey, Raised, Double, Normal,             {0xF9F9F9, 0x3A3A3A, {}, {}, kGrey}},
    {"sunken_1x1",                 1,   1,  kGrey, Sunken, Double, Normal,             {0x3A3A3A, 0xF9F9F9, {}, {}, kGrey}},
    {"raised_1x4",                 1,   4,  kGrey, Raised, Double, Normal,             {0xF9F9F9, 0x3A3A3A, {}, {}, kGrey}},
    {"raised_5x1",                 5,   1,  kGrey, Raised, Double, Normal,             {0xF9F9F9, 0x3A3A3A, {}, {}, kGrey}},
};
// clang-format on

class BevelBitmapTest : public ::testing::TestWithParam<BevelCase> {};

// The kBlue row shows each channel is shaded on its own: Normal light gives blue 152 + 103 * 192 /
// 256 = 229 (0xE5), green 78 + 177 * 192 / 256 = 210 (0xD2) and red 255 * 192 / 256 = 191 (0xBF),
// that is 0xE5D2BF.
TEST_P(BevelBitmapTest, ShadesTheRings) {
    const BevelCase& c = GetParam();
    Bitmap b = PlainPicture(c.w, c.h, c.start);
    BevelBitmap(b, c.edge, c.kind, c.contrast);
    EXPECT_TRUE(SamePixels(b, RingPicture(c.w, c.h, c.expected)));
    // The shaded picture must come out in Bit24 format.
    EXPECT_EQ(b.Format(), PixelFormat::Bit24);
}

INSTANTIATE_TEST_SUITE_P(Cases, BevelBitmapTest, ::testing::ValuesIn(kBevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BevelBitmap, SmallestPicturesAsDescribed) {
    // 1 x 1: the single pixel is in the right column.
    Bitmap one = PlainPicture(1, 1, kGrey);
    // Because the right column wins, raised gives the dark colour, 232 * 64 / 256 = 58 (0x3A) per
    // channel, and sunken gives the light one.
    BevelBitmap(one, Edge::Raised, BevelKind::Double, ButtonContrast::Normal);
    EXPECT_EQ(one.Pixel(0, 0), 0x3A3A3A);
    // one is given a fresh grey picture inside the call, so the sunken result does not build on
    // the raised one.
    BevelBitmap(one = PlainPicture(1, 1, kGrey), Edge::Sunken, BevelKind::Double,
                ButtonContrast::Normal);
    EXPECT_EQ(one.Pixel(0, 0), 0xF9F9F9);
    // 2 x 2 raised: only (0, 0) is lightened.
    Bitmap two = PlainPicture(2, 2, kGrey);
    // Every pixel but (0, 0) lies in the right column or bottom row, so each of them takes the
    // dark colour.
    BevelBitmap(two, Edge::Raised, BevelKind::Double, ButtonContrast::Normal);
    EXPECT_EQ(two.Pixel(0, 0), 0xF9F9F9);
    EXPECT_EQ(two.Pixel(1, 0), 0x3A3A3A);
    EXPECT_EQ(two.Pixel(0, 1), 0x3A3A3A);
    EXPECT_EQ(two.Pixel(1, 1), 0x3A3A3A);
}

TEST(BevelBitmap, EmptyPicturesStayEmpty) {
    // A zero width or height must neither fail nor change the size, for both edges.
    for (auto [w, h] : {std::pair{0, 0}, {0, 4}, {4, 0}}) {
        Bitmap b(w, h);
        BevelBitmap(b, Edge::Raised, BevelKind::Double, ButtonContrast::Normal);
        BevelBitmap(b, Edge::Sunken, BevelKind::Double, ButtonContrast::Normal);
        EXPECT_EQ(b.Width(), w);
        EXPECT_EQ(b.Height(), h);
    }
}

struct FrameCase {
    const char* name;
    FrameMode mode;
    Rings expected;
};

// The picture starts as kBlue with pixel (0, 0) equal to it; the colour
// argument is 0x123456.
const FrameCase kFrameCases[] = {
    {"mode0_no_frame", FrameMode::None, Plain(kBlue)},
    {"mode1_corner_times_96", FrameMode::CornerDark, Framed(0x391D00, kBlue)},
    {"mode2_corner_times_128", FrameMode::CornerHalf, Framed(0x4C2700, kBlue)},
    {"mode3_corner_lightened_160", FrameMode::CornerLight, Framed(0xD8BC9F, kBlue)},
    {"mode4_the_colour", FrameMode::Given, Framed(0x123456, kBlue)},
    {"mode_outside_no_frame", FrameMode(7), Plain(kBlue)},
};

class FrameBitmapTest : public ::testing::TestWithParam<FrameCase> {};

// Modes 1 to 3 derive the frame from pixel (0, 0), kBlue: mode 1 gives blue 152 * 96 / 256 = 57
// (0x39) and green 78 * 96 / 256 = 29 (0x1D), and mode 3 lightens by 160 to 0xD8BC9F. Mode 4 uses
// the argument, and mode 7 draws nothing.
TEST_P(FrameBitmapTest, OnePixelFrame) {
    const FrameCase& c = GetParam();
    Bitmap b = PlainPicture(6, 4, kBlue);
    FrameBitmap(b, 0x123456, c.mode);
    EXPECT_TRUE(SamePixels(b, RingPicture(6, 4, c.expected)));
    EXPECT_EQ(b.Format(), PixelFormat::Bit24);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameBitmapTest, ::testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A 2 x 1 picture is all frame, so every pixel must take the clBtnFace colour set in the scope,
// 0x102030.
TEST(FrameBitmap, SystemColourIsResolvedAndTinyPicturesAreCovered) {
    SystemColorScope scope(clBtnFace, 0x102030);
    Bitmap b = PlainPicture(2, 1, kGrey);
    FrameBitmap(b, clBtnFace, FrameMode::Given);
    EXPECT_TRUE(SamePixels(b, PlainPicture(2, 1, 0x102030)));
}

// A 4 x 1 picture whose channels run through 0, 1, 128, 200 and 255.
Bitmap Channels() {
    Bitmap b(4, 1);
    b.SetPixel(0, 0, RgbColor(0, 1, 128));
    b.SetPixel(1, 0, RgbColor(255, 200, 0));
    b.SetPixel(2, 0, RgbColor(1, 128, 255));
    b.SetPixel(3, 0, RgbColor(200, 255, 1));
    return b;
}

// Builds a one-row picture from the colours in order, to state expected results.
Bitmap Row(std::vector<Color> pixels) {
    Bitmap b(int(pixels.size()), 1);
    for (int x = 0; x < int(pixels.size()); ++x)
        b.SetPixel(x, 0, pixels[x]);
    return b;
}

// Each channel becomes v * 255 / 256, which is v - 1 for 1 to 255 and stays 0 for 0, so 1 drops to
// 0 and 255 to 254.
TEST(ScaleBitmap, Factor255LowersEveryNonZeroChannelByOne) {
    Bitmap b = Channels();
    ScaleBitmap(b, 255, 255, 255);
    EXPECT_TRUE(SamePixels(b, Row({RgbColor(0, 0, 127), RgbColor(254, 199, 0),
                                   RgbColor(0, 127, 254), RgbColor(199, 254, 0)})));
    EXPECT_EQ(b.Format(), PixelFormat::Bit24);
}

// Here the first factor acts on red, so grey 0x80 becomes red 0x80, green 0x40, blue 0; ScaleColor
// below takes its factors blue first.
TEST(ScaleBitmap, FactorsGoRedGreenBlue) {
    Bitmap b = PlainPicture(3, 2, 0x808080);
    ScaleBitmap(b, 256, 128, 0);
    EXPECT_TRUE(SamePixels(b, PlainPicture(3, 2, RgbColor(0x80, 0x40, 0x00))));
}

TEST(ScaleBitmap, FactorsOutsideTheRangeWrapInTheChannel) {
    // 200 * 512 / 256 = 400, stored as 400 - 256 = 144; 200 * -256 / 256 =
    // -200, stored as 56.
    Bitmap b = PlainPicture(1, 1, RgbColor(200, 200, 200));
    ScaleBitmap(b, 512, -256, INT_MAX);
    // 200 * INT_MAX / 256 = 1677721599, whose low byte is 0xFF.
    EXPECT_EQ(b.Pixel(0, 0), RgbColor(144, 56, 0xFF));
}

// Lightening by n gives v + (255 - v) * n / 256: 0 leaves each channel as it is and 256 makes each
// one 255.
TEST(LightenBitmap, ZeroChangesNothingAnd256MakesWhite) {
    Bitmap b = Channels();
    LightenBitmap(b, 0);
    EXPECT_TRUE(SamePixels(b, Channels()));
    EXPECT_EQ(b.Format(), PixelFormat::Bit24);
    LightenBitmap(b, 256);
    EXPECT_TRUE(SamePixels(b, PlainPicture(4, 1, 0xFFFFFF)));
}

TEST(LightenBitmap, HalfWay) {
    // 0 + 255 * 128 / 256 = 127; 200 + 55 * 128 / 256 = 227; 255 stays.
    Bitmap b = Row({RgbColor(0, 200, 255)});
    LightenBitmap(b, 128);
    EXPECT_EQ(b.Pixel(0, 0), RgbColor(127, 227, 255));
}

// Factors are over 256: 232 * 64 / 256 = 58 (0x3A) per channel, 256 keeps the colour and 0 clears
// it.
TEST(ScaleColor, Examples) {
    EXPECT_EQ(ScaleColor(kGrey, 64, 64, 64), 0x3A3A3A);
    EXPECT_EQ(ScaleColor(kGrey, 0, 0, 0), 0x000000);
    EXPECT_EQ(ScaleColor(kGrey, 256, 256, 256), kGrey);
    // Blue factor first: blue 0x80 kept, green halved, red gone.
    EXPECT_EQ(ScaleColor(0x808080, 256, 128, 0), 0x804000);
}

// The system colour is looked up before scaling: 0x204060 halved is 0x102030.
TEST(ScaleColor, SystemColourIsResolved) {
    SystemColorScope scope(clBtnFace, 0x204060);
    EXPECT_EQ(ScaleColor(clBtnFace, 128, 128, 128), 0x102030);
}

// With the flag set, b takes source's size, format and pixels whatever it held; the second call
// shows that a Device source stays Device and that -7 acts as the set flag.
TEST(FillBitmap, FromSourceTakesSizeFormatAndPixels) {
    Bitmap source = RingPicture(7, 3, Framed(0x010203, 0x0A0B0C));
    source.SetFormat(PixelFormat::Bit24);
    Bitmap b = PlainPicture(2, 5, kGrey);
    b.SetFormat(PixelFormat::Device);
    FillBitmap(b, true, kBlue, source);
    EXPECT_EQ(b.Format(), PixelFormat::Bit24);
    EXPECT_TRUE(SamePixels(b, source));

    Bitmap other(3, 3);
    source.SetFormat(PixelFormat::Device);
    FillBitmap(other, -7, kBlue, source);
    EXPECT_EQ(other.Format(), PixelFormat::Device);
    EXPECT_TRUE(SamePixels(other, source));
}

// With the flag clear, source is ignored and b keeps its 4 x 2 size, filled with the colour; a
// system colour is resolved at fill time.
TEST(FillBitmap, WithAColourKeepsTheSize) {
    Bitmap source = PlainPicture(7, 3, 0x010203);
    Bitmap b = PlainPicture(4, 2, kGrey);
    FillBitmap(b, false, kBlue, source);
    EXPECT_TRUE(SamePixels(b, PlainPicture(4, 2, kBlue)));

    SystemColorScope scope(clBtnFace, 0x405060);
    FillBitmap(b, false, clBtnFace, source);
    EXPECT_TRUE(SamePixels(b, PlainPicture(4, 2, 0x405060)));
}

// A 10 x 8 picture whose pixel (x, y) is RgbColor(10 x, 10 y, 7).
Bitmap Under() {
    Bitmap b(10, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            b.SetPixel(x, y, RgbColor(10 * x, 10 * y, 7));
    return b;
}

// What a w x h capture at (left, top) of Under() must hold: the picture where
// it reaches, parent elsewhere.
Bitmap ExpectedCapture(int left, int top, int w, int h, Color parent) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Formed in long long so that left + x and top + y stay exact for any int offset.
            const long long ux = (long long)left + x, uy = (long long)top + y;
            const bool inside = ux >= 0 && ux < 10 && uy >= 0 && uy < 8;
            b.SetPixel(x, y, inside ? RgbColor(10 * int(ux), 10 * int(uy), 7) : parent);
        }
    return b;
}

struct CaptureCase {
    const char* name;
    int left, top, w, h;
};

// Cases cover a capture inside, on and beyond each edge, larger than the picture and wholly
// outside; far_away uses offsets near the int limits, so every pixel is the parent colour.
const CaptureCase kCaptureCases[] = {
    {"inside", 3, 2, 4, 3},
    {"whole_picture", 0, 0, 10, 8},
    {"beyond_left_and_bottom", -2, 6, 5, 4},
    {"beyond_right_and_top", 8, -1, 4, 3},
    {"larger_than_the_picture", -1, -1, 12, 10},
    {"wholly_outside", 20, 20, 3, 2},
    {"far_away", INT_MAX - 2, INT_MIN + 1, 3, 2},
};

class CaptureBackgroundTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureBackgroundTest, CopiesThePictureUnderTheControl) {
    const CaptureCase& c = GetParam();
    const Bitmap under = Under();
    // destination starts 1 x 1, so the capture must resize it to w x h, and under must come out
    // unchanged.
    Bitmap destination(1, 1);
    CaptureBackground(c.left, c.top, c.w, c.h, 0x445566, &under, destination);
    EXPECT_TRUE(SamePixels(destination, ExpectedCapture(c.left, c.top, c.w, c.h, 0x445566)));
    EXPECT_TRUE(SamePixels(under, Under()));
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptureBackgroundTest, ::testing::ValuesIn(kCaptureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no picture, the 30 x 30 destination is resized to 5 x 4 and filled with the parent colour.
TEST(CaptureBackground, WithoutAPictureFillsWithTheParentColour) {
    Bitmap destination = PlainPicture(30, 30, kGrey);
    CaptureBackground(3, 2, 5, 4, kBlue, nullptr, destination);
    EXPECT_TRUE(SamePixels(destination, PlainPicture(5, 4, kBlue)));
}

TEST(CaptureBackground, SystemColourIsResolvedAtFillTime) {
    // The scope ends before the check, so the pixels must hold 0x0A1B2C as resolved during the
    // call, not the restored colour.
    Bitmap destination;
    {
        SystemColorScope scope(clBtnFace, 0x0A1B2C);
        CaptureBackground(0, 0, 2, 2, clBtnFace, nullptr, destination);
    }
    EXPECT_TRUE(SamePixels(destination, PlainPicture(2, 2, 0x0A1B2C)));
}

TEST(CaptureBackground, EmptyControlGivesAnEmptyPicture) {
    const Bitmap under = Under();
    Bitmap destination(4, 4);
    // A zero or negative size empties the destination, with a picture or without one.
    CaptureBackground(1, 1, 0, 3, kBlue, &under, destination);
    EXPECT_TRUE(destination.Empty());
    CaptureBackground(1, 1, -5, -5, kBlue, nullptr, destination);
    EXPECT_TRUE(destination.Empty());
}

struct PanelCase {
    const char* name;
    Color fill, light, dark;
};

// light = v + (255 - v) * 160 / 256, dark = v * 96 / 256, per channel.
const PanelCase kPanelCases[] = {
    {"default_form_colour", 0x984E00, 0xD8BC9F, 0x391D00},
    {"white", 0xFFFFFF, 0xFFFFFF, 0x5F5F5F},
    {"black", 0x000000, 0x9F9F9F, 0x000000},
};

class PaintRaisedPanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PaintRaisedPanelTest, LightTopLeftDarkBottomRight) {
    const PanelCase& c = GetParam();
    Bitmap b(100, 120);
    Canvas canvas(b);
    // Rings over the whole 100 x 120 canvas: white's dark edge is 255 * 96 / 256 = 95 (0x5F), and
    // black's light edge is 255 * 160 / 256 = 159 (0x9F).
    PaintRaisedPanel(canvas, 100, 120, c.fill);
    EXPECT_TRUE(SamePixels(b, RingPicture(100, 120, Rings{c.light, c.dark, {}, {}, c.fill})));
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintRaisedPanelTest, ::testing::ValuesIn(kPanelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaintRaisedPanel, NamedPixelsOfTheDefaultColour) {
    Bitmap b(100, 120);
    Canvas canvas(b);
    PaintRaisedPanel(canvas, 100, 120, 0x984E00);
    // The top-right and bottom-left corners are dark, so the dark edges win there; (98, 50) is
    // fill, so the right edge is one pixel wide.
    EXPECT_EQ(b.Pixel(0, 0), 0xD8BC9F);
    EXPECT_EQ(b.Pixel(99, 0), 0x391D00);
    EXPECT_EQ(b.Pixel(0, 119), 0x391D00);
    EXPECT_EQ(b.Pixel(99, 119), 0x391D00);
    EXPECT_EQ(b.Pixel(98, 50), 0x984E00);
    EXPECT_EQ(b.Pixel(50, 60), 0x984E00);
}

TEST(PaintRaisedPanel, SystemColourIsResolved) {
    SystemColorScope scope(clBtnFace, 0xFFFFFF);
    Bitmap b(4, 3);
    Canvas canvas(b);
    // The fill colour is resolved first, so white from the scope gives a white light edge and a
    // 0x5F5F5F dark one.
    PaintRaisedPanel(canvas, 4, 3, clBtnFace);
    EXPECT_TRUE(SamePixels(b, RingPicture(4, 3, Rings{0xFFFFFF, 0x5F5F5F, {}, {}, 0xFFFFFF})));
}

} // namespace
