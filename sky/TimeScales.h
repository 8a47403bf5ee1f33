#pragma once
// Time scales for the ephemeris. An instant is given as POSIX seconds of UTC
// (seconds since 1970-01-01 00:00 UTC, leap seconds not counted), fractions
// allowed; the results are two-part Julian Dates as ERFA takes them.

namespace sky {

// A Julian Date split in two parts (days); the date is jd1 + jd2. Keeping
// the day number apart from the fraction preserves precision.
struct JulianDate {
    double jd1 = 0.0;
    double jd2 = 0.0;
};

// Terrestrial Time (TT) of a UTC instant: UTC + (TAI - UTC) + 32.184 s while
// the leap-second table applies (1960 on), else UT1 + deltaT.
JulianDate TerrestrialTime(double unixSeconds);

// Universal Time (UT1) of a UTC instant. While UTC is kept within 0.9 s of
// UT1 by leap seconds (1972 to a few years past the table), UT1 is taken as
// UTC; outside that span from the deltaT model below.
JulianDate UniversalTime1(double unixSeconds);

// deltaT = TT - UT1 in seconds for a decimal year (Espenak and Meeus's
// polynomial model of 2006). Used only where UTC does not follow UT1.
// Known from observation since about 1600; before, from eclipse records,
// to the standard error below; after the present, a guess that grows as
// fast.
double ModelDeltaT(double decimalYear);

// The years whose times the program gives to the minute without caveat:
// deltaT known within seconds, the ephemerides (eraMoon98, eraEpv00) far
// within a minute of the Moon's and Sun's paths.
constexpr double kKnownSkyFirstYear = 1600.0;
constexpr double kKnownSkyEndYear = 2501.0; // the first year after the span

// The standard error of deltaT in seconds, 0.8 s times the square of the
// centuries from 1820 (Morrison and Stephenson 2004: 55 s in 1000, 260 s in
// the year 0); the same rule after 1820 is a lower bound for a prediction.
double DeltaTUncertainty(double decimalYear);

// The decimal year of an instant (POSIX seconds of UTC).
double DecimalYear(double unixSeconds);

} // namespace sky
