#pragma once
// Principal phase times, lit fraction and phase names, from the same longitude
// series as the moon age.
//
// Every instant here is a Modified Julian Date in UTC (double days; 40587 is
// 1970-01-01 0 h UTC, 51544.5 is 2000-01-01 12 h UTC), the scale of the time
// argument t in moon/MoonAge.h. It does not depend on the UTC+9 local clock: convert
// Unix seconds with TimeArgumentAt (moon/MoonAge.h), the one conversion the
// age uses too. Elongations are in degrees,
// 0 <= e < 360 (the Moon's longitude minus the Sun's, reduced). Nothing here
// reads the clock.

#include <cstdint>
#include <functional>
#include <string_view>

constexpr double kUnixEpochMjd = 40587.0;

// An instant on this scale back to Unix seconds (UTC, no leap seconds),
// rounded to the nearest second.
std::int64_t UnixSecondsFromMjd(double mjdUtc);

// The Moon's longitude minus the Sun's at mjdUtc, 0 <= e < 360: 0 at new moon,
// 90 at first quarter, 180 at full moon, 270 at last quarter.
double Elongation(double mjdUtc);

// The same difference for given longitudes, reduced to 0 <= e < 360.
double ElongationOf(double moonLongitude, double sunLongitude);

// One time per phase, the rule every source of phases follows (the longitude
// series here, the ephemeris in sky/). Principal phases are numbered: 0 is
// the new moon of 2000-01-06, each number a quarter on (negative numbers run
// back; the quarter is the number mod 4). A finder gives the instant of phase
// number n from n alone, in Unix seconds (UTC), unrounded; the phase's time
// is that instant rounded to the second, once. "After T" compares that time
// with T, so a phase gets the same second whichever question led to it:
// asking from one second before its time gives it, asking from its time
// gives the next, and paging by the last time printed never repeats or
// skips one.
using PhaseFinder = std::function<double(std::int64_t number)>;

struct NumberedPhase {
    std::int64_t number = 0;
    std::int64_t unixSeconds = 0; // the finder's instant rounded to the second
};

// The quarter of phase number n: 0 new moon, 1 first quarter, 2 full moon,
// 3 last quarter.
int QuarterOfPhase(std::int64_t number);
NumberedPhase CanonicalPhase(std::int64_t number, const PhaseFinder& find);
// The first phase whose time is strictly after unixSeconds.
NumberedPhase FirstPhaseAfter(std::int64_t unixSeconds, const PhaseFinder& find);

// The fraction of the disc that is lit, 0 at new moon to 1 at full moon:
// (1 - cos e) / 2.
double LitFraction(double elongation);
double LitFractionAt(double mjdUtc);

enum class MoonPhase {
    NewMoon,
    WaxingCrescent,
    FirstQuarter,
    WaxingGibbous,
    FullMoon,
    WaningGibbous,
    LastQuarter,
    WaningCrescent,
};

// The principal phase while the Moon is within the band in which the gadget
// draws it white (InPrincipalPhaseBand), otherwise the crescent or gibbous
// phase between, by elongation.
MoonPhase PhaseOfLongitudes(double moonLongitude, double sunLongitude);
MoonPhase PhaseAt(double mjdUtc);

// The principal phase of a quarter (0 new moon, 1 first quarter, 2 full moon,
// 3 last quarter; taken modulo 4).
MoonPhase PhaseOfQuarter(int quarter);

// Fixed keys for scripts ("new-moon", "waxing-crescent", ...), and the names
// for people, in UTF-8; empty for a value outside the enumeration.
std::string_view PhaseKey(MoonPhase phase);
std::string_view PhaseEnglishName(MoonPhase phase);
std::string_view PhaseJapaneseName(MoonPhase phase);
