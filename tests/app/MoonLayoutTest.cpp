#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <optional>
#include <vector>

#include "app/MoonLayout.h"

namespace {

// Turned as seen only when asked for and the bright limb is known; the turn
// brings the upright lit side (right while waxing, at 270 degrees from the
// zenith counter-clockwise; left while waning, at 90) to the bright limb.
TEST(ViewAsSeen, TurnsTheLitSideToTheBrightLimb) {
    GadgetSettings on = GadgetSettings::Defaults();
    on.orientation = 1;
    on.hemisphere = 1; // the turn replaces the southern mirror
    const struct {
        double age;
        std::optional<double> limb;
        bool mirrored;
        double angle;
    } cases[] = {
        {4.0, 270.0, false, 0.0},   {4.0, 180.0, false, -90.0},     {4.0, 90.0, false, -180.0},
        {20.0, 90.0, false, 0.0},   {20.0, 180.0, false, 90.0},     {20.0, 300.0, false, 210.0},
        {0.5, 180.0, false, -90.0}, {4.0, std::nullopt, true, 0.0},
    };
    for (const auto& c : cases) {
        const MoonView v = ViewAsSeen(on, c.age, c.limb);
        EXPECT_EQ(v.mirrored, c.mirrored) << c.age;
        EXPECT_EQ(v.angleDegrees, c.angle) << c.age;
    }
    GadgetSettings off = on;
    off.orientation = 2; // hand-edited: off
    const MoonView v = ViewAsSeen(off, 4.0, 180.0);
    EXPECT_TRUE(v.mirrored);
    EXPECT_EQ(v.angleDegrees, 0.0);
}

// The layout's label mode for a DispMoonAge number, as the window takes it.
AgeLabelMode Disp(std::int32_t dispMoonAge) {
    return GadgetSettings{.showAge = dispMoonAge}.AgeLabel();
}

// Rows of the size table for the offered moon heights. The label height h is
// a parameter; the narrow label (width 20) never widens the window.
struct SizeRow {
    int moonHeight;
    int width;
    int heightHidden;
    int heightShownLessLabel; // window height with the label, minus h
    int labelTop;
    int pictureLeft;
    int pictureTop;
    int radius;
};

const SizeRow kSizes[] = {
    {16, 26, 22, 22, 20, 4, 2, 8},    {24, 38, 30, 30, 28, 6, 2, 12},
    {32, 50, 38, 38, 36, 8, 2, 16},   {40, 62, 46, 46, 44, 10, 2, 20},
    {48, 74, 57, 59, 56, 12, 3, 24},  {56, 86, 65, 67, 64, 14, 3, 28},
    {64, 98, 74, 78, 74, 16, 4, 32},  {72, 110, 82, 86, 82, 18, 4, 36},
    {80, 122, 91, 97, 92, 20, 5, 40},
};

TEST(MoonLayout, EveryOfferedSizeWithTheLabelHiddenAndShown) {
    for (int h : {13, 15}) {
        for (const SizeRow& row : kSizes) {
            SCOPED_TRACE(::testing::Message() << "MoonHeight " << row.moonHeight << ", h " << h);
            const MoonLayout hidden = LayoutForMoon(row.moonHeight, Disp(0), 20, h);
            EXPECT_EQ(hidden.windowWidth, row.width);
            EXPECT_EQ(hidden.windowHeight, row.heightHidden);
            EXPECT_FALSE(hidden.labelVisible);

            const MoonLayout shown = LayoutForMoon(row.moonHeight, Disp(1), 20, h);
            EXPECT_EQ(shown.windowWidth, row.width);
            EXPECT_EQ(shown.windowHeight, row.heightShownLessLabel + h);
            EXPECT_TRUE(shown.labelVisible);
            EXPECT_EQ(shown.labelTop, row.labelTop);

            const int p = PictureSize(row.moonHeight);
            EXPECT_EQ(PictureLeft(shown.windowWidth, p), row.pictureLeft);
            EXPECT_EQ(PictureTop(row.moonHeight), row.pictureTop);
            EXPECT_EQ(MoonRadius(row.moonHeight), row.radius);
        }
    }
}

TEST(MoonLayout, MoonHeight32WithoutLabel) {
    const MoonLayout l = LayoutForMoon(32, Disp(0), 27, 13);
    EXPECT_EQ(l.windowWidth, 50);
    EXPECT_EQ(l.windowHeight, 38);
    EXPECT_EQ(PictureSize(32), 34);
    EXPECT_EQ(PictureLeft(50, 34), 8);
    EXPECT_EQ(PictureTop(32), 2);
    EXPECT_FALSE(l.labelVisible);
}

TEST(MoonLayout, MoonHeight80WithLabel) {
    const MoonLayout l = LayoutForMoon(80, Disp(1), 30, 13);
    EXPECT_EQ(l.windowWidth, 122);
    EXPECT_EQ(l.windowHeight, 110);
    EXPECT_EQ(l.labelTop, 92);
    EXPECT_EQ(PictureLeft(122, PictureSize(80)), 20);
    EXPECT_EQ(PictureTop(80), 5);
}

TEST(MoonLayout, AWideLabelWidensTheWindowAndMovesThePicture) {
    // Width 26 is not greater than 27, so the window becomes 27 + 8.
    const MoonLayout l = LayoutForMoon(16, Disp(1), 27, 13);
    EXPECT_EQ(l.windowWidth, 35);
    EXPECT_EQ(PictureLeft(35, PictureSize(16)), (35 - 18) / 2);
    // A label exactly as wide as the window widens it too; one pixel less does not.
    EXPECT_EQ(LayoutForMoon(16, Disp(1), 26, 13).windowWidth, 34);
    EXPECT_EQ(LayoutForMoon(16, Disp(1), 25, 13).windowWidth, 26);
    // Hidden labels never widen.
    EXPECT_EQ(LayoutForMoon(16, Disp(0), 27, 13).windowWidth, 26);
}

TEST(MoonLayout, OtherDispMoonAgeValuesHideTheLabelWithoutTheExtraHeight) {
    const MoonLayout l = LayoutForMoon(48, Disp(2), 20, 13);
    EXPECT_FALSE(l.labelVisible);
    EXPECT_EQ(l.windowHeight, 54); // 48 + 6, no 48 div 16
    EXPECT_EQ(PictureTop(48), 3);
}

TEST(MoonLayout, HeightStepAbove40ButPictureTopFrom48) {
    // 44 is above 40: the hidden-label height gets 44 div 16 = 2 more.
    EXPECT_EQ(LayoutForMoon(44, Disp(0), 20, 13).windowHeight, 44 + 6 + 2);
    EXPECT_EQ(LayoutForMoon(40, Disp(0), 20, 13).windowHeight, 46);
    EXPECT_EQ(PictureTop(44), 2);
    EXPECT_EQ(PictureTop(47), 2);
    EXPECT_EQ(PictureTop(48), 3);
}

TEST(MoonLayout, HandEditedHeightsAreBroughtIntoRange) {
    struct Case {
        std::int32_t stored;
        int effective;
    };
    const Case cases[] = {
        {0, 0},       {1, 1},  {-8, 0}, {100000, kMaxMoonHeight}, {INT_MAX, kMaxMoonHeight},
        {INT_MIN, 0}, {80, 80}};
    for (const Case& c : cases)
        EXPECT_EQ(GadgetSettings{.moonHeight = c.stored}.EffectiveMoonHeight(), c.effective)
            << c.stored;
    // Height 0: a 2 x 2 picture, radius 0, a window of 2 x 6.
    const MoonLayout zero = LayoutForMoon(0, Disp(0), 20, 13);
    EXPECT_EQ(zero.windowWidth, 2);
    EXPECT_EQ(zero.windowHeight, 6);
    EXPECT_EQ(MoonRadius(0), 0);
    // The largest height still fits comfortably in an int.
    const MoonLayout big = LayoutForMoon(kMaxMoonHeight, Disp(1), 30, 13);
    EXPECT_EQ(big.windowWidth, 2 * ((kMaxMoonHeight + 2) / 4) + kMaxMoonHeight + 2);
}

TEST(MoonLayout, KeepOnScreen) {
    struct Case {
        std::int32_t top, left;
        int screenWidth, screenHeight;
        int expectTop, expectLeft;
    };
    const Case cases[] = {
        {1050, 1900, 1920, 1080, 980, 1820}, // a 1920 x 1080 screen
        {100, 200, 1920, 1080, 100, 200},
        {980, 1820, 1920, 1080, 980, 1820},
        {981, 1821, 1920, 1080, 980, 1820},
        {-40, -300, 1920, 1080, -40, -300}, // no lower bound
        {INT_MAX, INT_MAX, 1920, 1080, 980, 1820},
        {INT_MIN, INT_MIN, 1920, 1080, INT_MIN, INT_MIN},
        {100, 2500, 1920, 1080, 100, 1820}, // left on a second monitor comes back
        // A portrait 1080 x 1920 screen: the top may go down to 1820, the
        // left only to 980.
        {1500, 1000, 1080, 1920, 1500, 980},
        {1900, 900, 1080, 1920, 1820, 900},
        {1820, 980, 1080, 1920, 1820, 980},
        {1821, 981, 1080, 1920, 1820, 980},
        // A screen smaller than the rule (1920 x 1080 at a factor of 64):
        // the rule stops at its edges, and a place already above or left of
        // them is not its business.
        {100, 200, 30, 16, 0, 0},
        {10, 20, 30, 16, 0, 0},
        {-20, -30, 30, 16, -20, -30},
        {INT_MAX, INT_MAX, 30, 16, 0, 0},
    };
    for (const Case& c : cases) {
        const WindowPlace p = KeepOnScreen(c.top, c.left, c.screenWidth, c.screenHeight);
        EXPECT_EQ(p.top, c.expectTop) << c.top << " on " << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(p.left, c.expectLeft)
            << c.left << " on " << c.screenWidth << "x" << c.screenHeight;
    }
}

// Monitors for the placement tables (left, top, width, height); the window is
// 50 x 38 (MoonHeight 32, age hidden).
constexpr int kW = 50, kH = 38;
constexpr MonitorRect kMain{0, 0, 1920, 1080};
constexpr MonitorRect kRight{1920, 0, 1920, 1080};
constexpr MonitorRect kSmallRight{3840, 0, 1280, 1024};
constexpr MonitorRect kAbove{0, -1080, 1920, 1080};
constexpr MonitorRect kBelow{0, 1080, 1920, 1080};

struct PlaceCase {
    const char* what;
    std::vector<MonitorRect> monitors;
    std::int32_t top, left;
    int expectTop, expectLeft;
};

TEST(MoonLayout, PlaceOnMonitors) {
    const std::vector<MonitorRect> one{kMain}, two{kMain, kRight},
        three{kMain, kRight, kSmallRight}, stacked{kAbove, kMain}, column{kAbove, kMain, kBelow};
    const PlaceCase cases[] = {
        // One monitor, the window showing on it: the single-screen rule.
        {"one: inside", one, 100, 200, 100, 200},
        {"one: corner", one, 980, 1820, 980, 1820},
        {"one: 1 past the corner", one, 981, 1821, 980, 1820},
        {"one: near the corner", one, 1050, 1900, 980, 1820},
        {"one: partly left and above", one, -20, -30, -20, -30},
        {"one: one row showing", one, -37, 100, -37, 100},
        {"one: one column showing", one, 100, -49, 100, -49},
        // One monitor, the window on no monitor: onto it, 100 inside.
        {"one: right of it", one, 100, 2500, 100, 1820},
        {"one: integer limits high", one, INT_MAX, INT_MAX, 980, 1820},
        {"one: just above", one, -38, 100, 0, 100},
        {"one: just left", one, 100, -50, 100, 0},
        {"one: far up and left", one, -40, -300, 0, 0},
        {"one: integer limits low", one, INT_MIN, INT_MIN, 0, 0},
        // Two side by side.
        {"two: on the right one", two, 100, 2500, 100, 2500},
        {"two: right one's corner", two, 1050, 3830, 980, 3740},
        // Across the seam: the right monitor asks only for the top to move.
        {"two: across the seam", two, 1050, 1900, 980, 1900},
        {"two: past the right one", two, 100, 4000, 100, 3740},
        {"two: above the right one", two, -500, 2000, 0, 2000},
        // Three side by side, the third smaller.
        {"three: third's bottom", three, 1000, 4000, 924, 4000},
        {"three: past the third", three, 1050, 5200, 924, 5020},
        // Below the third's bottom, in no monitor: the third is nearest
        // (a move of 106 up; the second asks 50 up and 260 left).
        {"three: under the third", three, 1030, 4000, 924, 4000},
        {"three: on the first", three, 500, 500, 500, 500},
        // Stacked, one above the main one.
        {"stacked: on the upper", stacked, -500, 300, -500, 300},
        {"stacked: above both", stacked, -1200, 300, -1080, 300},
        // Across the seam: the lower one asks only for the left to move.
        {"stacked: across the seam", stacked, -30, 1900, -30, 1820},
        {"stacked: on the lower", stacked, 500, 300, 500, 300},
        // Three stacked.
        {"column: on the lowest", column, 2000, 100, 2000, 100},
        {"column: lowest's bottom", column, 2100, 100, 2060, 100},
        {"column: below all", column, 5000, -500, 2060, 0},
        // Monitors smaller than the window and the rule: never above or
        // left of them.
        {"tiny: off it", {{0, 0, 30, 16}}, 100, 200, 0, 0},
        {"tiny: right one, on it", {{0, 0, 30, 16}, {30, 0, 30, 16}}, 5, 40, 0, 30},
        {"tiny: right one, past it", {{0, 0, 30, 16}, {30, 0, 30, 16}}, 500, 900, 0, 30},
        // Nothing known about the monitors: left as it is.
        {"none", {}, -40, -300, -40, -300},
    };
    for (const PlaceCase& c : cases) {
        const WindowPlace p = PlaceOnMonitors(c.top, c.left, kW, kH, c.monitors);
        EXPECT_EQ(p.top, c.expectTop) << c.what;
        EXPECT_EQ(p.left, c.expectLeft) << c.what;
    }
}

// With one monitor at the origin, every place where the window shows is
// placed exactly as the single-screen rule places it.
TEST(MoonLayout, OneMonitorPlacesAsTheSingleScreenRule) {
    const MonitorRect screens[] = {{0, 0, 1920, 1080}, {0, 0, 1080, 1920}};
    for (const MonitorRect& m : screens)
        for (int top = -kH + 1; top < m.height; top += 7)
            for (int left = -kW + 1; left < m.width; left += 11) {
                const WindowPlace want = KeepOnScreen(top, left, m.width, m.height);
                const WindowPlace got = PlaceOnMonitors(top, left, kW, kH, {&m, 1});
                ASSERT_EQ(got.top, want.top) << left << "," << top;
                ASSERT_EQ(got.left, want.left) << left << "," << top;
            }
}

TEST(MoonLayout, TopLimitOfDraggedWindow) {
    const std::vector<MonitorRect> one{kMain}, stacked{kAbove, kMain},
        steps{kMain, {1920, -200, 1920, 1080}};
    const PlaceCase cases[] = {
        // One monitor: its top whatever the place, as the single-screen rule.
        {"one: overlapping", one, -20, 100, 0, 0},
        {"one: wholly above", one, -200, 100, 0, 0},
        {"one: above and right", one, -50, 3000, 0, 0},
        // A monitor above: reachable from the lower one.
        {"stacked: across the seam", stacked, -20, 100, -1080, 0},
        {"stacked: on the upper", stacked, -500, 100, -1080, 0},
        {"stacked: above both", stacked, -1200, 100, -1080, 0},
        // Side by side, the right one 200 higher.
        {"steps: on the left one", steps, -20, 100, 0, 0},
        {"steps: above the left one", steps, -100, 100, 0, 0},
        {"steps: on the right one only", steps, -100, 1900, -200, 0},
        {"steps: on both", steps, -20, 1900, -200, 0},
        {"none", {}, -20, 100, 0, 0},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(TopLimit(c.top, c.left, kW, kH, c.monitors), c.expectTop) << c.what;
}

} // namespace
