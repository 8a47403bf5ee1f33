// The event searches against reference lists computed by two other programs
// (tests/sky/data/README.md), over 2000-2030: every event found, none twice,
// none extra, within the stated tolerances.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "SkyData.h"
#include "sky/Apsides.h"
#include "sky/Ephemeris.h"
#include "sky/Events.h"
#include "sky/LunarEclipses.h"
#include "sky/Phases.h"

namespace {

const std::int64_t kStart = IsoSeconds("2000-01-01T00:00:00Z");
const std::int64_t kEnd = IsoSeconds("2031-01-01T00:00:00Z");

std::vector<sky::PrincipalPhase> PhasesOfTheSpan() {
    std::vector<sky::PrincipalPhase> phases;
    for (sky::PrincipalPhase p = sky::NextPhase(kStart); p.unixSeconds < kEnd;
         p = sky::PhaseNumbered(p.number + 1))
        phases.push_back(p);
    return phases;
}

TEST(Phases, EveryReferencePhaseWithinAMinuteAndNoneExtra) {
    const auto rows = ReadCsv("principal-phases.csv");
    const auto phases = PhasesOfTheSpan();
    // The reference leaves out rows where its two programs disagree, so
    // every row must be matched and the list may only be longer by those.
    ASSERT_GE(phases.size(), rows.size());
    ASSERT_LE(phases.size(), rows.size() + 10);
    std::size_t j = 0;
    for (const auto& row : rows) {
        const std::int64_t want = IsoSeconds(row[0]);
        while (j < phases.size() && phases[j].unixSeconds < want - 60)
            ++j;
        ASSERT_LT(j, phases.size()) << row[0];
        EXPECT_LE(std::llabs(phases[j].unixSeconds - want), 60)
            << row[0] << " got " << Iso(phases[j].unixSeconds);
        EXPECT_EQ(phases[j].quarter, std::stoi(row[1])) << row[0];
    }
    for (std::size_t i = 1; i < phases.size(); ++i) {
        EXPECT_EQ(phases[i].quarter, (phases[i - 1].quarter + 1) % 4);
        EXPECT_GT(phases[i].unixSeconds - phases[i - 1].unixSeconds, 5 * 86400);
    }
}

// At the instant found, the full apparent positions (their own frame and
// nutation at that very instant) must put the Moon the phase's angle from
// the Sun: 1" of elongation is about two seconds of time.
TEST(Phases, TheFullEphemerisAgreesAtTheInstantFound) {
    constexpr double kArcsecond = 3.14159265358979323846 / 180.0 / 3600.0;
    for (std::int64_t n : {0, 1, 2, 3, 101, 222, 555, 1000, 1531}) {
        const sky::PrincipalPhase p = sky::PhaseNumbered(n);
        const double t = static_cast<double>(p.unixSeconds);
        const double e = sky::MoonGeocentric(t).eclipticLongitude -
                         sky::SunGeocentric(t).eclipticLongitude -
                         p.quarter * 3.14159265358979323846 / 2;
        EXPECT_LT(std::fabs(std::remainder(e, 2 * 3.14159265358979323846)), 2.0 * kArcsecond) << n;
    }
}

// Newton's method from the mean instant converges quadratically. The mean
// instant is at most about 0.75 day from the true one; the error after a
// step is about f''/(2 f') times the square of the error before it, where the
// elongation's rate f' is at least 10.8 deg/day (the Moon's 11.8 less the
// Sun's 1.0) and its change f'' at most about 0.5 deg/day^2 (the Moon's
// equation of the centre, 6.3 deg over 27.55 days, with evection and
// variation), so f''/(2 f') <= 0.023 per day: 0.75 day, then 0.023 * 0.75^2
// = 0.013 day (19 min), then 0.023 * 0.013^2 day = 0.3 s. The third step is
// under a second and ends the search. A step divided by the Moon's rate
// alone (not less the Sun's) still converges, only linearly, each error
// about 1/13 of the one before, and takes five or six steps from hours off.
TEST(Phases, NewtonFromTheMeanInstantTakesAtMostThreeSteps) {
    const auto rows = ReadCsv("principal-phases.csv");
    const auto phases = PhasesOfTheSpan();
    int most = 0;
    std::string slowest;
    std::size_t j = 0;
    for (const sky::PrincipalPhase& p : phases) {
        const sky::PhaseSearch search = sky::SearchPhase(p.number);
        if (search.steps > most) {
            most = search.steps;
            slowest = Iso(p.unixSeconds);
        }
        // The instant the steps reached is the reference's, as closely as
        // the two reference programs agree (a minute).
        while (j < rows.size() && IsoSeconds(rows[j][0]) < p.unixSeconds - 60)
            ++j;
        if (j < rows.size() && std::llabs(IsoSeconds(rows[j][0]) - p.unixSeconds) <= 60)
            EXPECT_LE(std::fabs(search.unixSeconds - UnixFromIso(rows[j][0])), 60.0) << rows[j][0];
    }
    EXPECT_LE(most, 3) << "the phase of " << slowest;
}

// One canonical time per phase: from a second before it, the phase with the
// same time; from that time, the next one; paging never repeats or skips.
TEST(Phases, AfterIsDecidedOnTheRoundedTime) {
    const auto phases = sky::NextPhases(IsoSeconds("2026-01-01T00:00:00Z"), 60);
    for (std::size_t i = 0; i + 1 < phases.size(); ++i) {
        const std::int64_t t = phases[i].unixSeconds;
        EXPECT_EQ(sky::NextPhase(t - 1).unixSeconds, t);
        EXPECT_EQ(sky::NextPhase(t - 1).quarter, phases[i].quarter);
        EXPECT_EQ(sky::NextPhase(t).unixSeconds, phases[i + 1].unixSeconds);
        EXPECT_EQ(sky::PreviousPhase(t).unixSeconds, t);
        EXPECT_EQ(sky::PreviousPhase(t - 1).unixSeconds,
                  i ? phases[i - 1].unixSeconds
                    : sky::PhaseNumbered(phases[0].number - 1).unixSeconds);
    }
    EXPECT_TRUE(sky::NextPhases(0, 0).empty());
}

// eraMoon98 is documented within 6.1 km RMS and 31.7 km at worst of
// ELP/MPP02, and runs about 11 km long against this reference (16 km at
// most): distances are held to 20 km, instants to the 10 minutes asked.
constexpr double kDistanceToleranceKm = 20.0;

TEST(Apsides, EveryReferenceApsisWithinTenMinutes) {
    const auto rows = ReadCsv("apsides.csv");
    std::vector<sky::Apsis> found;
    for (sky::Apsis a = sky::NextApsis(kStart); a.unixSeconds < kEnd;
         a = sky::ApsisNumbered(a.number + 1))
        found.push_back(a);
    ASSERT_EQ(found.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int64_t want = IsoSeconds(rows[i][0]);
        EXPECT_LE(std::llabs(found[i].unixSeconds - want), 600)
            << rows[i][0] << " got " << Iso(found[i].unixSeconds);
        EXPECT_EQ(found[i].kind,
                  rows[i][1] == "perigee" ? sky::ApsisKind::Perigee : sky::ApsisKind::Apogee)
            << rows[i][0];
        EXPECT_NEAR(found[i].distanceKm, std::stod(rows[i][2]), kDistanceToleranceKm) << rows[i][0];
    }
}

// A supermoon is a full moon nearer than 360,000 km (centre to centre), as
// README and the calendar say.
constexpr double kSupermoonKm = 360000.0;

TEST(Apsides, FullMoonDistancesAndSupermoons) {
    const auto rows = ReadCsv("full-moon-distances.csv");
    std::vector<sky::MoonEvent> fullMoons;
    for (const sky::MoonEvent& e : sky::EventsBetween(kStart, kEnd))
        if (e.kind == sky::EventKind::FullMoon)
            fullMoons.push_back(e);
    ASSERT_EQ(fullMoons.size(), rows.size());
    int supermoons = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const sky::MoonEvent& full = fullMoons[i];
        EXPECT_LE(std::llabs(full.unixSeconds - IsoSeconds(row[0])), 120) << row[0];
        const double want = std::stod(row[1]);
        const double got = sky::MoonDistanceKm(static_cast<double>(full.unixSeconds));
        EXPECT_NEAR(got, want, kDistanceToleranceKm) << row[0];
        EXPECT_NEAR(full.distanceKm, want, kDistanceToleranceKm) << row[0];
        // Away from the line, the event's mark agrees with the reference.
        if (std::fabs(want - kSupermoonKm) > kDistanceToleranceKm) {
            EXPECT_EQ(full.supermoon, want < kSupermoonKm) << row[0];
        }
        supermoons += want < kSupermoonKm;
    }
    EXPECT_GT(supermoons, 0);
}

