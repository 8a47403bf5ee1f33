#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

// ---- The whole picture ----

// The radius-8 pictures above, each row read right to left.
std::string Mirrored(const std::string& picture) {
    std::string out;
    std::size_t start = 0;
    while (start < picture.size()) {
        const std::size_t end = picture.find('\n', start);
        std::string row = picture.substr(start, end - start);
        std::reverse(row.begin(), row.end());
        out += row + '\n';
        start = end + 1;
    }
    return out;
}

// Each row with one background column added on the right.
std::string Widened(const std::string& picture) {
    std::string out;
    for (char c : picture)
        out += c == '\n' ? std::string(".\n") : std::string(1, c);
    return out;
}

constexpr PictureColors kColors{kBackground, kLit, kShadow};

Bitmap PhasePicture(const MoonState& state, DiscSize disc, const PictureColors& colors,
                    const MoonView& view, int width = 18, int height = 18) {
    Bitmap b(width, height); // starts white: the routine must fill all of it
    DrawPhasePicture(b, state, disc, colors, view);
    return b;
}

TEST(PhasePicture, PlainAndMirroredViewsOfTheRadius8Pictures) {
    struct Case {
        double age;
        const char* plain;
    };
    for (const Case& c : {Case{4.0, kWaxingCrescent}, Case{20.0, kWaningGibbous},
                          Case{28.5, kWaningThin}, Case{0.5, kDark}}) {
        const MoonState state{c.age, false};
        EXPECT_EQ(Picture(PhasePicture(state, 8, kColors, {})), c.plain) << c.age;
        EXPECT_EQ(Picture(PhasePicture(state, 8, kColors, {.mirrored = true})), Mirrored(c.plain))
            << c.age;
        // A picture one column wider mirrors as a whole: the spare column
        // comes to the left and the disc moves one column right.
        EXPECT_EQ(Picture(PhasePicture(state, 8, kColors, {.mirrored = true}, 19, 18)),
                  Mirrored(Widened(c.plain)))
            << c.age;
    }
}

TEST(PhasePicture, PrincipalPhasesTurnTheLitPartWhiteAndTheNewMoonGrey) {
    // The settings' moon colour is yellow; near a principal phase the lit
    // part is white (kLit here) whatever it is.
    const PictureColors yellow{kBackground, 0x00FFFF, kShadow};
    EXPECT_EQ(Picture(PhasePicture({7.38, true}, 8, yellow, {})), kFirstQuarter);
    const Bitmap plain = PhasePicture({7.38, false}, 8, yellow, {});
    EXPECT_EQ(plain.Pixel(14, 9), 0x00FFFF);
    // A new moon's shadow is grey.
    const Bitmap dark = PhasePicture({0.5, true}, 8, kColors, {});
    EXPECT_EQ(dark.Pixel(9, 9), 0x808080);
    EXPECT_EQ(dark.Pixel(0, 0), kBackground);
}

TEST(PhasePicture, CrescentRuleOfALargerRadius) {
    // The tray draws r = 7 with the rule of r = 8: age 1.5 draws as 2.7 there,
    // while r = 7's own rule (none) draws it as it is.
    const Bitmap rule8 = PhasePicture({1.5, false}, {7, 8}, kColors, {}, 16, 16);
    EXPECT_EQ(rule8, PhasePicture({2.7, false}, 7, kColors, {}, 16, 16));
    EXPECT_NE(rule8, PhasePicture({1.5, false}, 7, kColors, {}, 16, 16));
}

// ---- The picture turned ----

const double kTurnAges[] = {0.5, 1.2, 4.0, 7.38, 11.0, 14.99, 15.0, 20.0, 25.0, 28.5, 29.3};
// Discs with room around them, in pictures of odd size, and cut by the edge.
const struct {
    int radius, width, height;
} kTurnSizes[] = {{8, 18, 18}, {8, 19, 18}, {20, 42, 42}, {20, 43, 45}, {7, 16, 16}, {12, 20, 14}};

std::string SizeTrace(double age, int radius, int width, int height) {
    return std::to_string(age) + " r" + std::to_string(radius) + " " + std::to_string(width) + "x" +
           std::to_string(height);
}

// Turned by 0 (or whole turns) the picture keeps its pixels; by half a turn
// it shows the picture mirrored about the disc's centre column (between
// columns r and r + 1), on the same pixels: a pixel whose mirror image lies
// off the disc (the column a waning terminator adds left of it) shows the
// shadow, as the dark side it turns from.
TEST(TurnedPicture, NoTurnIsTheUprightPictureAndHalfATurnItsMirrorImage) {
    for (const auto& z : kTurnSizes)
        for (double age : kTurnAges) {
            SCOPED_TRACE(SizeTrace(age, z.radius, z.width, z.height));
            const MoonState state{age, false};
            const Bitmap upright = PhasePicture(state, z.radius, kColors, {}, z.width, z.height);
            for (double a : {0.0, 360.0, -360.0, 720.0})
                EXPECT_EQ(
                    PhasePicture(state, z.radius, kColors, {.angleDegrees = a}, z.width, z.height),
                    upright)
                    << a;
            // The whole disc, to read the mirror images of pixels cut off.
            const int full = 2 * z.radius + 2;
            const Bitmap whole = PhasePicture(state, z.radius, kColors, {}, full, full);
            Bitmap expected = upright;
            for (int y = 0; y < z.height; ++y)
                for (int x = 0; x < z.width; ++x) {
                    if (upright.Pixel(x, y) == kBackground)
                        continue;
                    const int mx = 2 * z.radius + 1 - x;
                    const Color there =
                        mx >= 0 && mx < full && y < full ? whole.Pixel(mx, y) : kBackground;
                    expected.SetPixel(x, y, there == kBackground ? kShadow : there);
                }
            for (double a : {180.0, -180.0, 540.0})
                EXPECT_EQ(Picture(PhasePicture(state, z.radius, kColors, {.angleDegrees = a},
                                               z.width, z.height)),
                          Picture(expected))
                    << a;
        }
}

