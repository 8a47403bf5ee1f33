#pragma once
// The Moon's age and its picture.
//
// Time arguments t are Modified Julian Dates in Universal Time (t = 0 is
// 1858-11-17 0 h, 51544.5 is J2000.0). Longitudes are ecliptic, in degrees,
// 0 <= λ < 360. The moon age is in days since the most recent new moon.
// The local clock is always read as Japan Standard Time (UTC+9), whatever the
// machine's time zone says.

#include <cstdint>

#include "Canvas.h"

// Gregorian date at 0 h as a Modified Julian Date; the arguments hold whole
// numbers (month 1-12). Dates are not validated.
double DateToMjd(double year, double month, double day);

// The time argument for a local (UTC+9) time of day on the date mjd.
double LocalTimeToMjd(double mjd, double hour, double minute, double second);

double SunLongitude(double t);
double MoonLongitude(double t);

// Days since the most recent new moon at t, from 0 to a little under 30.
double MoonAgeAt(double t);

// Whether the Moon is within about two hours of new moon, first quarter, full
// moon or last quarter, given both longitudes: the condition of the flag below.
bool InPrincipalPhaseBand(double moonLongitude, double sunLongitude);

// The moon age now, from the wall clock (read once). principalPhase becomes 1
// within about two hours of new moon, first quarter, full moon or last
// quarter, and 0 otherwise.
double CurrentMoonAge(std::int32_t& principalPhase);

// The age to draw with on the smallest pictures (r = 8, 12, 16, 20), so a thin
// crescent is never drawn thinner than it can be seen; other radii keep age.
double AdjustAgeForRadius(double age, int r);

// Draws the disc of radius r centred on (r + 1, r + 1): lit on the right while
// waxing, on the left while waning, dark for ages up to 1 or from 29. Pixels
// outside the disc are left alone (the waning terminator may touch one column
// left of it); a picture of 2r + 2 pixels square holds everything. r <= 0 draws
// nothing. Leaves the pen at the last colour used. Allocates nothing.
void DrawMoon(Canvas& canvas, double age, int r, TColor litColor, TColor shadowColor);
