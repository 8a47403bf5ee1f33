#include "sky/GeocentricMotion.h"

#include <cmath>
#include <erfa.h>
#include <erfam.h>

#include "sky/Ephemeris.h"

namespace sky {
namespace {

// Light's speed in km per day.
constexpr double kLightKmPerDay = ERFA_CMPS / 1000.0 * ERFA_DAYSEC;

Motion FromAu(const double pv[2][3], double sign) {
    Motion m;
    for (int i = 0; i < 3; ++i) {
        m.position[i] = sign * pv[0][i] * kKmPerAu;
        m.velocity[i] = sign * pv[1][i] * kKmPerAu;
    }
    return m;
}

double Length(const double v[3]) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

void Turn(const double matrix[3][3], const double v[3], double out[3]) {
    for (int i = 0; i < 3; ++i)
        out[i] = matrix[i][0] * v[0] + matrix[i][1] * v[1] + matrix[i][2] * v[2];
}

} // namespace

Motion Carried(const Motion& m, double days) {
    Motion out = m;
    for (int i = 0; i < 3; ++i)
        out.position[i] += m.velocity[i] * days;
    return out;
}

Motion SeenFromEarthCentre(const Motion& m) {
    return Carried(m, -Length(m.position) / kLightKmPerDay);
}

Motion MoonGeometric(const JulianDate& tt) {
    double pv[2][3]; // GCRS, au and au/day
    eraMoon98(tt.jd1, tt.jd2, pv);
    return FromAu(pv, 1.0);
}

Motion MoonApparent(const JulianDate& tt) {
    return SeenFromEarthCentre(MoonGeometric(tt));
}

Motion SunGeometric(const JulianDate& tt) {
    double heliocentric[2][3]; // the Earth around the Sun, au and au/day
    double barycentric[2][3];
    // Status 1 (outside 1900-2100) is ERFA's warning of the slower
    // degradation stated in the header; the position is still the best
    // there is, and no other status exists.
    eraEpv00(tt.jd1, tt.jd2, heliocentric, barycentric);
    return FromAu(heliocentric, -1.0);
}

Motion SunApparent(const JulianDate& tt) {
    return SeenFromEarthCentre(SunGeometric(tt));
}

void GcrsToTrueEcliptic(const JulianDate& tt, double matrix[3][3]) {
    double dpsi = 0.0, deps = 0.0, epsa = 0.0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn00b(tt.jd1, tt.jd2, &dpsi, &deps, &epsa, rb, rp, rbp, rn, rbpn);
    // True equator of date to true ecliptic of date: a turn about the
    // equinox by the true obliquity.
    double toEcliptic[3][3];
    eraIr(toEcliptic);
    eraRx(epsa + deps, toEcliptic);
    eraRxr(toEcliptic, rbpn, matrix);
}

LongitudeAndRate EclipticLongitude(const double matrix[3][3], const Motion& m) {
    double p[3], v[3];
    Turn(matrix, m.position, p);
    Turn(matrix, m.velocity, v);
    const double r2 = p[0] * p[0] + p[1] * p[1];
    return {std::atan2(p[1], p[0]), (p[0] * v[1] - p[1] * v[0]) / r2};
}

} // namespace sky