const char* KindName(sky::EclipseKind k) {
    switch (k) {
    case sky::EclipseKind::Penumbral:
        return "penumbral";
    case sky::EclipseKind::Partial:
        return "partial";
    case sky::EclipseKind::Total:
        return "total";
    }
    return "";
}

TEST(LunarEclipses, EveryReferenceEclipseAndNoneExtra) {
    const auto rows = ReadCsv("lunar-eclipses.csv");
    struct Found {
        std::int64_t fullMoon;
        sky::LunarEclipse eclipse;
    };
    std::vector<Found> found;
    for (const auto& p : PhasesOfTheSpan())
        if (p.quarter == 2)
            if (const auto e = sky::EclipseAtFullMoon(static_cast<double>(p.unixSeconds)))
                found.push_back({p.unixSeconds, *e});
    ASSERT_EQ(found.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const sky::LunarEclipse& e = found[i].eclipse;
        EXPECT_LE(std::llabs(e.greatest - IsoSeconds(row[0])), 120)
            << row[0] << " got " << Iso(e.greatest);
        EXPECT_STREQ(KindName(e.kind), row[1].c_str()) << row[0];
        // The reference gives half durations. A graze of the penumbra lasts
        // as the square root of how deep the Moon dips in: a few km of
        // shadow radius, less than the atmosphere's enlargement rules differ
        // by, move a 25-minute graze by minutes. Those are held to a quarter
        // of their length instead.
        const double penumbral = 2 * std::stod(row[2]);
        EXPECT_NEAR(e.penumbralMinutes, penumbral, std::max(3.0, penumbral / 4.0)) << row[0];
        EXPECT_NEAR(e.partialMinutes, 2 * std::stod(row[3]), 3.0) << row[0];
        EXPECT_NEAR(e.totalMinutes, 2 * std::stod(row[4]), 3.0) << row[0];
    }
}

