#pragma once
// The Moon and the Sun seen from the Earth's centre as vectors that can be
// carried along a short arc, for the event searches: positions in km and
// velocities in km per day, both in GCRS axes, at a date in Terrestrial Time.

#include "sky/TimeScales.h"

namespace sky {

struct Motion {
    double position[3] = {}; // km, GCRS axes
    double velocity[3] = {}; // km per day (TT), GCRS axes
};

// Where a body whose geometric motion relative to the Earth's centre is m is
// seen from there: one light time back along that relative path. For the Sun
// this is light time and annual aberration together.
Motion SeenFromEarthCentre(const Motion& m);

// The Moon's geometric position (eraMoon98), centre to centre. ERFA gives
// it for 1900-2100 within 10" in longitude (about 20 s of the Moon's
// motion), degrading slowly with centuries before and after.
Motion MoonGeometric(const JulianDate& tt);
// Where the Moon is seen: one light time (about 1.3 s) back along its path.
Motion MoonApparent(const JulianDate& tt);
// The Sun's geometric position (eraEpv00, the Earth around the Sun turned
// round), centre to centre: within 5 km over 1900-2100; outside, where
// eraEpv00 warns (status 1), the error grows but stays far below what moves
// an event by a second.
Motion SunGeometric(const JulianDate& tt);
// Where the Sun is seen: light time and annual aberration, which from the
// Earth's centre amount to going back one light time along the Earth's path.
// The Earth's shadow points straight away from this place.
Motion SunApparent(const JulianDate& tt);

// The motion carried on by days at its velocity: good to a fraction of an
// arcsecond for the Sun over a day, for the Moon over minutes.
Motion Carried(const Motion& m, double days);

// The matrix that turns GCRS vectors into the true ecliptic and equinox of
// date (IAU 2000B nutation, within a milliarcsecond of 2000A).
void GcrsToTrueEcliptic(const JulianDate& tt, double matrix[3][3]);

// Ecliptic longitude (rad, -pi < x <= pi) and its rate (rad per day) of a
// motion in the axes of a matrix from GcrsToTrueEcliptic.
struct LongitudeAndRate {
    double longitude = 0.0;
    double rate = 0.0;
};
LongitudeAndRate EclipticLongitude(const double matrix[3][3], const Motion& m);

} // namespace sky
