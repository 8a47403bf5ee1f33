#pragma once
// The Moon at one instant as the gadget tells it: what the picture, the label,
// the hints and the accessible name are made from. Plain values, computed
// without the toolkit.

#include <optional>

#include "clock/WallClock.h"
#include "moon/MoonAge.h"
#include "moon/MoonPhases.h"
#include "sky/Phases.h"

struct MoonSnapshot {
    Instant at = 0;                       // POSIX seconds (UTC)
    MoonState state;                      // the age in days since the new moon, and the white band
    MoonPhase phase = MoonPhase::NewMoon; // of the eight, as the command line names it
    double litFraction = 0.0;             // of the disc, 0 to 1
};

// From the gadget's own series, at one time argument, from 1900 to 2100;
// from the ephemeris beyond (sky/EphemerisAge.h). Every window and the
// command line's --age give these figures.
MoonSnapshot MoonSnapshotAt(Instant at);

// The next principal phase after an instant, from the ephemeris, searched
// again only once that phase has passed or the clock went back: a search
// takes far longer than the minute's other figures.
class ComingPhase {
public:
    sky::PrincipalPhase After(Instant at);
    // How many searches were made, for tests.
    int Searches() const { return searches_; }

private:
    std::optional<sky::PrincipalPhase> next_;
    Instant from_ = 0;
    int searches_ = 0;
};
