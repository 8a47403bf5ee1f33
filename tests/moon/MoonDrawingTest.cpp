#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "gfx/Bitmap.h"
#include "gfx/Canvas.h"
#include "moon/MoonDrawing.h"

namespace {

// ---- Drawing age for small pictures ----

struct AdjustCase {
    double age;
    int r;
    double expected;
};

class AdjustAgeForRadiusTest : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(AdjustAgeForRadiusTest, SubstitutesTheFloorAgeOnSmallPictures) {
    const AdjustCase& c = GetParam();
    EXPECT_EQ(AdjustAgeForRadius(c.age, c.r), c.expected);
}

INSTANTIATE_TEST_SUITE_P(MoonAge, AdjustAgeForRadiusTest,
                         ::testing::Values(AdjustCase{2.0, 8, 2.7}, AdjustCase{2.0, 16, 2.0},
                                           AdjustCase{27.0, 8, 25.9}, AdjustCase{28.2, 8, 28.2},
                                           AdjustCase{1.0, 8, 1.0}, AdjustCase{2.0, 24, 2.0},
                                           // The other radii and the exclusive bounds.
                                           AdjustCase{1.5, 12, 2.0}, AdjustCase{1.7, 16, 1.8},
                                           AdjustCase{1.5, 20, 1.6}, AdjustCase{26.7, 12, 26.6},
                                           AdjustCase{27.0, 16, 26.9}, AdjustCase{28.0, 20, 27.1},
                                           AdjustCase{26.0, 8, 25.9}, AdjustCase{1.01, 8, 2.7},
                                           AdjustCase{2.7, 8, 2.7}, AdjustCase{25.9, 8, 25.9},
                                           AdjustCase{28.01, 8, 28.01}, AdjustCase{0.5, 8, 0.5},
                                           AdjustCase{15.0, 8, 15.0}, AdjustCase{27.0, 24, 27.0},
                                           AdjustCase{2.0, 0, 2.0}, AdjustCase{2.0, -8, 2.0}));

// ---- Phase drawing ----

constexpr Color kBackground = 0x00FF00;
constexpr Color kLit = 0xFFFFFF;
constexpr Color kShadow = 0x404040;

// One character per pixel, rows ended by '\n': '.' background, 'o' lit,
// '#' shadow, '?' anything else.
std::string Picture(const Bitmap& b) {
    std::string s;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const Color c = b.Pixel(x, y);
            s += c == kBackground ? '.' : c == kLit ? 'o' : c == kShadow ? '#' : '?';
        }
        s += '\n';
    }
    return s;
}

Bitmap DrawnMoon(double age, int r, int size, Color& pen) {
    Bitmap b(size, size);
    Canvas canvas(b);
    canvas.FillRect(0, 0, size, size, kBackground);
    canvas.SetPenColor(clBlack);
    DrawMoon(canvas, age, r, kLit, kShadow);
    pen = canvas.PenColor();
    return b;
}

// r = 8, centre (9, 9). Half-widths X for i = -8 .. 0 (rows 1..9 and 17..9):
// 0, 4, 5, 6, 7, 7, 8, 8, 8.

// Age 7.38: W = 0 everywhere; lit cx .. cx+X-1, dark cx-X .. cx-1.
const char* const kFirstQuarter = "..................\n"
                                  "..................\n"
                                  ".....####oooo.....\n"
                                  "....#####ooooo....\n"
                                  "...######oooooo...\n"
                                  "..#######ooooooo..\n"
                                  "..#######ooooooo..\n"
                                  ".########oooooooo.\n"
                                  ".########oooooooo.\n"
                                  ".########oooooooo.\n"
                                  ".########oooooooo.\n"
                                  ".########oooooooo.\n"
                                  "..#######ooooooo..\n"
                                  "..#######ooooooo..\n"
                                  "...######oooooo...\n"
                                  "....#####ooooo....\n"
                                  ".....####oooo.....\n"
                                  "..................\n";

