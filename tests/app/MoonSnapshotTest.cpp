// The age and the phases agree everywhere an instant is accepted: at each
// listed new moon the age is 0 (or, a second before, the month's length),
// within 0.05 day, near now and in the far years where the longitude series
// alone would drift a day or more from the ephemeris' new moons.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ctime>

#include "app/MoonSnapshot.h"
#include "sky/EphemerisAge.h"
#include "sky/Phases.h"

namespace {

std::int64_t StartOfYear(int year) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mday = 1;
    return static_cast<std::int64_t>(timegm(&tm));
}

constexpr double kToleranceDays = 0.05;

TEST(MoonSnapshot, TheAgeIsZeroAtEveryListedNewMoon) {
    for (const int year : {1000, 2026, 3000, 7000, 9999}) {
        SCOPED_TRACE(year);
        int newMoons = 0;
        for (const sky::PrincipalPhase& p : sky::NextPhases(StartOfYear(year), 12)) {
            if (p.quarter != 0)
                continue;
            ++newMoons;
            const std::int64_t before = sky::PhaseNumbered(p.number - 4).unixSeconds;
            const double month = static_cast<double>(p.unixSeconds - before) / 86400.0;
            const MoonSnapshot at = MoonSnapshotAt(p.unixSeconds);
            EXPECT_LT(std::min(at.state.age, std::fabs(at.state.age - month)), kToleranceDays)
                << p.unixSeconds << " age " << at.state.age;
            EXPECT_TRUE(at.state.principalPhase) << p.unixSeconds;
            EXPECT_EQ(at.phase, MoonPhase::NewMoon) << p.unixSeconds;
            EXPECT_LT(at.litFraction, 0.01) << p.unixSeconds;
            // Three hours on: 0.125 day, not a month.
            EXPECT_NEAR(MoonSnapshotAt(p.unixSeconds + 10800).state.age, 0.125, kToleranceDays)
                << p.unixSeconds;
            // Three hours before: the month's length less 0.125 day.
            EXPECT_NEAR(MoonSnapshotAt(p.unixSeconds - 10800).state.age, month - 0.125,
                        kToleranceDays)
                << p.unixSeconds;
        }
        EXPECT_GE(newMoons, 2);
    }
}

// Within 1900-2100 the series' own numbers stand (tests/moon holds its
// worked examples); the switch to the ephemeris beyond moves the age by
// under a minute (0.001 day): no jump shows in two decimals.
TEST(MoonSnapshot, TheSeriesStandsFrom1900To2100) {
    EXPECT_TRUE(sky::SeriesTellsTheAge(StartOfYear(1900)));
    EXPECT_FALSE(sky::SeriesTellsTheAge(StartOfYear(1900) - 1));
    EXPECT_TRUE(sky::SeriesTellsTheAge(StartOfYear(2100) - 1));
    EXPECT_FALSE(sky::SeriesTellsTheAge(StartOfYear(2100)));
    // 2020-12-17 12:00 in Tokyo: the worked example's 2.4469 days.
    EXPECT_NEAR(MoonSnapshotAt(1608174000).state.age, 2.4469, 0.0001);
    for (const std::int64_t edge : {StartOfYear(1900), StartOfYear(2100)}) {
        const double series = MoonSnapshotAt(edge).state.age;
        const double ephemeris = sky::EphemerisMoonAt(edge).state.age;
        EXPECT_NEAR(series, ephemeris, 0.001) << edge;
    }
}

} // namespace