// The merged list: in time order, each series (solar eclipses too) complete,
// nothing twice.
TEST(Events, MergedInTimeOrderWithEverySeries) {
    const std::int64_t from = IsoSeconds("2025-01-01T00:00:00Z");
    const auto events = sky::EventsAfter(from, 200);
    ASSERT_EQ(events.size(), 200u);
    EXPECT_GT(events.front().unixSeconds, from);
    int kinds[8] = {};
    for (std::size_t i = 0; i < events.size(); ++i) {
        ++kinds[static_cast<int>(events[i].kind)];
        if (i) {
            EXPECT_GT(events[i].unixSeconds, events[i - 1].unixSeconds) << i;
        }
    }
    for (int k = 0; k < 8; ++k)
        EXPECT_GT(kinds[k], 0) << k;
    // Paging by the last time gives the same list.
    const auto first = sky::EventsAfter(from, 100);
    const auto second = sky::EventsAfter(first.back().unixSeconds, 100);
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(first[i].unixSeconds, events[i].unixSeconds);
        EXPECT_EQ(second[i].unixSeconds, events[100 + i].unixSeconds);
        EXPECT_EQ(second[i].kind, events[100 + i].kind);
    }
    // The window form gives the same events.
    const auto window = sky::EventsBetween(events[10].unixSeconds, events[20].unixSeconds);
    ASSERT_EQ(window.size(), 10u);
    EXPECT_EQ(window.front().unixSeconds, events[10].unixSeconds);
    EXPECT_TRUE(sky::EventsAfter(from, 0).empty());
}