// Age 4.0: W = 0, 3, 3, 4, 5, 5, 5, 5, 5; lit cx+W .. cx+X-1.
const char* const kWaxingCrescent = "..................\n"
                                    "..................\n"
                                    ".....#######o.....\n"
                                    "....########oo....\n"
                                    "...##########oo...\n"
                                    "..############oo..\n"
                                    "..############oo..\n"
                                    ".#############ooo.\n"
                                    ".#############ooo.\n"
                                    ".#############ooo.\n"
                                    ".#############ooo.\n"
                                    ".#############ooo.\n"
                                    "..############oo..\n"
                                    "..############oo..\n"
                                    "...##########oo...\n"
                                    "....########oo....\n"
                                    ".....#######o.....\n"
                                    "..................\n";

// Age 20.0: W = 0, -2, -2, -3, -3, -3, -3, -4, -4; lit cx-X .. cx-W-2, dark
// cx-W-1 .. cx+X-1; rows 1 and 17 get the single dark pixel at column 8.
const char* const kWaningGibbous = "..................\n"
                                   "........#.........\n"
                                   ".....ooooo###.....\n"
                                   "....oooooo####....\n"
                                   "...oooooooo####...\n"
                                   "..ooooooooo#####..\n"
                                   "..ooooooooo#####..\n"
                                   ".oooooooooo######.\n"
                                   ".ooooooooooo#####.\n"
                                   ".ooooooooooo#####.\n"
                                   ".ooooooooooo#####.\n"
                                   ".oooooooooo######.\n"
                                   "..ooooooooo#####..\n"
                                   "..ooooooooo#####..\n"
                                   "...oooooooo####...\n"
                                   "....oooooo####....\n"
                                   ".....ooooo###.....\n"
                                   "........#.........\n";

// Age 28.5: W = X; nothing lit, each dark span starts one column left of the
// disc (the centre rows from column 0).
const char* const kWaningThin = "..................\n"
                                "........#.........\n"
                                "....#########.....\n"
                                "...###########....\n"
                                "..#############...\n"
                                ".###############..\n"
                                ".###############..\n"
                                "#################.\n"
                                "#################.\n"
                                "#################.\n"
                                "#################.\n"
                                "#################.\n"
                                ".###############..\n"
                                ".###############..\n"
                                "..#############...\n"
                                "...###########....\n"
                                "....#########.....\n"
                                "........#.........\n";

// Age 15: cos(theta) = -0.99875, W = -X; the waning rule lights the disc and
// darkens only each row's last pixel, plus the two single pixels.
const char* const kWaningFull = "..................\n"
                                "........#.........\n"
                                ".....ooooooo#.....\n"
                                "....ooooooooo#....\n"
                                "...ooooooooooo#...\n"
                                "..ooooooooooooo#..\n"
                                "..ooooooooooooo#..\n"
                                ".ooooooooooooooo#.\n"
                                ".ooooooooooooooo#.\n"
                                ".ooooooooooooooo#.\n"
                                ".ooooooooooooooo#.\n"
                                ".ooooooooooooooo#.\n"
                                "..ooooooooooooo#..\n"
                                "..ooooooooooooo#..\n"
                                "...ooooooooooo#...\n"
                                "....ooooooooo#....\n"
                                ".....ooooooo#.....\n"
                                "........#.........\n";

// Ages up to 1 and from 29: dark cx-X .. cx+X-1.
const char* const kDark = "..................\n"
                          "..................\n"
                          ".....########.....\n"
                          "....##########....\n"
                          "...############...\n"
                          "..##############..\n"
                          "..##############..\n"
                          ".################.\n"
                          ".################.\n"
                          ".################.\n"
                          ".################.\n"
                          ".################.\n"
                          "..##############..\n"
                          "..##############..\n"
                          "...############...\n"
                          "....##########....\n"
                          ".....########.....\n"
                          "..................\n";

struct DrawCase {
    const char* name;
    double age;
    const char* picture;
};

class DrawMoonTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawMoonTest, SetsEveryPixelOfTheRadius8Picture) {
    const DrawCase& c = GetParam();
    Color pen = 0;
    const Bitmap b = DrawnMoon(c.age, 8, 18, pen);
    EXPECT_EQ(Picture(b), c.picture);
    EXPECT_EQ(pen, kShadow); // the last colour used
}

TEST_P(DrawMoonTest, DrawsNothingOutsideThe18PixelSquare) {
    const DrawCase& c = GetParam();
    Color pen = 0;
    const Bitmap b = DrawnMoon(c.age, 8, 24, pen);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (x >= 18 || y >= 18) {
                EXPECT_EQ(b.Pixel(x, y), kBackground) << x << "," << y;
            }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    MoonAge, DrawMoonTest,
    ::testing::Values(DrawCase{"firstQuarter", 7.38, kFirstQuarter},
                      DrawCase{"waxingCrescent", 4.0, kWaxingCrescent},
                      DrawCase{"waningGibbous", 20.0, kWaningGibbous},
                      DrawCase{"waningThin", 28.5, kWaningThin},
                      DrawCase{"exactly15IsWaning", 15.0, kWaningFull},
                      DrawCase{"exactly1IsDark", 1.0, kDark},
                      DrawCase{"exactly29IsDark", 29.0, kDark}, DrawCase{"halfDay", 0.5, kDark},
                      DrawCase{"endOfLunation", 29.3, kDark}, DrawCase{"negative", -3.0, kDark},
                      DrawCase{"notANumber", kNaN, kDark}, DrawCase{"infinite", kInf, kDark}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawMoon, NoRadiusDrawsNothing) {
    for (int r : {0, -1, -8, INT_MIN}) {
        for (double age : {0.5, 7.38, 20.0}) {
            Bitmap b(6, 6);
            Canvas canvas(b);
            canvas.FillRect(0, 0, 6, 6, kBackground);
            canvas.SetPenColor(clBlack);
            DrawMoon(canvas, age, r, kLit, kShadow);
            EXPECT_EQ(Picture(b), "......\n"
                                  "......\n"
                                  "......\n"
                                  "......\n"
                                  "......\n"
                                  "......\n")
                << "r " << r << ", age " << age;
            EXPECT_EQ(canvas.PenColor(), clBlack);
        }
    }
}

TEST(DrawMoon, HugeRadiusInASmallPictureNeitherOverflowsNorTouchesIt) {
    // Only rows 1-3 of the disc fall in this corner, and there its left edge
    // lies about a billion columns to the right.
    for (int r : {1'000'000'000, INT_MAX}) {
        for (double age : {0.5, 7.38, 20.0, 28.5}) {
            Color pen = 0;
            const Bitmap b = DrawnMoon(age, r, 4, pen);
            EXPECT_EQ(Picture(b), "....\n"
                                  "....\n"
                                  "....\n"
                                  "....\n")
                << "r " << r << ", age " << age;
        }
    }
}

TEST(DrawMoon, APictureSmallerThanTheDiscShowsItsTopLeftCorner) {
    // The 7x7 top-left corner of the radius-8 pictures above: rows 0..6.
    struct Case {
        double age;
        const char* picture;
    };
    for (const Case& c : {Case{0.5, kDark}, Case{20.0, kWaningGibbous}}) {
        std::string corner;
        for (int y = 0; y < 7; ++y)
            corner += std::string(c.picture + y * 19, 7) + '\n';
        Color pen = 0;
        EXPECT_EQ(Picture(DrawnMoon(c.age, 8, 7, pen)), corner) << "age " << c.age;
    }
}

TEST(DrawMoon, SmallestRadiusFitsItsFourPixelSquare) {
    // r = 1, centre (2, 2): X is 0 on rows 1 and 3 and 1 on row 2, so a dark
    // disc is columns 1 and 2 of the centre row.
    Color pen = 0;
    EXPECT_EQ(Picture(DrawnMoon(0.5, 1, 4, pen)), "....\n"
                                                  "....\n"
                                                  ".##.\n"
                                                  "....\n");
}

} // namespace
