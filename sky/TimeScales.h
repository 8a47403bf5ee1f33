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
double ModelDeltaT(double decimalYear);

} // namespace sky
