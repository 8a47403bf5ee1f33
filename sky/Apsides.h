#pragma once
// Perigees and apogees: the instants at which the distance from the Earth's
// centre to the Moon's centre (geometric, eraMoon98) is least or greatest.
// Instants are POSIX seconds of UTC, rounded to the second; distances km.

#include <cstdint>
#include <vector>

namespace sky {

enum class ApsisKind { Perigee, Apogee };

struct Apsis {
    std::int64_t number = 0; // even perigees, odd apogees, from the perigee of 1999 December
    ApsisKind kind = ApsisKind::Perigee;
    std::int64_t unixSeconds = 0;
    double distanceKm = 0.0;
};

// The apsis with that number.
Apsis ApsisNumbered(std::int64_t number);
// The first apsis after unixSeconds.
Apsis NextApsis(std::int64_t unixSeconds);

// The geometric distance from the Earth's centre to the Moon's (km) at an
// instant (POSIX seconds of UTC).
double MoonDistanceKm(double unixSeconds);

// A full moon nearer than this (km) is called a supermoon.
inline constexpr double kSupermoonDistanceKm = 360000.0;

} // namespace sky
