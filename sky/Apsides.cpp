#include "sky/Apsides.h"

#include <cmath>

#include "sky/GeocentricMotion.h"
#include "sky/Search.h"
#include "sky/TimeScales.h"

namespace sky {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// The mean perigee of 1999 December 22 (POSIX seconds) and half the mean
// anomalistic month (seconds): only where each search starts. The true
// apsis falls within three days of the mean one.
constexpr double kMeanPerigee1999 = 945835407.0;
constexpr double kHalfAnomalisticMonth = 27.55454989 / 2.0 * kSecondsPerDay;
constexpr double kSearchHalfWidth = 4.0 * kSecondsPerDay;
// The distance's slope is zero at an apsis; it is found to this (seconds),
// then a parabola through the distance itself places the extremum.
constexpr double kSlopeTolerance = 1.0;
constexpr double kParabolaHalfWidth = 1800.0;
// The Earth's GM plus the Moon's (km^3/s^2, DE430) in km^3 per day^2.
constexpr double kEarthGmKm3PerDay2 = (398600.435 + 4902.800) * kSecondsPerDay * kSecondsPerDay;

double Dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The rate at which the distance changes (km per day).
double DistanceRate(double unixSeconds) {
    const Motion m = MoonGeometric(TerrestrialTime(unixSeconds));
    return Dot(m.position, m.velocity) / std::sqrt(Dot(m.position, m.position));
}

// Where the distance's slope is zero near the mean apsis. Newton's method
// with the slope's rate taken from the two-body pull of the Earth (the Sun's
// pull changes it by about one percent), which settles in four or five
// steps; when a step would leave the window, a bracketing search instead.
double ZeroSlope(double mean) {
    const double low = mean - kSearchHalfWidth;
    const double high = mean + kSearchHalfWidth;
    double t = mean;
    for (int i = 0; i < 8; ++i) {
        const Motion m = MoonGeometric(TerrestrialTime(t));
        const double r2 = Dot(m.position, m.position);
        const double r = std::sqrt(r2);
        const double rate = Dot(m.position, m.velocity) / r;
        // d/dt (p.v / r) = (v.v + p.a) / r - rate^2 / r, with p.a = -GM / r.
        const double acceleration =
            (Dot(m.velocity, m.velocity) - kEarthGmKm3PerDay2 / r - rate * rate) / r;
        const double step = -rate / acceleration * kSecondsPerDay;
        t += step;
        if (!(t > low && t < high))
            break;
        if (std::fabs(step) < kSlopeTolerance)
            return t;
    }
    return RootBetween(DistanceRate, low, high, kSlopeTolerance);
}

} // namespace

double MoonDistanceKm(double unixSeconds) {
    const Motion m = MoonGeometric(TerrestrialTime(unixSeconds));
    return std::sqrt(Dot(m.position, m.position));
}

Apsis ApsisNumbered(std::int64_t number) {
    const bool perigee = number % 2 == 0;
    const double mean = kMeanPerigee1999 + static_cast<double>(number) * kHalfAnomalisticMonth;
    // Within the window the distance has this one extremum: its slope goes
    // from falling to rising at a perigee, from rising to falling at an
    // apogee (the sign of the parabola below).
    const double slope = ZeroSlope(mean);
    // The extremum is shallow, so settle it on the distance itself: the
    // vertex of the parabola through three distances around it.
    const double h = kParabolaHalfWidth;
    const double before = MoonDistanceKm(slope - h);
    const double at = MoonDistanceKm(slope);
    const double after = MoonDistanceKm(slope + h);
    const double curvature = before - 2.0 * at + after;
    const double shift = curvature != 0.0 ? h * (before - after) / (2.0 * curvature) : 0.0;
    const double vertex = at - (before - after) * (before - after) / (8.0 * curvature);
    Apsis a;
    a.number = number;
    a.kind = perigee ? ApsisKind::Perigee : ApsisKind::Apogee;
    a.unixSeconds = std::llround(slope + shift);
    a.distanceKm = curvature != 0.0 ? vertex : at;
    return a;
}

Apsis NextApsis(std::int64_t unixSeconds) {
    std::int64_t n =
        static_cast<std::int64_t>(std::floor((static_cast<double>(unixSeconds) - kMeanPerigee1999) /
                                             kHalfAnomalisticMonth)) -
        1;
    Apsis a = ApsisNumbered(n);
    while (a.unixSeconds <= unixSeconds)
        a = ApsisNumbered(++n);
    return a;
}

} // namespace sky
