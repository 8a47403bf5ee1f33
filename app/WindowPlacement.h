#pragma once
// Where the gadget window goes and which place a save writes, as rules on
// plain points, without the toolkit. Until the user drags the window, a save
// writes the place asked for at start (as the monitor rules have moved it
// since): a window manager or compositor that put the window elsewhere did
// not choose for the user. A window shown elsewhere is asked for once more.

#include <span>
#include <vector>

#include "app/MoonLayout.h"

// A window's top-left corner on the desktop, in the window's units.
struct WindowPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

class WindowPlacement {
public:
    // The place the window starts at: the settings' top and left, brought
    // onto the monitors for a window of the given size.
    WindowPoint Start(int top, int left, int width, int height,
                      std::span<const MonitorRect> monitors);
    // The window shows at at (it moved, by whatever means).
    void Shown(WindowPoint at) { shown_ = at; }
    // The user took the window: from now on a save writes where it shows.
    void Chosen() { chosen_ = true; }
    bool IsChosen() const { return chosen_; }

    // The monitors came, went or changed size: where the window goes.
    WindowPoint KeepOnMonitors(int width, int height, std::span<const MonitorRect> monitors);
    // After a press, move or release at current: a window above the
    // monitors comes back to their top edge (the left edge is left alone).
    WindowPoint KeepTop(WindowPoint current, int width, int height,
                        std::span<const MonitorRect> monitors);
    // The window system shows the window at shown while the toolkit has it at
    // current: the moves to make, in order (none when they agree), and
    // whether they ask for the start's place once more rather than take the
    // shown one.
    struct Adoption {
        std::vector<WindowPoint> moves;
        bool askedAgain = false;
    };
    Adoption AdoptServerPlace(WindowPoint shown, WindowPoint current);

    // The place a save writes.
    WindowPoint PlaceToSave() const { return chosen_ ? shown_ : asked_; }

private:
    WindowPoint asked_;
    WindowPoint shown_;
    bool chosen_ = false;
    bool askedAgain_ = false;
};
