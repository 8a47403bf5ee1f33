/*
 * Computes the Moon's age and nearness to a principal phase from ecliptic longitudes of the Sun
 * and Moon, each a mean motion plus a truncated sine or cosine series evaluated at a Modified
 * Julian Date shifted by a linear ΔT. The most recent new moon is found by stepping along the
 * elongation at its mean rate until it reaches zero, and the age is the time since then.
 * MoonStateAt pairs that age with a ±1 degree elongation test, and TimeArgumentAt lets Unix
 * seconds enter the same path. No state is kept between calls.
 */
#include "moon/MoonAge.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
// The MJD of J2000.0, from which DeltaT and both series count time.
constexpr double kJ2000 = 51544.5;
// One mean lunation at that rate: the step between two new-moon searches.
constexpr double kSearchPeriod = 360.0 / kMeanElongationRate;
constexpr int kMaxRefinePasses = 19;
// The clock fields are read at UTC+9.
constexpr double kLocalOffsetDays = 0.375;
// 1970-01-01 0 h UTC, where Unix seconds count from.
constexpr double kMjdOf1970 = 40587.0;

struct Term {
    double amplitude; // degrees
    double rate;      // degrees per Julian year (Sun) or century (Moon)
    double phase;     // degrees
};

// Sine terms of the Sun's longitude. The first amplitude also shrinks by
// 0.00005 degrees per Julian year.
constexpr Term kSunTerms[] = {
    {1.9146, 359.991, 357.538}, {0.02, 719.981, 355.05},  {0.0048, 19.341, 234.95},
    {0.002, 329.64, 247.1},     {0.0018, 4452.67, 297.8}, {0.0018, 0.2, 251.3},
    {0.0015, 450.37, 343.2},    {0.0013, 225.18, 81.4},   {0.0008, 659.29, 132.5},
    {0.0007, 90.38, 153.3},     {0.0007, 30.35, 206.8},   {0.0006, 337.18, 29.8},
    {0.0005, 1.5, 207.4},       {0.0005, 22.81, 291.2},   {0.0004, 315.56, 234.9},
    {0.0004, 299.3, 157.3},     {0.0004, 720.02, 21.1},   {0.0003, 1079.97, 352.5},
    {0.0003, 44.43, 329.7},
};
static_assert(std::size(kSunTerms) == 19);

// Cosine terms of the Moon's longitude.
constexpr Term kMoonTerms[] = {
    {6.2888, 477198.868, 44.963}, {1.274, 413335.35, 10.74}, {0.6583, 890534.22, 145.7},
    {0.2136, 954397.74, 179.93},  {0.1851, 35999.05, 87.53}, {0.1144, 966404, 276.5},
    {0.0588, 63863.5, 124.2},     {0.0571, 377336.3, 13.2},  {0.0533, 1367733.1, 280.7},
    {0.0458, 854535.2, 148.2},    {0.0409, 441199.8, 47.4},  {0.0347, 445267.1, 27.9},
    {0.0304, 513197.9, 222.5},    {0.0154, 75870, 41},       {0.0125, 1443603, 52},
    {0.011, 489205, 142},         {0.0107, 1303870, 246},    {0.01, 1431597, 315},
    {0.0085, 826671, 111},        {0.0079, 449334, 188},     {0.0068, 926533, 323},
    {0.0052, 31932, 107},         {0.005, 481266, 205},      {0.004, 1331734, 283},
    {0.004, 1844932, 56},         {0.004, 133, 29},          {0.0038, 1781068, 21},
    {0.0037, 541062, 259},        {0.0028, 1934, 145},       {0.0027, 918399, 182},
    {0.0026, 1379739, 17},        {0.0024, 99863, 122},      {0.0023, 922466, 163},
    {0.0022, 818536, 151},        {0.0021, 990397, 357},     {0.0021, 71998, 85},
    {0.0021, 341337, 16},         {0.0018, 401329, 274},     {0.0016, 1856938, 152},
    {0.0012, 1267871, 249},       {0.0011, 1920802, 186},    {0.0009, 858602, 129},
    {0.0008, 1403732, 98},        {0.0007, 790672, 114},     {0.0007, 405201, 50},
    {0.0007, 485333, 186},        {0.0007, 27864, 127},      {0.0006, 111869, 38},
    {0.0006, 2258267, 156},       {0.0005, 1908795, 90},     {0.0005, 1745069, 24},
    {0.0005, 509131, 242},        {0.0004, 39871, 223},      {0.0004, 12006, 187},
};
static_assert(std::size(kMoonTerms) == 54);

// Terrestrial minus Universal Time in days: 64 s at J2000.0, growing by one
// second a year.
double DeltaT(double t) {
    // One year after J2000, (1 + 64) / 86400 days, i.e. 65 s.
    return ((t - kJ2000) / 365.2425 + 64.0) / 86400.0;
}

double ReduceDegrees(double lambda) {
    // fmod keeps the dividend's sign, so -10 stays -10 and the next step makes it 350.
    lambda = std::fmod(lambda, 360.0);
    if (lambda < 0.0)
        lambda += 360.0;
    return lambda;
}

