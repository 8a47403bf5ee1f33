// Solar eclipses against reference lists computed by other programs
// (tests/sky/data/README.md): every eclipse of 2000-2040 found, none extra,
// and what four places see of those of 2020-2040.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SkyData.h"
#include "sky/Phases.h"
#include "sky/SolarEclipses.h"

namespace {

// The reference gives the instant of greatest eclipse within its programs'
// agreement; two minutes leave room for how each defines the axis.
constexpr std::int64_t kGreatestTolerance = 120;
// Local contacts: the references agree within 32 s.
constexpr std::int64_t kContactTolerance = 90;
constexpr double kObscurationTolerance = 0.02;
constexpr double kAltitudeTolerance = 0.3; // degrees: the Sun moves 0.25 deg a minute
// Ours are geometric; the reference's altitudes near and below the horizon
// carry its program's refraction (0.48 deg at the horizon, about 0.65 deg
// held below it and tapered to none at -90 deg), though its README says
// otherwise: above 10 deg, where refraction is under 0.1 deg, they agree.
double AltitudeTolerance(double referenceDegrees) {
    return referenceDegrees > 10.0 ? kAltitudeTolerance : kAltitudeTolerance + 0.5;
}

std::vector<sky::SolarEclipse> EclipsesBetween(std::int64_t from, std::int64_t to) {
    std::vector<sky::SolarEclipse> found;
    sky::PrincipalPhase phase = sky::NextPhase(from - 86400);
    for (; phase.unixSeconds < to + 86400; phase = sky::PhaseNumbered(phase.number + 1)) {
        if (phase.quarter != 0)
            continue;
        if (const auto e = sky::SolarEclipseAtNewMoon(static_cast<double>(phase.unixSeconds)))
            if (e->greatest >= from && e->greatest < to)
                found.push_back(*e);
    }
    return found;
}

const char* KindName(sky::SolarEclipseKind k) {
    switch (k) {
    case sky::SolarEclipseKind::Partial:
        return "partial";
    case sky::SolarEclipseKind::Annular:
        return "annular";
    case sky::SolarEclipseKind::Total:
        return "total";
    case sky::SolarEclipseKind::Hybrid:
        return "hybrid";
    }
    return "?";
}

const char* LocalKindName(sky::LocalSolarKind k) {
    switch (k) {
    case sky::LocalSolarKind::Partial:
        return "partial";
    case sky::LocalSolarKind::Annular:
        return "annular";
    case sky::LocalSolarKind::Total:
        return "total";
    }
    return "?";
}

// The hybrid eclipses of 2000-2040 in the published canons of solar
// eclipses: total on part of the path, annular on the rest. The reference
// list names each by its kind at the greatest eclipse, total.
const std::set<std::string> kHybridDates = {"2005-04-08", "2013-11-03", "2023-04-20", "2031-11-14"};

TEST(SolarEclipses, EveryEclipseOf2000To2040WithItsKindAndInstant) {
    const auto reference = ReadCsv("solar-eclipses.csv");
    ASSERT_EQ(reference.size(), 92u);
    const auto found =
        EclipsesBetween(IsoSeconds("2000-01-01T00:00:00Z"), IsoSeconds("2041-01-01T00:00:00Z"));
    ASSERT_EQ(found.size(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const std::string& when = reference[i][0];
        const std::string& kind = reference[i][1];
        SCOPED_TRACE(when + " " + kind);
        EXPECT_NEAR(found[i].greatest, IsoSeconds(when), kGreatestTolerance)
            << Iso(found[i].greatest);
        const std::string date = when.substr(0, 10);
        if (kHybridDates.count(date)) {
            EXPECT_EQ(KindName(found[i].kind), std::string("hybrid"));
            EXPECT_EQ(kind, "total");
        } else {
            EXPECT_EQ(KindName(found[i].kind), kind);
        }
        // Central eclipses are those whose axis meets the Earth.
        EXPECT_EQ(found[i].gamma < 1.0, kind != "partial") << found[i].gamma;
    }
}

// A place of the reference list and what it sees of one eclipse.
struct LocalRow {
    double latitude = 0.0, longitude = 0.0;
    std::string kind;
    double obscuration = 0.0;
    std::int64_t begin = 0, centralBegin = 0, peak = 0, centralEnd = 0, end = 0;
    double altBegin = 0.0, altPeak = 0.0, altEnd = 0.0;
};

std::map<std::string, std::vector<LocalRow>> LocalReference() {
    std::map<std::string, std::vector<LocalRow>> byPlace;
    for (const auto& r : ReadCsv("solar-local.csv")) {
        LocalRow row;
        row.latitude = std::stod(r[1]);
        row.longitude = std::stod(r[2]);
        row.kind = r[3];
        row.obscuration = std::stod(r[4]);
        row.begin = IsoSeconds(r[5]);
        row.centralBegin = r[6].empty() ? 0 : IsoSeconds(r[6]);
        row.peak = IsoSeconds(r[7]);
        row.centralEnd = r[8].empty() ? 0 : IsoSeconds(r[8]);
        row.end = IsoSeconds(r[9]);
        row.altBegin = std::stod(r[10]);
        row.altPeak = std::stod(r[11]);
        row.altEnd = std::stod(r[12]);
        byPlace[r[0]].push_back(row);
    }
    return byPlace;
}

TEST(SolarEclipses, WhatFourPlacesSeeFrom2020To2040) {
    const auto reference = LocalReference();
    ASSERT_EQ(reference.size(), 4u);
    const auto eclipses =
        EclipsesBetween(IsoSeconds("2020-01-01T00:00:00Z"), IsoSeconds("2041-01-01T00:00:00Z"));
    for (const auto& [name, rows] : reference) {
        const sky::Place place{rows.front().latitude, rows.front().longitude};
        std::size_t matched = 0;
        for (const auto& e : eclipses) {
            SCOPED_TRACE(name + " " + Iso(e.greatest));
            const auto seen = sky::SolarEclipseSeenFrom(e, place);
            const LocalRow* row = nullptr;
            for (const auto& r : rows)
                if (std::llabs(r.peak - e.greatest) < 6 * 3600)
                    row = &r;
            if (!row) {
                EXPECT_FALSE(seen.has_value()) << "not in the reference";
                continue;
            }
            ++matched;
            ASSERT_TRUE(seen);
            if (row->obscuration >= 0.01) {
                EXPECT_EQ(LocalKindName(seen->kind), row->kind);
            }
            EXPECT_NEAR(seen->obscuration, row->obscuration, kObscurationTolerance);
            EXPECT_NEAR(seen->begin.unixSeconds, row->begin, kContactTolerance);
            EXPECT_NEAR(seen->peak.unixSeconds, row->peak, kContactTolerance);
            EXPECT_NEAR(seen->end.unixSeconds, row->end, kContactTolerance);
            EXPECT_NEAR(seen->begin.sunAltitudeDegrees, row->altBegin,
                        AltitudeTolerance(row->altBegin));
            EXPECT_NEAR(seen->peak.sunAltitudeDegrees, row->altPeak,
                        AltitudeTolerance(row->altPeak));
            EXPECT_NEAR(seen->end.sunAltitudeDegrees, row->altEnd, AltitudeTolerance(row->altEnd));
            EXPECT_EQ(seen->centralBegin.has_value(), row->centralBegin != 0);
            EXPECT_EQ(seen->centralEnd.has_value(), row->centralEnd != 0);
            if (seen->centralBegin && row->centralBegin) {
                EXPECT_NEAR(seen->centralBegin->unixSeconds, row->centralBegin, kContactTolerance);
                EXPECT_NEAR(seen->centralEnd->unixSeconds, row->centralEnd, kContactTolerance);
            }
        }
        EXPECT_EQ(matched, rows.size()) << name;
    }
}

// The eclipse of 2026 August 12 as the Sun sets over Europe. In Berlin
// (reference) it begins at 11.2 deg and ends with the Sun 3.0 deg below the
// horizon. 30 deg further east the same moments come two hours later in
// local solar time; the Sun sinks about 8 deg an hour there then (14.2 deg
// in the 1.72 h of Berlin's eclipse), so it is below the horizon throughout,
// though the place lies well within the penumbra (radius about 3,500 km;
// Berlin saw 85 % covered).
TEST(SolarEclipses, SeenOnlyWithTheSunUp) {
    const auto eclipses =
        EclipsesBetween(IsoSeconds("2026-08-12T00:00:00Z"), IsoSeconds("2026-08-13T00:00:00Z"));
    ASSERT_EQ(eclipses.size(), 1u);
    const auto berlin = sky::SolarEclipseSeenFrom(eclipses[0], {52.52, 13.4});
    ASSERT_TRUE(berlin);
    EXPECT_GT(berlin->begin.sunAltitudeDegrees, 0.0);
    EXPECT_LT(berlin->end.sunAltitudeDegrees, 0.0); // seen setting
    EXPECT_FALSE(sky::SolarEclipseSeenFrom(eclipses[0], {52.52, 43.4}));
}

// Sydney 2025 September 21 (reference): begins 22 deg below the horizon and
// ends 0.8 deg above it: seen rising, with the first contact's negative
// altitude kept.
TEST(SolarEclipses, SeenRisingKeepsNegativeAltitudes) {
    const auto eclipses =
        EclipsesBetween(IsoSeconds("2025-09-21T00:00:00Z"), IsoSeconds("2025-09-22T00:00:00Z"));
    ASSERT_EQ(eclipses.size(), 1u);
    const auto sydney = sky::SolarEclipseSeenFrom(eclipses[0], {-33.87, 151.21});
    ASSERT_TRUE(sydney);
    EXPECT_NEAR(sydney->begin.sunAltitudeDegrees, -22.23, AltitudeTolerance(-22.23));
    EXPECT_GT(sydney->end.sunAltitudeDegrees, 0.0);
}

} // namespace