// The mirrored picture turned one way is the mirror image of the picture
// turned the other way (a mirror reverses the sense of a turn), for the
// turns the drawing makes exactly.
TEST(TurnedPicture, MirroredAndTurnedIsTheMirrorImageOfTheOppositeTurn) {
    for (const auto& z : kTurnSizes)
        for (double age : kTurnAges)
            for (double a : {90.0, 180.0, 270.0}) {
                SCOPED_TRACE(SizeTrace(age, z.radius, z.width, z.height) + " at " +
                             std::to_string(a));
                const MoonState state{age, false};
                const Bitmap turned =
                    PhasePicture(state, z.radius, kColors, {.angleDegrees = -a}, z.width, z.height);
                EXPECT_EQ(
                    Picture(PhasePicture(state, z.radius, kColors,
                                         {.mirrored = true, .angleDegrees = a}, z.width, z.height)),
                    Mirrored(Picture(turned)));
            }
}

// Which pixels are not background, one character each.
std::string Covered(const Bitmap& b) {
    std::string s = Picture(b);
    for (char& c : s)
        if (c != '.' && c != '\n')
            c = 'x';
    return s;
}

// Turned by any angle, the disc covers exactly the pixels of the unturned
// one: the outline is as clean as the upright picture's, only what lies on
// it turns. Also for the mirrored picture, whose unturned pixels are the
// mirrored ones, and for a disc larger than the gadget's largest (r = 40).
TEST(TurnedPicture, TheDiscCoversTheUnturnedPixelsAtEveryAngle) {
    const double angles[] = {0, 37, 90, 180, 271, 1, 45, 135.5, 333.3, -20};
    auto sizes =
        std::vector<std::array<int, 3>>{{8, 18, 18}, {8, 19, 18},  {20, 42, 42}, {20, 43, 45},
                                        {7, 16, 16}, {12, 20, 14}, {40, 82, 82}, {57, 116, 116}};
    for (const auto& [radius, width, height] : sizes)
        for (double age : kTurnAges)
            for (bool mirrored : {false, true}) {
                const MoonState state{age, false};
                const std::string unturned = Covered(
                    PhasePicture(state, radius, kColors, {.mirrored = mirrored}, width, height));
                for (double a : angles) {
                    const Bitmap b =
                        PhasePicture(state, radius, kColors,
                                     {.mirrored = mirrored, .angleDegrees = a}, width, height);
                    EXPECT_EQ(Covered(b), unturned) << SizeTrace(age, radius, width, height)
                                                    << (mirrored ? " mirrored" : "") << " at " << a;
                }
            }
}

// Where the lit part's centroid lies, seen from the drawn disc's centroid
// (a quarter turn about a point between two columns lands half a pixel off
// the grid), in degrees counter-clockwise from the right (screen y points
// down); and how many pixels the disc covers.
struct LitSide {
    double degrees = 0;
    int disc = 0;
};
LitSide LitSideOf(const Bitmap& b) {
    double discX = 0, discY = 0, litX = 0, litY = 0;
    int lit = 0, disc = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const Color c = b.Pixel(x, y);
            if (c == kBackground)
                continue;
            discX += x;
            discY += y;
            ++disc;
            if (c == kLit) {
                litX += x;
                litY += y;
                ++lit;
            }
        }
    if (!lit || !disc)
        return {0, disc};
    return {std::atan2(discY / disc - litY / lit, litX / lit - discX / disc) * 180.0 /
                3.14159265358979323846,
            disc};
}

// A half-lit Moon turned by each angle of the table points its lit side that
// way (the upright waxing Moon is lit on the right, at 0; the waning one on
// the left, at 180), within two degrees; the disc keeps its size and stays
// inside the picture.
TEST(TurnedPicture, TheLitSidePointsWhereItIsTurned) {
    const double angles[] = {0,   10,  30,  45,  60,  90,  120, 135, 150, 180,
                             200, 225, 250, 270, 300, 315, 345, -60, 400};
    constexpr int r = 20, size = 2 * r + 2;
    const double discPixels = 3.14159265358979323846 * r * r;
    for (const auto& [age, upright] : {std::pair{7.38, 0.0}, std::pair{22.1, 180.0}})
        for (double a : angles) {
            SCOPED_TRACE(std::to_string(age) + " at " + std::to_string(a));
            const Bitmap b =
                PhasePicture({age, false}, r, kColors, {.angleDegrees = a}, size, size);
            const LitSide side = LitSideOf(b);
            double off = std::fmod(side.degrees - (upright + a), 360.0);
            off = off > 180 ? off - 360 : off < -180 ? off + 360 : off;
            EXPECT_LE(std::fabs(off), 2.0) << side.degrees;
            EXPECT_NEAR(side.disc, discPixels, discPixels * 0.04);
            EXPECT_TRUE(DrawnLitOnTheRight(age) == (upright == 0.0));
        }
}

