#include "sky/TimeScales.h"

#include <cmath>
#include <erfa.h>
#include <erfam.h>

namespace sky {
namespace {

constexpr double kUnixEpochJd = 2440587.5; // 1970-01-01 00:00 as a Julian Date
constexpr double kSecondsPerDay = 86400.0;
constexpr double kTtMinusTai = 32.184; // seconds

// POSIX time counts every day as 86400 s, so the UTC calendar day and its
// fraction come out directly; ERFA's quasi-JD for UTC uses the same split.
JulianDate UtcJulianDate(double unixSeconds) {
    const double days = std::floor(unixSeconds / kSecondsPerDay);
    const double fraction = (unixSeconds - days * kSecondsPerDay) / kSecondsPerDay;
    return {kUnixEpochJd + days, fraction};
}

// Years in which leap seconds keep |UT1 - UTC| < 0.9 s. The table in ERFA
// ends with its release; a few years beyond it the error is still seconds.
bool UtcFollowsUt1(double year) {
    return year >= 1972.0 && year < 2040.0;
}

} // namespace

double DecimalYear(double unixSeconds) {
    return 1970.0 + unixSeconds / (365.2425 * kSecondsPerDay);
}

double DeltaTUncertainty(double decimalYear) {
    const double centuries = (decimalYear - 1820.0) / 100.0;
    return 0.8 * centuries * centuries;
}

double ModelDeltaT(double y) {
    // Piecewise polynomials in years, each valid for its span; beyond them
    // the long-term parabola.
    if (y < 1900.0 || y >= 2150.0) {
        const double u = (y - 1820.0) / 100.0;
        return -20.0 + 32.0 * u * u;
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
               0.000197 * t * t * t * t;
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
               0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - y);
}

JulianDate UniversalTime1(double unixSeconds) {
    const JulianDate utc = UtcJulianDate(unixSeconds);
    const double year = DecimalYear(unixSeconds);
    if (UtcFollowsUt1(year)) {
        return utc;
    }
    // UT1 from TT and the model. Before 1960 UTC did not exist as such;
    // the civil instant is read as UT1.
    if (year < 1960.0) {
        return utc;
    }
    const JulianDate tt = TerrestrialTime(unixSeconds);
    return {tt.jd1, tt.jd2 - ModelDeltaT(year) / kSecondsPerDay};
}

JulianDate TerrestrialTime(double unixSeconds) {
    const JulianDate utc = UtcJulianDate(unixSeconds);
    JulianDate tai;
    JulianDate tt;
    // eraUtctai fails before 1960 (no UTC) and warns (status 1) past the
    // table's reach, where its last value is the best guess there is.
    if (eraUtctai(utc.jd1, utc.jd2, &tai.jd1, &tai.jd2) >= 0 &&
        eraTaitt(tai.jd1, tai.jd2, &tt.jd1, &tt.jd2) == 0 && DecimalYear(unixSeconds) < 2040.0) {
        return tt;
    }
    const double deltaT = ModelDeltaT(DecimalYear(unixSeconds));
    return {utc.jd1, utc.jd2 + deltaT / kSecondsPerDay};
}

} // namespace sky
