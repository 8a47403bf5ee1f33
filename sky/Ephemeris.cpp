#include "sky/Ephemeris.h"

#include "sky/GeocentricMotion.h"
#include "sky/TimeScales.h"

#include <cmath>
#include <erfa.h>
#include <erfam.h>

namespace sky {
namespace {

struct Vector {
    double v[3] = {};
};

// A GCRS vector turned into the true equator and equinox of date.
Vector ToTrueOfDate(const JulianDate& tt, Vector gcrs) {
    double npb[3][3];
    eraPnm06a(tt.jd1, tt.jd2, npb);
    Vector out;
    eraRxp(npb, gcrs.v, out.v);
    return out;
}

// A body of this geometric motion relative to the Earth's centre, as seen
// from there.
Geocentric Describe(const JulianDate& tt, Motion geometric) {
    Vector apparentGcrs; // km, GCRS axes
    const Motion apparent = SeenFromEarthCentre(geometric);
    for (int i = 0; i < 3; ++i) {
        apparentGcrs.v[i] = apparent.position[i];
    }
    Vector ofDate = ToTrueOfDate(tt, apparentGcrs);
    Geocentric g;
    double r = 0.0;
    eraPn(ofDate.v, &r, g.direction);
    eraC2s(g.direction, &g.rightAscension, &g.declination);
    g.rightAscension = eraAnp(g.rightAscension);

    // True ecliptic of date: turn about the equinox by the true obliquity.
    double dpsi = 0.0;
    double deps = 0.0;
    eraNut06a(tt.jd1, tt.jd2, &dpsi, &deps);
    const double obliquity = eraObl06(tt.jd1, tt.jd2) + deps;
    double toEcliptic[3][3];
    eraIr(toEcliptic);
    eraRx(obliquity, toEcliptic);
    double ecliptic[3];
    eraRxp(toEcliptic, g.direction, ecliptic);
    eraC2s(ecliptic, &g.eclipticLongitude, &g.eclipticLatitude);
    g.eclipticLongitude = eraAnp(g.eclipticLongitude);
    g.distanceKm = eraPm(geometric.position);
    return g;
}

// The place's geocentric position (km) in the true equator of date: the
// terrestrial position turned by the apparent sidereal time gast (rad; polar
// motion, under 0.5", is left out).
Vector ObserverOfDate(double gast, const Place& place) {
    double itrs[3];
    // Fails (-1, -2) only for another ellipsoid or a latitude beyond the
    // poles, which ParsePlace and the settings refuse: then the Earth's
    // centre rather than ERFA's -1e9 marker.
    if (eraGd2gc(ERFA_WGS84, place.longitudeDegrees * ERFA_DD2R, place.latitudeDegrees * ERFA_DD2R,
                 0.0, itrs) != 0)
        itrs[0] = itrs[1] = itrs[2] = 0.0;
    Vector out;
    const double c = std::cos(gast);
    const double s = std::sin(gast);
    out.v[0] = (c * itrs[0] - s * itrs[1]) / 1000.0;
    out.v[1] = (s * itrs[0] + c * itrs[1]) / 1000.0;
    out.v[2] = itrs[2] / 1000.0;
    return out;
}

// A body at bodyKm (geocentric, true equator of date, km) seen from the place
// at apparent sidereal time gast (rad).
Topocentric FromPlace(double gast, const Place& given, const double bodyKm[3]) {
    // Every meridian meets at a pole: there the longitude is taken as 0, so
    // that each spelling of the pole has the same hour angles, transits and
    // azimuths (measured from the Greenwich meridian's direction).
    const Place place =
        std::fabs(given.latitudeDegrees) >= 90.0 ? Place{given.latitudeDegrees, 0.0} : given;
    const Vector observer = ObserverOfDate(gast, place);
    double seen[3];
    for (int i = 0; i < 3; ++i) {
        seen[i] = bodyKm[i] - observer.v[i];
    }
    Topocentric t;
    double unit[3];
    eraPn(seen, &t.distanceKm, unit);
    double ra = 0.0;
    eraC2s(unit, &ra, &t.declination);
    const double localSidereal = gast + place.longitudeDegrees * ERFA_DD2R;
    t.hourAngle = eraAnpm(localSidereal - ra);
    eraHd2ae(t.hourAngle, t.declination, place.latitudeDegrees * ERFA_DD2R, &t.azimuth,
             &t.altitude);
    return t;
}

Topocentric FromPlace(double unixSeconds, const Place& place, const Geocentric& body) {
    double bodyKm[3];
    for (int i = 0; i < 3; ++i) {
        bodyKm[i] = body.direction[i] * body.distanceKm;
    }
    return FromPlace(ApparentSiderealTime(unixSeconds), place, bodyKm);
}

} // namespace

double ApparentSiderealTime(double unixSeconds) {
    const JulianDate ut1 = UniversalTime1(unixSeconds);
    const JulianDate tt = TerrestrialTime(unixSeconds);
    return eraGst06a(ut1.jd1, ut1.jd2, tt.jd1, tt.jd2);
}

Geocentric MoonGeocentric(double unixSeconds) {
    const JulianDate tt = TerrestrialTime(unixSeconds);
    return Describe(tt, MoonGeometric(tt));
}

Geocentric SunGeocentric(double unixSeconds) {
    const JulianDate tt = TerrestrialTime(unixSeconds);
    return Describe(tt, SunGeometric(tt));
}

Topocentric MoonTopocentric(double unixSeconds, const Place& place) {
    return FromPlace(unixSeconds, place, MoonGeocentric(unixSeconds));
}

Topocentric SunTopocentric(double unixSeconds, const Place& place) {
    return FromPlace(unixSeconds, place, SunGeocentric(unixSeconds));
}

FrameOfDate FrameAt(double unixSeconds) {
    const JulianDate ut1 = UniversalTime1(unixSeconds);
    const JulianDate tt = TerrestrialTime(unixSeconds);
    FrameOfDate frame;
    frame.unixSeconds = unixSeconds;
    eraPnm06a(tt.jd1, tt.jd2, frame.npb);
    frame.equationOfEquinoxes =
        eraAnpm(ApparentSiderealTime(unixSeconds) - eraGmst06(ut1.jd1, ut1.jd2, tt.jd1, tt.jd2));
    return frame;
}

Topocentric MoonTopocentric(double unixSeconds, const Place& place, const FrameOfDate& frame) {
    const JulianDate ut1 = UniversalTime1(unixSeconds);
    const JulianDate tt = TerrestrialTime(unixSeconds);
    Motion geometric = MoonGeometric(tt);
    Motion apparent = SeenFromEarthCentre(geometric);
    double npb[3][3]; // ERFA takes its arguments as non-const
    eraCr(const_cast<double(*)[3]>(frame.npb), npb);
    double ofDate[3];
    eraRxp(npb, apparent.position, ofDate);
    // Light time changes the direction, not the geometric distance.
    double unit[3];
    double km = 0.0;
    eraPn(ofDate, &km, unit);
    const double distanceKm = eraPm(geometric.position);
    double bodyKm[3];
    for (int i = 0; i < 3; ++i) {
        bodyKm[i] = unit[i] * distanceKm;
    }
    const double gast =
        eraAnp(eraGmst06(ut1.jd1, ut1.jd2, tt.jd1, tt.jd2) + frame.equationOfEquinoxes);
    return FromPlace(gast, place, bodyKm);
}

} // namespace sky