TEST(TurnedPicture, AnyAngleLeavesTheBackgroundAloneAndNeverFails) {
    // Angles that are not numbers draw the upright picture.
    const MoonState state{4.0, false};
    const Bitmap upright = PhasePicture(state, 8, kColors, {});
    EXPECT_EQ(PhasePicture(state, 8, kColors, {.angleDegrees = std::nan("")}), upright);
    EXPECT_EQ(
        PhasePicture(state, 8, kColors, {.angleDegrees = std::numeric_limits<double>::infinity()}),
        upright);
    // The corners stay background at every angle; a huge disc in a small
    // picture costs only the picture.
    for (double a = 1; a < 360; a += 7) {
        const Bitmap b = PhasePicture(state, 8, kColors, {.angleDegrees = a});
        EXPECT_EQ(b.Pixel(0, 0), kBackground) << a;
        EXPECT_EQ(b.Pixel(17, 17), kBackground) << a;
    }
    const Bitmap huge = PhasePicture(state, 1 << 29, kColors, {.angleDegrees = 33}, 16, 16);
    EXPECT_EQ(huge.Width(), 16);
}

TEST(MoonColors, WhiteAndGreyNearPrincipalPhases) {
    constexpr std::int32_t moon = 0x00FFFF, shadow = 0x303030;
    struct Case {
        double age;
        std::int32_t phase;
        std::int32_t lit, dark;
    };
    const Case cases[] = {
        {15.4664, 1, 0xFFFFFF, shadow}, // full moon
        {0.0004, 1, moon, 0x808080},    // new moon: grey shadow
        {29.45, 1, 0xFFFFFF, 0x808080}, // just before a new moon: both
        {0.5, 0, moon, shadow},         {7.31, 1, 0xFFFFFF, shadow},
        {1.0, 1, moon, shadow}, // neither above 1 nor below 1
        {28.0, 1, 0xFFFFFF, shadow},
    };
    for (const Case& c : cases) {
        const MoonColors got = ColorsForAge(c.age, c.phase, moon, shadow);
        EXPECT_EQ(got.lit, c.lit) << c.age;
        EXPECT_EQ(got.shadow, c.dark) << c.age;
    }
}

TEST(MoonAgeText, UsesAFullStopInEveryLocale) {
    std::setlocale(LC_ALL, ""); // as the toolkit does; de_DE in the locale variant
    EXPECT_EQ(FormatAge(2.4469), u"2.45");
    EXPECT_EQ(FormatAge(15.4664), u"15.47");
    EXPECT_EQ(FormatAge(0.0004), u"0.00");
    EXPECT_EQ(FormatAge(1.5), u"1.50");
    EXPECT_EQ(FormatAge(29.8), u"29.80");
    std::setlocale(LC_ALL, "C");
}

// The text is worked out in integers; the standard library's own fixed
// formatting, which rounds the exact binary value, is the reference.
TEST(MoonAgeText, RoundsTheExactValueAsFixedFormattingDoes) {
    auto reference = [](double v) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
        return std::u16string(buf, r.ptr);
    };
    // Exact ties go to the even hundredth; 2.675 is just below its tie.
    const double cases[] = {0.0,
                            0.005,
                            0.015,
                            0.125,
                            0.375,
                            1.125,
                            2.675,
                            29.995,
                            29.53,
                            1e-300,
                            5e-324,
                            0.0049999999999999999,
                            4294967295.995,
                            1e9};
    EXPECT_EQ(FormatAge(0.125), u"0.12");
    EXPECT_EQ(FormatAge(0.375), u"0.38");
    EXPECT_EQ(FormatAge(2.675), u"2.67");
    for (const double v : cases)
        EXPECT_EQ(FormatAge(v), reference(v)) << v;
    // Every age a month holds, at steps finer than the hundredths, and every
    // eighth, which are exact.
    for (int k = 0; k <= 300000; ++k)
        ASSERT_EQ(FormatAge(k / 10000.0), reference(k / 10000.0)) << k;
    for (int k = 0; k <= 30 * 8; ++k)
        ASSERT_EQ(FormatAge(k / 8.0), reference(k / 8.0)) << k;
    // Outside the integer path, as before.
    EXPECT_EQ(FormatAge(-0.0), reference(-0.0));
    EXPECT_EQ(FormatAge(-1.255), reference(-1.255));
    EXPECT_EQ(FormatAge(1e300), u"0.00");
}

} // namespace
