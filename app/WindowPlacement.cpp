/*
 * Turns the placement rules into points to move to. Start fixes the asked place, KeepOnMonitors
 * and KeepTop adjust it, and AdoptServerPlace reconciles the window system's place with the
 * toolkit's. Until Chosen is called, asked_ is what a save writes, so each rule updates it too;
 * shown_ changes only through Start and Shown.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

WindowPoint WindowPlacement::Start(int top, int left, int width, int height,
                                   std::span<const MonitorRect> monitors) {
    const WindowPlace place = PlaceOnMonitors(top, left, width, height, monitors);
    // Both start equal, so a save before any move writes the start's place.
    asked_ = {place.left, place.top};
    shown_ = asked_;
    return asked_;
}

WindowPoint WindowPlacement::KeepOnMonitors(int width, int height,
                                            std::span<const MonitorRect> monitors) {
    const WindowPoint from = PlaceToSave();
    const WindowPlace place = PlaceOnMonitors(from.y, from.x, width, height, monitors);
    const WindowPoint to{place.left, place.top};
    if (!chosen_)
        asked_ = to;
    return to;
}

WindowPoint WindowPlacement::KeepTop(WindowPoint current, int width, int height,
                                     std::span<const MonitorRect> monitors) {
    const int limit = TopLimit(current.y, current.x, width, height, monitors);
    if (!chosen_)
        asked_.y = std::max(asked_.y, TopLimit(asked_.y, asked_.x, width, height, monitors));
    if (current.y < limit)
        current.y = limit;
    return current;
}

WindowPlacement::Adoption WindowPlacement::AdoptServerPlace(WindowPoint shown,
                                                            WindowPoint current) {
    Adoption a;
    std::vector<WindowPoint>& moves = a.moves;
    if (!chosen_ && shown != asked_ && !askedAgain_) {
        // Put elsewhere (a compositor that places new windows itself): asked
        // once more. From the place it shows at, so the request is not
        // dropped as one for the place the toolkit believes it has.
        askedAgain_ = true;
        if (current != shown)
            moves.push_back(shown);
        // Example: shown (10,20), current (0,0) and asked (100,50) give the moves (10,20), then
        // (100,50).
        moves.push_back(asked_);
        a.askedAgain = true;
        return a;
    }
    if (shown != current)
        moves.push_back(shown);
    return a;
}