// The first instant of a year, 0000 to 9999 (proleptic Gregorian, UTC).
std::int64_t StartOfYear(int year) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mday = 1;
    return static_cast<std::int64_t>(timegm(&tm));
}

bool IsApsis(sky::EventKind k) {
    return k == sky::EventKind::Perigee || k == sky::EventKind::Apogee;
}

// Over the whole span the command line accepts, windows every 127 years
// (and the last months of 9999): events in time order, one at each
// instant, the quarters in turn, perigee and apogee alternating, each
// apsis a true minimum or maximum of the distance (three hours either side
// the Moon is farther from a perigee, nearer than an apogee), and the same
// events whatever time the list starts from. Far from 2000 the mean apsis
// drifts from the linear one by up to a quarter of a month.
TEST(Events, RightOverTheWholeSpanWhateverTheStart) {
    std::vector<std::int64_t> starts;
    for (int year = 0; year <= 9999; year += 127)
        starts.push_back(StartOfYear(year));
    starts.push_back(IsoSeconds("9999-09-25T00:00:00Z"));
    for (const std::int64_t start : starts) {
        const auto events = sky::EventsAfter(start, 40);
        ASSERT_EQ(events.size(), 40u);
        int lastQuarter = -1;
        std::optional<sky::EventKind> lastApsis;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const sky::MoonEvent& e = events[i];
            if (i) {
                EXPECT_GT(e.unixSeconds, events[i - 1].unixSeconds) << Iso(e.unixSeconds);
            }
            if (IsApsis(e.kind)) {
                EXPECT_NE(lastApsis, e.kind) << "twice in a row at " << Iso(e.unixSeconds);
                lastApsis = e.kind;
                const double t = static_cast<double>(e.unixSeconds);
                const double sign = e.kind == sky::EventKind::Perigee ? 1.0 : -1.0;
                EXPECT_GT(sign * (sky::MoonDistanceKm(t - 10800) - e.distanceKm), 0.0)
                    << Iso(e.unixSeconds);
                EXPECT_GT(sign * (sky::MoonDistanceKm(t + 10800) - e.distanceKm), 0.0)
                    << Iso(e.unixSeconds);
            } else if (e.kind != sky::EventKind::LunarEclipse &&
                       e.kind != sky::EventKind::SolarEclipse) {
                const int quarter = static_cast<int>(e.kind);
                if (lastQuarter >= 0) {
                    EXPECT_EQ(quarter, (lastQuarter + 1) % 4) << Iso(e.unixSeconds);
                }
                lastQuarter = quarter;
            }
        }
        // Started later, inside the list: its tail again.
        for (const std::size_t from : {std::size_t(7), std::size_t(19)}) {
            const auto later = sky::EventsAfter(events[from].unixSeconds - 1, 12);
            ASSERT_EQ(later.size(), 12u);
            for (std::size_t i = 0; i < later.size() && from + i < events.size(); ++i) {
                EXPECT_EQ(later[i].unixSeconds, events[from + i].unixSeconds)
                    << Iso(events[from + i].unixSeconds);
                EXPECT_EQ(later[i].kind, events[from + i].kind) << Iso(later[i].unixSeconds);
            }
        }
        // And from halfway between two events.
        const std::int64_t between = (events[25].unixSeconds + events[26].unixSeconds) / 2;
        const auto middle = sky::EventsAfter(between, 1);
        ASSERT_EQ(middle.size(), 1u);
        EXPECT_EQ(middle[0].unixSeconds, events[26].unixSeconds) << Iso(between);
    }
}

