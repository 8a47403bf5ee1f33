// The window's placement rules without a window: where it starts, what the
// monitor and top-edge rules do, how a place the window system chose is
// taken or asked away once, and which place a save writes.

#include <gtest/gtest.h>

#include <vector>

#include "app/WindowPlacement.h"

namespace {

// The test's desktops: one 1024 x 640 monitor, or (after a change) 800 x 600.
const MonitorRect kWide[] = {{0, 0, 1024, 640}};
const MonitorRect kSmall[] = {{0, 0, 800, 600}};
constexpr int kWidth = 50;
constexpr int kHeight = 60;

enum class Do {
    Start,    // at: the settings' left and top
    Shown,    // the window moved to at
    Choose,   // the user pressed the window
    Monitors, // the monitors became kSmall
    Top,      // a press, move or release at at
    Adopt,    // the window system shows it at at, the toolkit has it at current
};

struct Step {
    Do what;
    WindowPoint at;
    WindowPoint current{};
    // Where the window goes (Start, Monitors, Top), or the moves (Adopt).
    std::vector<WindowPoint> moves{};
    bool askedAgain = false;
    WindowPoint save{}; // the place a save writes after the step
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

const Scenario kScenarios[] = {
    {"a compositor put it elsewhere: asked once more, then taken, the start's place saved",
     {{Do::Start, {200, 100}, {}, {{200, 100}}, false, {200, 100}},
      {Do::Adopt, {10, 10}, {200, 100}, {{10, 10}, {200, 100}}, true, {200, 100}},
      {Do::Adopt, {10, 10}, {200, 100}, {{10, 10}}, false, {200, 100}},
      {Do::Shown, {10, 10}, {}, {}, false, {200, 100}}}},
    {"shown where it was asked: nothing to do",
     {{Do::Start, {200, 100}, {}, {{200, 100}}, false, {200, 100}},
      {Do::Adopt, {200, 100}, {200, 100}, {}, false, {200, 100}}}},
    // 1000 + 100 > 1024: the corner comes to 924; 600 + 100 > 640: to 540.
    {"a start past the 100-pixel rule comes back",
     {{Do::Start, {1000, 600}, {}, {{924, 540}}, false, {924, 540}}}},
    {"dragged: the save follows the window, and the window system's place is taken",
     {{Do::Start, {200, 100}, {}, {{200, 100}}, false, {200, 100}},
      {Do::Choose, {}, {}, {}, false, {200, 100}},
      {Do::Shown, {700, 500}, {}, {}, false, {700, 500}},
      {Do::Adopt, {10, 10}, {700, 500}, {{10, 10}}, false, {700, 500}}}},
    // At 900 the window is on no monitor of 800: it comes 100 pixels inside
    // the right and bottom edges, to 700 and 500.
    {"the monitor shrinks under a dragged window",
     {{Do::Start, {200, 100}, {}, {{200, 100}}, false, {200, 100}},
      {Do::Choose, {}, {}, {}, false, {200, 100}},
      {Do::Shown, {900, 560}, {}, {}, false, {900, 560}},
      {Do::Monitors, {}, {}, {{700, 500}}, false, {900, 560}},
      {Do::Shown, {700, 500}, {}, {}, false, {700, 500}}}},
    // Start: 560 + 100 > 640, so 540. Shrunk: on no monitor, 700 and 500.
    {"the monitor shrinks before the user chose: the asked place moves with it",
     {{Do::Start, {900, 560}, {}, {{900, 540}}, false, {900, 540}},
      {Do::Monitors, {}, {}, {{700, 500}}, false, {700, 500}}}},
    {"dragged above the monitor: back to its top edge",
     {{Do::Start, {200, 100}, {}, {{200, 100}}, false, {200, 100}},
      {Do::Choose, {}, {}, {}, false, {200, 100}},
      {Do::Top, {200, -30}, {}, {{200, 0}}, false, {200, 100}},
      {Do::Shown, {200, 0}, {}, {}, false, {200, 0}}}},
    // The rule keeps no lower bound on the top: -30 stays until the top
    // edge rule, which brings the saved place down too.
    {"a start above the monitor: the saved place comes to the top edge",
     {{Do::Start, {200, -30}, {}, {{200, -30}}, false, {200, -30}},
      {Do::Top, {200, -30}, {}, {{200, 0}}, false, {200, 0}}}},
};

TEST(WindowPlacement, StartsKeepsAndSavesByTheRules) {
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        WindowPlacement p;
        int n = 0;
        for (const Step& step : scenario.steps) {
            SCOPED_TRACE(n++);
            switch (step.what) {
            case Do::Start:
                EXPECT_EQ(p.Start(step.at.y, step.at.x, kWidth, kHeight, kWide), step.moves.at(0));
                break;
            case Do::Shown:
                p.Shown(step.at);
                break;
            case Do::Choose:
                p.Chosen();
                break;
            case Do::Monitors:
                EXPECT_EQ(p.KeepOnMonitors(kWidth, kHeight, kSmall), step.moves.at(0));
                break;
            case Do::Top:
                EXPECT_EQ(p.KeepTop(step.at, kWidth, kHeight, kWide), step.moves.at(0));
                break;
            case Do::Adopt: {
                const WindowPlacement::Adoption a = p.AdoptServerPlace(step.at, step.current);
                EXPECT_EQ(a.moves, step.moves);
                EXPECT_EQ(a.askedAgain, step.askedAgain);
                break;
            }
            }
            const WindowPoint save = p.PlaceToSave();
            EXPECT_EQ(save.x, step.save.x);
            EXPECT_EQ(save.y, step.save.y);
        }
    }
}

} // namespace
