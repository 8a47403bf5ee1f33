#include "sky/Apsides.h"

#include <cmath>
#include <optional>

#include "sky/GeocentricMotion.h"
#include "sky/Search.h"
#include "sky/TimeScales.h"

namespace sky {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// The mean perigee of 1999 December 22 04:04:31 TT (POSIX seconds on the TT
// scale) and half the mean anomalistic month (seconds), with the slow
// lengthening of that month (days, in Julian centuries of 1325.55 anomalistic
// months from then; Chapront's mean elements as Meeus gives them). Only where
// each search starts: over the span 0000-9999 the terms in T^2 and T^3 move
// the mean apsis by up to five days, and deltaT (TT - UT) by two and a half
// more, as much as a quarter of the month.
constexpr double kMeanPerigee1999Tt = 945835470.7;
constexpr double kHalfAnomalisticMonth = 27.55454989 / 2.0 * kSecondsPerDay;
constexpr double kAnomalisticMonthsPerCentury = 1325.55;
// The true apsis falls within about two and a half days of the mean one (a
// perigee; an apogee within a day), and the apsis of the other kind half a
// month away: the search stays within this of the mean.
constexpr double kSearchHalfWidth = 6.0 * kSecondsPerDay;
// Steps of the bracketing scan when Newton's method strays (seconds).
constexpr double kScanStep = 0.5 * kSecondsPerDay;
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

// The mean apsis with that number, POSIX seconds of UTC.
double MeanApsis(std::int64_t number) {
    const double k = static_cast<double>(number) / 2.0;
    const double T = k / kAnomalisticMonthsPerCentury;
    const double driftDays = T * T * (-0.0006691 + T * (-0.000001098 + T * 0.0000000052));
    const double tt = kMeanPerigee1999Tt + static_cast<double>(number) * kHalfAnomalisticMonth +
                      driftDays * kSecondsPerDay;
    const double year = 1970.0 + tt / (365.2425 * kSecondsPerDay);
    return tt - ModelDeltaT(year);
}

// Newton's method on the distance's slope, with the slope's rate taken from
// the two-body pull of the Earth (the Sun's pull changes it by about one
// percent), which settles in four or five steps. Nothing when a step leaves
// the window or the extremum found is of the other kind.
std::optional<double> NewtonZeroSlope(double mean, bool perigee) {
    double t = mean;
    for (int i = 0; i < 8; ++i) {
        const Motion m = MoonGeometric(TerrestrialTime(t));
        const double r2 = Dot(m.position, m.position);
        const double r = std::sqrt(r2);
        const double rate = Dot(m.position, m.velocity) / r;
        // d/dt (p.v / r) = (v.v + p.a) / r - rate^2 / r, with p.a = -GM / r.
        const double acceleration =
            (Dot(m.velocity, m.velocity) - kEarthGmKm3PerDay2 / r - rate * rate) / r;
        // A perigee is a minimum: the slope rises through it.
        if ((acceleration > 0.0) != perigee)
            return std::nullopt;
        const double step = -rate / acceleration * kSecondsPerDay;
        t += step;
        if (!(std::fabs(t - mean) < kSearchHalfWidth))
            return std::nullopt;
        if (std::fabs(step) < kSlopeTolerance)
            return t;
    }
    return std::nullopt;
}

// Where the distance's slope is zero near the mean apsis, going the right
// way: falling to rising at a perigee, rising to falling at an apogee. When
// Newton's method strays, a scan out from the mean apsis for the nearest
// such crossing, then a bracketing search.
double ZeroSlope(double mean, bool perigee) {
    if (const auto t = NewtonZeroSlope(mean, perigee))
        return *t;
    const auto crosses = [perigee](double a, double b) {
        const double ra = DistanceRate(a);
        const double rb = DistanceRate(b);
        return perigee ? (ra <= 0.0 && rb > 0.0) : (ra >= 0.0 && rb < 0.0);
    };
    for (double d = 0.0; d < kSearchHalfWidth; d += kScanStep) {
        for (const double a : {mean + d, mean - d - kScanStep})
            if (crosses(a, a + kScanStep))
                return RootBetween(DistanceRate, a, a + kScanStep, kSlopeTolerance);
    }
    return mean; // not reached: each window holds its apsis
}

} // namespace

double MoonDistanceKm(double unixSeconds) {
    const Motion m = MoonGeometric(TerrestrialTime(unixSeconds));
    return std::sqrt(Dot(m.position, m.position));
}

Apsis ApsisNumbered(std::int64_t number) {
    const bool perigee = number % 2 == 0;
    const double mean = MeanApsis(number);
    // Within the window the distance has this one extremum: its slope goes
    // from falling to rising at a perigee, from rising to falling at an
    // apogee (the sign of the parabola below).
    const double slope = ZeroSlope(mean, perigee);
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
    // From an apsis before unixSeconds: the linear guess strays by up to a
    // quarter of a month from the mean (the drift above), so step back until
    // one is found before, then on to the first after.
    std::int64_t n =
        static_cast<std::int64_t>(std::floor(
            (static_cast<double>(unixSeconds) - kMeanPerigee1999Tt) / kHalfAnomalisticMonth)) -
        1;
    Apsis a = ApsisNumbered(n);
    while (a.unixSeconds > unixSeconds)
        a = ApsisNumbered(--n);
    while (a.unixSeconds <= unixSeconds)
        a = ApsisNumbered(++n);
    return a;
}

} // namespace sky
