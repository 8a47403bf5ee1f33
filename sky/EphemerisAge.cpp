#include "sky/EphemerisAge.h"

#include <numbers>

#include "sky/Ephemeris.h"
#include "sky/Phases.h"

namespace sky {

bool SeriesTellsTheAge(std::int64_t unixSeconds) {
    return unixSeconds >= kSeriesAgeFrom && unixSeconds < kSeriesAgeUntil;
}

EphemerisMoon EphemerisMoonAt(std::int64_t unixSeconds) {
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    // The last principal phase at or before the instant, then back to its
    // new moon: a listed new moon has the age 0 at its own second.
    const PrincipalPhase last = PreviousPhase(unixSeconds);
    const PrincipalPhase newMoon =
        last.quarter == 0 ? last : PhaseNumbered(last.number - last.quarter);
    const double t = static_cast<double>(unixSeconds);
    const double moon = MoonGeocentric(t).eclipticLongitude * kDegrees;
    const double sun = SunGeocentric(t).eclipticLongitude * kDegrees;
    EphemerisMoon m;
    m.state.age = static_cast<double>(unixSeconds - newMoon.unixSeconds) / 86400.0;
    m.state.principalPhase = InPrincipalPhaseBand(moon, sun);
    m.phase = PhaseOfLongitudes(moon, sun);
    m.litFraction = LitFraction(ElongationOf(moon, sun));
    return m;
}

} // namespace sky