bool InBand(double e, double low, double high) {
    // Strict on both ends: exactly 89 or 91 lies outside the band.
    return e > low && e < high;
}

} // namespace

double DateToMjd(double year, double month, double day) {
    // January and February count as months 13 and 14 of the year before, so a leap day falls at
    // the end of the counted year.
    if (month == 1.0 || month == 2.0) {
        year -= 1.0;
        month += 12.0;
    }
    // The year terms add the Gregorian leap days; e.g. 2000-01-01 becomes 1999/13/1: 730134 + 4 -
    // 19 + 336 + 1 - 678912 = 51544.
    return std::floor(365.25 * year) + std::floor(year * 0.0025) - std::floor(year * 0.01) +
           std::floor(30.59 * (month - 2.0)) + day - 678912.0;
}

double LocalTimeToMjd(double mjd, double hour, double minute, double second) {
    // Subtracting 9 hours turns the UTC+9 clock into Universal Time: local 09:00 on date mjd gives
    // exactly mjd.
    return mjd - kLocalOffsetDays + hour / 24.0 + minute / 1440.0 + second / 86400.0;
}

double SunLongitude(double t) {
    // Julian years from J2000 in terrestrial time; the Sun's rates are per year.
    const double T = (t - kJ2000 + DeltaT(t)) / 365.25;
    double lambda = 280.4603 + 360.00769 * T;
    for (std::size_t n = 0; n < std::size(kSunTerms); ++n) {
        const Term& term = kSunTerms[n];
        const double amplitude = n == 0 ? term.amplitude - 0.00005 * T : term.amplitude;
        lambda += amplitude * std::sin((term.rate * T + term.phase) * kDegToRad);
    }
    return ReduceDegrees(lambda);
}

double MoonLongitude(double t) {
    // Julian centuries here, matching the Moon's rates.
    const double T = (t - kJ2000 + DeltaT(t)) / 36525.0;
    double lambda = 218.3166 + 481267.8811 * T - 0.0015 * T * T;
    for (const Term& term : kMoonTerms)
        lambda += term.amplitude * std::cos((term.rate * T + term.phase) * kDegToRad);
    return ReduceDegrees(lambda);
}

double RefineToElongation(double target, double tn) {
    for (int pass = 0; pass < kMaxRefinePasses; ++pass) {
        double d = MoonLongitude(tn) - SunLongitude(tn) - target;
        while (d > 180.0)
            d -= 360.0;
        while (d <= -180.0)
            d += 360.0;
        if (d >= -kElongationTolerance && d <= kElongationTolerance)
            break;
        // A lead of d degrees means tn is d / 12.1818 days late; e.g. d = 6.09 steps back half a
        // day.
        tn -= d / kMeanElongationRate;
    }
    return tn;
}

double MoonAgeAt(double t) {
    // Searching from t itself finds the nearest new moon, which may lie after t.
    double tn = RefineToElongation(0.0, t);
    const double age = t - tn;
    // kSearchPeriod is 360 / 12.1818, about 29.55 days.
    if (age >= 0.0 && age <= kSearchPeriod)
        return age;
    // The nearest new moon was the wrong one: step whole periods and search
    // again, so the result is the time since the most recent one.
    if (age > kSearchPeriod) {
        tn += kSearchPeriod;
    } else {
        // A negative age means the new moon found is after t: search again a period earlier, or
        // two periods earlier when it lies more than a period ahead.
        tn -= kSearchPeriod;
        if (age < -kSearchPeriod)
            tn -= kSearchPeriod;
    }
    tn = RefineToElongation(0.0, tn);
    return t - tn;
}

bool InPrincipalPhaseBand(double moonLongitude, double sunLongitude) {
    // Not reduced: across 0/360 a quarter shows as 270 instead of 90, hence
    // both quarter bands.
    const double e = std::fabs(moonLongitude - sunLongitude);
    // At 12.18 degrees a day, the ±1 degree bands last about two hours on each side; e above 359
    // is the new moon seen across 0/360.
    return e > 359.0 || e < 1.0 || InBand(e, 89.0, 91.0) || InBand(e, 179.0, 181.0) ||
           InBand(e, 269.0, 271.0);
}

MoonState MoonStateAt(double t) {
    MoonState state;
    state.age = MoonAgeAt(t);
    const double moon = MoonLongitude(t);
    // The band is judged from the longitudes at t, independently of the age computed above.
    state.principalPhase = InPrincipalPhaseBand(moon, SunLongitude(t));
    return state;
}

double TimeArgumentAt(std::int64_t unixSeconds) {
    // Seconds become days; Unix second 0 gives MJD 40587.
    return kMjdOf1970 + static_cast<double>(unixSeconds) / 86400.0;
}

MoonState MoonStateAtInstant(std::int64_t unixSeconds) {
    return MoonStateAt(TimeArgumentAt(unixSeconds));
}
