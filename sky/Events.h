#pragma once
// The Moon's events in time order: principal phases, perigees, apogees,
// lunar and solar eclipses. Instants are POSIX seconds of UTC, each the event's
// canonical time rounded to the second (for an eclipse its greatest
// eclipse); "after" is decided on that time.

#include <cstdint>
#include <optional>
#include <vector>

#include "sky/Ephemeris.h"
#include "sky/LunarEclipses.h"
#include "sky/SolarEclipses.h"

namespace sky {

enum class EventKind {
    NewMoon,
    FirstQuarter,
    FullMoon,
    LastQuarter,
    Perigee,
    Apogee,
    LunarEclipse,
    SolarEclipse
};

struct MoonEvent {
    EventKind kind = EventKind::NewMoon;
    std::int64_t unixSeconds = 0;
    double distanceKm = 0.0;   // perigee, apogee and full moon: centre to centre
    bool supermoon = false;    // full moon nearer than kSupermoonDistanceKm
    LunarEclipse eclipse;      // lunar eclipse
    SolarEclipse solarEclipse; // solar eclipse, for the Earth as a whole
    // Eclipse seen from the place, when one is given: a lunar eclipse with the
    // Moon up at its greatest, a solar one with the Sun up during some of it.
    std::optional<bool> visible;
    std::optional<LocalSolarEclipse> seenFrom; // solar eclipse as the place sees it
};

// The next count events after unixSeconds; none for count <= 0. Times as
// good as the phases' (Phases.h): about a minute in 1600-2500, uncertain by
// deltaT outside.
std::vector<MoonEvent> EventsAfter(std::int64_t unixSeconds, int count,
                                   const std::optional<Place>& place = std::nullopt);

// The events with unixSeconds within [from, to), in order.
std::vector<MoonEvent> EventsBetween(std::int64_t from, std::int64_t to,
                                     const std::optional<Place>& place = std::nullopt);

// The principal phase of a quarter (0 new moon ... 3 last quarter).
EventKind PhaseEventKind(int quarter);

} // namespace sky
