#pragma once
// Moonrise, upper transit and moonset for a place, and where the Moon is now.
//
// Instants are POSIX seconds of UTC. Rise and set are the moments the Moon's
// upper limb touches a sea-level horizon under standard refraction (34'),
// seen from the place (topocentric: the Moon's parallax of about a degree
// counts). Transit is the upper culmination: the topocentric hour angle
// passes 0. Times are found to a second; an event that cannot be bracketed
// is reported as none rather than guessed.

#include <optional>

#include "sky/Ephemeris.h"

namespace sky {

// Standard refraction at the horizon (rad): 34'.
inline constexpr double kHorizonRefraction = 34.0 / 60.0 * 3.14159265358979323846 / 180.0;
// How far ahead the next events are looked for (days).
inline constexpr double kSearchDays = 35.0;

struct MoonEvents {
    std::optional<double> rise;    // UTC, POSIX seconds
    std::optional<double> transit; // UTC, POSIX seconds
    std::optional<double> set;     // UTC, POSIX seconds
};

// The first rise, transit and set strictly after from and before from +
// days * 86400 (each may be missing, e.g. where the Moon stays up). About a
// minute in 1600-2500; outside, the Earth's turn is uncertain by deltaT
// (TimeScales.h), which moves them by as much.
MoonEvents NextMoonEvents(double from, const Place& place, double days = kSearchDays);

// The Moon over a stretch of time (a local day).
struct MoonSpan {
    MoonEvents first; // the first of each within [from, to)
    bool upAtStart = false;
    // Neither rise nor set within the span: it stays up (upAtStart) or stays
    // below the horizon the whole time.
    bool NoRiseOrSet() const { return !first.rise && !first.set; }
};
MoonSpan MoonEventsBetween(double from, double to, const Place& place);

// Where the Moon is at an instant, for people.
struct MoonPosition {
    double altitudeDegrees = 0.0; // apparent: refraction added above the horizon
    double azimuthDegrees = 0.0;  // from north through east, 0 <= x < 360
    double distanceKm = 0.0;      // Earth's centre to the Moon's centre (geometric)
    // The upper limb above the refracted horizon: between rise and set.
    bool up = false;
    // The lit side's direction in the picture as seen from here, with the
    // zenith up: the bright limb's position angle minus the parallactic angle
    // (degrees, counterclockwise from up, 0 <= x < 360).
    double brightLimbFromZenithDegrees = 0.0;
};
MoonPosition MoonPositionAt(double unixSeconds, const Place& place);

// Standard refraction (rad) for a geometric altitude h (rad), after
// Saemundsson; 0 where the refracted body would still be below the horizon.
double StandardRefraction(double geometricAltitude);

// The 16-point compass direction of an azimuth in degrees: "N", "NNE", ...,
// and its place in that list (0 north, 4 east, ...).
const char* CompassPoint(double azimuthDegrees);
int CompassIndex(double azimuthDegrees);

} // namespace sky
