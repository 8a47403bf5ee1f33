/*
 * Checks Docking::DockToSibling against FakeWindows, a WindowSystem that answers from a map of
 * rectangles and records each point probed, the class list it was handed and each move. The tests
 * pin where the probe lands and the exact class list. They also check that a move is issued even
 * when nothing would change, and that nothing is probed or moved when there is no window system or
 * the own window is unknown.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/Docking.h"

namespace {

struct FakeWindow {
    WindowRect rect;
    WindowId parent = 0;
    std::string cls;
};

// A desktop made of rectangles; the window at a point is named by the test.
class FakeWindows : public WindowSystem {
public:
    // Lookups check count first, so an unknown id answers 0, an empty class or nullopt without
    // being added to the map.
    std::map<WindowId, FakeWindow> windows;
    WindowId atPoint = 0;
    std::vector<std::pair<int, int>> probes;
    std::vector<std::string> keptClasses;
    struct Move {
        WindowId window;
        int x, y, width, height;
    };
    std::vector<Move> moves;

    WindowId windowAt(int x, int y, std::span<const std::string_view> keepClasses) override {
        probes.emplace_back(x, y);
        // Only the list from the latest call is kept.
        keptClasses.assign(keepClasses.begin(), keepClasses.end());
        return atPoint;
    }
    WindowId parent(WindowId window) override {
        return windows.count(window) ? windows[window].parent : 0;
    }
    std::string wmClass(WindowId window) override {
        return windows.count(window) ? windows[window].cls : "";
    }
    std::optional<WindowRect> frameRect(WindowId window) override {
        if (!windows.count(window))
            return std::nullopt;
        return windows[window].rect;
    }
    void moveFrame(WindowId window, const WindowRect& r) override {
        // The rect is stored as position and size: {80, 0, 130, 30} is recorded as x 80, y 0,
        // width 50, height 30.
        moves.push_back({window, r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
};

constexpr WindowId Own = 1;
constexpr WindowId Sibling = 2;

TEST(DockRule, ProbesAboveAndLeftKeepingOnlyTheRowOnScreen) {
    struct Case {
        WindowRect own;
        int probeX, probeY;
    };
    // The probe is one pixel left of and above the own window's top-left corner, with the row
    // clamped to 0 and the column not: (10, 20) gives (9, 19), a top of 0 or -8 gives row 0, and a
    // left of 0 gives column -1.
    const Case cases[] = {
        {{10, 20, 60, 50}, 9, 19},
        {{50, 0, 100, 30}, 49, 0}, // the top row instead of row -1
        {{0, 40, 50, 70}, -1, 39}, // column -1 as it is
        {{-5, -8, 45, 22}, -6, 0},
    };
    for (const auto& c : cases) {
        FakeWindows w;
        w.windows[Own] = {c.own, 0, ""};
        Docking k(w);
        EXPECT_FALSE(k.DockToSibling(Own)); // nothing at the point
        ASSERT_EQ(w.probes.size(), 1u);
        EXPECT_EQ(w.probes[0], std::make_pair(c.probeX, c.probeY));
        EXPECT_TRUE(w.moves.empty());
    }
}

TEST(DockRule, PopupsOfSiblingClassesAreNotLookedThrough) {
    FakeWindows w;
    w.windows[Own] = {{10, 20, 60, 50}, 0, ""};
    Docking(w).DockToSibling(Own);
    const std::vector<std::string> expected = {"TFDorix",  "TFPalvet", "TFQorva", "TFBrel",
                                               "TFFenlow", "TFZib",    "TFMurel", "TFTovarind"};
    EXPECT_EQ(w.keptClasses, expected);
}

TEST(DockRule, MovesEvenWhenAlreadyInPlace) {
    FakeWindows w;
    w.windows[Own] = {{80, 0, 130, 30}, 0, ""};
    w.windows[Sibling] = {{0, 0, 80, 50}, 0, "TFFenlow"};
    w.atPoint = Sibling;
    Docking k(w);
    EXPECT_TRUE(k.DockToSibling(Own));
    ASSERT_EQ(w.moves.size(), 1u);
    EXPECT_EQ(w.moves[0].window, Own);
    EXPECT_EQ(w.moves[0].x, 80);
    EXPECT_EQ(w.moves[0].y, 0);
    EXPECT_EQ(w.moves[0].width, 50);
    EXPECT_EQ(w.moves[0].height, 30);
}

TEST(DockRule, NothingHappensWithoutWindows) {
    NoWindowSystem none;
    Docking k(none);
    EXPECT_FALSE(k.DockToSibling(Own));
    FakeWindows w; // the own window is gone
    w.atPoint = Sibling;
    w.windows[Sibling] = {{0, 0, 80, 50}, 0, "TFFenlow"};
    EXPECT_FALSE(Docking(w).DockToSibling(Own));
    EXPECT_TRUE(w.probes.empty());
    EXPECT_TRUE(w.moves.empty());
}

} // namespace