// The total eclipse of 2025 September 7 (greatest 18:11:41 UTC by the
// reference): the full moon is opposite the Sun, so it is up at 03:11 in
// Tokyo and down at 14:11 in New York. Asked from between the full moon
// (18:09 UTC) and the greatest eclipse, the eclipse still comes first.
TEST(Events, EclipseSeenFromAPlaceAndFoundAfterItsFullMoon) {
    const std::int64_t greatest = IsoSeconds("2025-09-07T18:11:41Z");
    const struct {
        sky::Place place;
        bool visible;
    } cases[] = {{{35.68, 139.69}, true}, {{40.71, -74.01}, false}};
    for (const auto& c : cases) {
        const auto events = sky::EventsAfter(greatest - 86400, 8, c.place);
        const auto eclipse = std::find_if(events.begin(), events.end(), [](const auto& e) {
            return e.kind == sky::EventKind::LunarEclipse;
        });
        ASSERT_NE(eclipse, events.end());
        EXPECT_LE(std::llabs(eclipse->unixSeconds - greatest), 120);
        EXPECT_EQ(eclipse->eclipse.kind, sky::EclipseKind::Total);
        ASSERT_TRUE(eclipse->visible.has_value());
        EXPECT_EQ(*eclipse->visible, c.visible) << c.place.latitudeDegrees;
    }
    const auto after = sky::EventsAfter(IsoSeconds("2025-09-07T18:10:30Z"), 1);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].kind, sky::EventKind::LunarEclipse);
    EXPECT_FALSE(after[0].visible.has_value());
}

} // namespace

namespace {

// The total lunar eclipse of 2022-11-08, greatest at 10:59:07 UTC (the
// reference list), seen from the equator. PyEphem's geometric altitude of
// the Moon's centre then, with its semidiameter of 0.255°: the upper limb
// shows over the horizon when altitude + 0.255° + 34' (0.567°) > 0, so an
// altitude of -0.59° is seen only thanks to refraction, and -1.26° is not
// seen at all.
TEST(LunarEclipses, SeenJustOverTheHorizonThroughRefraction) {
    struct Case {
        double longitude;
        double altitude; // PyEphem, degrees, for the comment's arithmetic
        bool visible;
    };
    const Case cases[] = {
        {-79.3, -0.594, true},  // -0.594 + 0.255 + 0.567 = +0.228
        {101.4, -0.607, true},  // +0.215
        {-78.6, -1.264, false}, // -0.442
        {100.7, -1.277, false}, // -0.455
    };
    const std::int64_t fullMoon = sky::NextPhase(IsoSeconds("2022-11-08T00:00:00Z")).unixSeconds;
    for (const Case& c : cases) {
        SCOPED_TRACE("longitude " + std::to_string(c.longitude));
        const std::vector<sky::MoonEvent> events =
            sky::EventsAfter(fullMoon - 86400, 8, sky::Place{0.0, c.longitude});
        const auto eclipse = std::find_if(events.begin(), events.end(), [](const auto& e) {
            return e.kind == sky::EventKind::LunarEclipse;
        });
        ASSERT_NE(eclipse, events.end());
        EXPECT_LE(std::llabs(eclipse->unixSeconds - IsoSeconds("2022-11-08T10:59:07Z")), 60);
        ASSERT_TRUE(eclipse->visible.has_value());
        EXPECT_EQ(*eclipse->visible, c.visible);
    }
}

// From any instant, the next apsis is the first reference apsis after it:
// instants every 13 hours through 2024, so some fall between a mean apsis
// and a true one that comes a day later.
TEST(Apsides, NextApsisFromAnyInstantIsTheFirstReferenceAfterIt) {
    std::vector<std::int64_t> reference;
    for (const auto& row : ReadCsv("apsides.csv"))
        reference.push_back(IsoSeconds(row[0]));
    const std::int64_t from = IsoSeconds("2024-01-01T00:00:00Z");
    const std::int64_t to = IsoSeconds("2025-01-01T00:00:00Z");
    for (std::int64_t t = from; t < to; t += 13 * 3600) {
        const auto want = std::upper_bound(reference.begin(), reference.end(), t);
        ASSERT_NE(want, reference.end());
        // Ten minutes either way, as for the list above; none lies that
        // close to a probe.
        EXPECT_LE(std::llabs(sky::NextApsis(t).unixSeconds - *want), 600) << Iso(t);
    }
}

} // namespace
