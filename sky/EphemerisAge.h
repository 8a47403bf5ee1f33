#pragma once
// The Moon's age, phase and lit part from the ephemeris, for instants far
// from now. The gadget's longitude series (moon/MoonAge.h) tells the age
// from 1900 to 2100, within 0.001 day of the time since the ephemeris' new
// moon; farther out its deltaT (TT - UT: 64 s plus 1 s a year) leaves out
// deltaT's growth, 2.4 days by 9999, and its terms drift, so that by 7000 its
// new moon comes a day after the one the phases list. There the age is the
// time since the ephemeris' last new moon, so that the two always agree.
// Instants are POSIX seconds of UTC; ages in days.

#include <cstdint>

#include "moon/MoonAge.h"
#include "moon/MoonPhases.h"

namespace sky {

// 1900-01-01T00:00:00Z and 2100-01-01T00:00:00Z: the series tells the age
// at instants from the first up to the second.
inline constexpr std::int64_t kSeriesAgeFrom = -2208988800;
inline constexpr std::int64_t kSeriesAgeUntil = 4102444800;

bool SeriesTellsTheAge(std::int64_t unixSeconds);

struct EphemerisMoon {
    MoonState state; // age since the ephemeris' last new moon; the white band by its longitudes
    MoonPhase phase = MoonPhase::NewMoon;
    double litFraction = 0.0; // (1 - cos elongation) / 2, apparent longitudes of date
};

EphemerisMoon EphemerisMoonAt(std::int64_t unixSeconds);

} // namespace sky
