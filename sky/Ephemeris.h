#pragma once
// Positions of the Moon and the Sun from ERFA (Moon: eraMoon98; Earth around
// the Sun: eraEpv00), seen from the Earth's centre or from a place on it.
//
// Instants are POSIX seconds of UTC (fractions allowed). Angles are radians.
// "Of date" frames are the true equator and equinox of date (IAU 2006/2000A
// precession-nutation) and the true ecliptic of date (its obliquity including
// nutation). "Apparent" directions include light time and, for the Sun,
// annual aberration (the planetary aberration of a body seen from the
// Earth's centre); gravitational deflection (< 0.01") is left out.

namespace sky {

inline constexpr double kKmPerAu = 149597870.7;
// IAU 2015 nominal equatorial radius of the Earth (km), and the Sun's (km).
inline constexpr double kEarthRadiusKm = 6378.1366;
inline constexpr double kSunRadiusKm = 695700.0;
// The Moon's mean radius (km).
inline constexpr double kMoonRadiusKm = 1737.4;

// An observer on the WGS84 ellipsoid at sea level. Degrees, north and east
// positive: -90 <= latitude <= 90, -180 <= longitude <= 180.
struct Place {
    double latitudeDegrees = 0.0;
    double longitudeDegrees = 0.0;
};

// A body seen from the Earth's centre.
struct Geocentric {
    double eclipticLongitude = 0.0; // apparent, true ecliptic of date, rad, 0 <= x < 2 pi
    double eclipticLatitude = 0.0;  // apparent, true ecliptic of date, rad
    double rightAscension = 0.0;    // apparent, true equator of date, rad, 0 <= x < 2 pi
    double declination = 0.0;       // apparent, true equator of date, rad
    double direction[3] = {};       // apparent unit vector, true equator of date
    double distanceKm = 0.0;        // geometric, centre of the Earth to centre of the body
};

Geocentric MoonGeocentric(double unixSeconds);
Geocentric SunGeocentric(double unixSeconds);

// A body seen from a place (parallax included), before refraction.
struct Topocentric {
    double hourAngle = 0.0;   // local apparent hour angle, rad, -pi < x <= pi (west positive)
    double declination = 0.0; // topocentric apparent, true equator of date, rad
    double altitude = 0.0;    // geometric altitude above the horizon, rad
    double azimuth = 0.0;     // from north through east, rad, 0 <= x < 2 pi
    double distanceKm = 0.0;  // observer to the body's centre
};

Topocentric MoonTopocentric(double unixSeconds, const Place& place);
Topocentric SunTopocentric(double unixSeconds, const Place& place);

// The slowly changing part of "of date" at an instant: the matrix from GCRS to
// the true equator and equinox of date (precession, nutation, frame bias) and
// the equation of the equinoxes (rad, apparent minus mean sidereal time).
// Computing them is most of a position's cost; within a day of its instant a
// frame serves other instants to about 0.2" (precession moves 0.14" a day,
// nutation less), so searches that evaluate many instants share one.
struct FrameOfDate {
    double unixSeconds = 0.0; // the instant it was computed for (UTC)
    double npb[3][3] = {};
    double equationOfEquinoxes = 0.0;
};
FrameOfDate FrameAt(double unixSeconds);

// MoonTopocentric with the frame of a nearby instant.
Topocentric MoonTopocentric(double unixSeconds, const Place& place, const FrameOfDate& frame);

// Greenwich apparent sidereal time (rad, 0 <= x < 2 pi) of a UTC instant.
double ApparentSiderealTime(double unixSeconds);

} // namespace sky
