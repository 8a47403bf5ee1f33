#pragma once
// New moon, first quarter, full moon and last quarter from the ephemeris:
// the instants at which the Moon's apparent geocentric ecliptic longitude
// (true ecliptic and equinox of date) minus the Sun's is 0, 90, 180 or 270
// degrees.
//
// Instants are POSIX seconds of UTC. Each phase has one canonical time: its
// instant rounded to the second, found the same way whichever question led
// to it, and "after" is decided on that rounded time. So asking for the
// phases after a printed time gives the next one, and asking from a second
// earlier gives the same phase with the same time.

#include <cstdint>
#include <vector>

namespace sky {

struct PrincipalPhase {
    std::int64_t number = 0;      // counts quarters from the new moon of 2000 January 6
    int quarter = 0;              // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
    std::int64_t unixSeconds = 0; // the canonical time
};

// How the search for phase number n went: its instant (POSIX seconds of UTC,
// unrounded) and the Newton steps it took, the last one under a second.
// For tests, which hold the search to the few steps it needs.
struct PhaseSearch {
    double unixSeconds = 0.0;
    int steps = 0;
};
PhaseSearch SearchPhase(std::int64_t number);

// The phase with that number (quarter = number mod 4).
PrincipalPhase PhaseNumbered(std::int64_t number);

// The first phase whose canonical time is after unixSeconds.
PrincipalPhase NextPhase(std::int64_t unixSeconds);
// The last phase whose canonical time is at or before unixSeconds.
PrincipalPhase PreviousPhase(std::int64_t unixSeconds);

// Within the years kKnownSkyFirstYear to kKnownSkyEndYear (TimeScales.h)
// times are good to about a minute; outside, uncertain by deltaT
// (DeltaTUncertainty), by minutes to hours at the ends of 0000-9999.
// The next count phases after unixSeconds, in order; none for count <= 0.
std::vector<PrincipalPhase> NextPhases(std::int64_t unixSeconds, int count);

} // namespace sky
