#pragma once
// The Moon's age: pure astronomy of an instant, no clock read.
//
// Time arguments t are Modified Julian Dates in Universal Time (t = 0 is
// 1858-11-17 0 h, 51544.5 is J2000.0). Longitudes are ecliptic, in degrees,
// 0 <= λ < 360. The moon age is in days since the most recent new moon.
// Clock fields are those of Japan Standard Time (UTC+9).

#include <cstdint>

// Gregorian date at 0 h as a Modified Julian Date; the arguments hold whole
// numbers (month 1-12). Dates are not validated.
double DateToMjd(double year, double month, double day);

// The time argument for a local (UTC+9) time of day on the date mjd.
double LocalTimeToMjd(double mjd, double hour, double minute, double second);

double SunLongitude(double t);
double MoonLongitude(double t);

// Mean rate of the Moon's longitude relative to the Sun, degrees per day.
inline constexpr double kMeanElongationRate = 12.1818;
// How close a refined instant's elongation is to its target, in degrees.
inline constexpr double kElongationTolerance = 0.0001;

// Moves tn onto the nearest instant, before or after it, at which the Moon's
// longitude minus the Sun's is target degrees (0 for a new moon), stepping at
// the mean rate until within 0.0001 degrees or for at most 19 passes; after
// the last pass the estimate stands whether it converged or not.
double RefineToElongation(double target, double tn);

// Days since the most recent new moon at t, from 0 to a little under 30.
double MoonAgeAt(double t);

// Whether the Moon is within about two hours of new moon, first quarter, full
// moon or last quarter, given both longitudes.
bool InPrincipalPhaseBand(double moonLongitude, double sunLongitude);

// The age and whether the Moon is within about two hours of new moon, first
// quarter, full moon or last quarter (the band in which its picture turns
// white), at t.
struct MoonState {
    double age = 0.0;
    bool principalPhase = false;
};
MoonState MoonStateAt(double t);

// The same at an instant in seconds since 1970-01-01 00:00 UTC (leap seconds
// not counted). Its time argument, 40587 + seconds / 86400, is the one its
// Japan Standard Time fields give through LocalTimeToMjd, to rounding; it
// does not depend on the machine's time zone.
double TimeArgumentAt(std::int64_t unixSeconds);
MoonState MoonStateAtInstant(std::int64_t unixSeconds);
