// The ephemeris against reference instants computed by two other programs
// (tests/sky/data/README.md): at each principal phase the Moon-minus-Sun
// longitude must be the phase's angle, at each apsis and full moon the
// distance the reference's.

#include "sky/Ephemeris.h"
#include "SkyData.h"
#include "sky/TimeScales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = 180.0 / kPi;

// Signed difference a - b of two angles in degrees, in (-180, 180].
double AngleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d <= -180.0) {
        d += 360.0;
    }
    if (d > 180.0) {
        d -= 360.0;
    }
    return d;
}

TEST(Ephemeris, ElongationAtEveryReferencePhaseIsThePhaseAngle) {
    // The Moon gains on the Sun at least 11 degrees a day, so one minute is at
    // least 11 / 1440 = 0.0076 degrees of elongation.
    constexpr double kOneMinuteOfElongation = 11.0 / 1440.0;
    const auto rows = ReadCsv("principal-phases.csv");
    ASSERT_GT(rows.size(), 1500u);
    double sum = 0.0;
    for (const auto& row : rows) {
        const double t = UnixFromIso(row[0]);
        const double target = 90.0 * std::stoi(row[1]);
        const double elongation =
            (sky::MoonGeocentric(t).eclipticLongitude - sky::SunGeocentric(t).eclipticLongitude) *
            kDegrees;
        const double off = AngleDifference(elongation, target);
        sum += off;
        EXPECT_LT(std::fabs(off), kOneMinuteOfElongation) << row[0];
    }
    // No bias either: the references scatter by tens of seconds both ways,
    // while a missed correction (aberration: 20", 40 s) shifts every phase
    // alike; the mean stays within 20 s.
    const double mean = sum / static_cast<double>(rows.size());
    EXPECT_LT(std::fabs(mean), kOneMinuteOfElongation / 3) << "20 s";
}

TEST(Ephemeris, DistanceAtApsidesAndFullMoonsWithinTwentyKilometres) {
    // eraMoon98 is documented within 6.1 km RMS and 31.7 km at worst of
    // ELP/MPP02; against this reference it runs about 11 km long on average
    // and 16 km at most, so 10 km cannot be held with it.
    for (const char* file : {"apsides.csv", "full-moon-distances.csv"}) {
        for (const auto& row : ReadCsv(file)) {
            const double t = UnixFromIso(row[0]);
            const double expected = std::stod(row.back());
            EXPECT_NEAR(sky::MoonGeocentric(t).distanceKm, expected, 20.0) << file << " " << row[0];
        }
    }
}

TEST(Ephemeris, SunDistanceAndLongitudeAtTheSolstice) {
    // December solstice 2020-12-21 10:02 UTC: apparent longitude 270 degrees,
    // the Earth a little past its nearest, 0.98 au or 147.1 million km.
    const sky::Geocentric sun = sky::SunGeocentric(UnixFromIso("2020-12-21T10:02:00Z"));
    EXPECT_NEAR(sun.eclipticLongitude * kDegrees, 270.0, 0.001);
    EXPECT_NEAR(sun.eclipticLatitude * kDegrees, 0.0, 0.001);
    EXPECT_NEAR(sun.distanceKm / 1e6, 147.1, 0.1);
    EXPECT_NEAR(sun.declination * kDegrees, -23.44, 0.01);
}

TEST(Ephemeris, TopocentricMoonFromTheParallax) {
    // Seen from a place, the Moon near the horizon is lower than from the
    // Earth's centre by about its horizontal parallax (asin(6378 / d), near
    // one degree), and nearer by about the Earth's radius when overhead.
    const double t = UnixFromIso("2024-03-25T07:00:00Z");
    const sky::Geocentric moon = sky::MoonGeocentric(t);
    // The place below the Moon: longitude where the hour angle is zero.
    const double gast = sky::ApparentSiderealTime(t);
    sky::Place below{moon.declination * kDegrees,
                     AngleDifference(moon.rightAscension * kDegrees, gast * kDegrees)};
    const sky::Topocentric overhead = sky::MoonTopocentric(t, below);
    EXPECT_NEAR(overhead.altitude * kDegrees, 90.0, 0.2);
    EXPECT_NEAR(moon.distanceKm - overhead.distanceKm, 6378.0, 25.0);
    EXPECT_NEAR(overhead.hourAngle * kDegrees, 0.0, 0.2);
}

TEST(TimeScales, TerrestrialTimeFollowsTheLeapSeconds) {
    // From 2017 TAI - UTC = 37 s, so TT - UTC = 69.184 s; in 2000 it was 32 s.
    const struct {
        const char* utc;
        double ttMinusUtc;
    } cases[] = {{"2020-06-01T00:00:00Z", 69.184}, {"2000-01-01T12:00:00Z", 64.184}};
    for (const auto& c : cases) {
        const double t = UnixFromIso(c.utc);
        const sky::JulianDate tt = sky::TerrestrialTime(t);
        const double utcJd = 2440587.5 + t / 86400.0;
        EXPECT_NEAR(((tt.jd1 - utcJd) + tt.jd2) * 86400.0, c.ttMinusUtc, 1e-3) << c.utc;
    }
    // The model agrees with measured values of the last century (1900:
    // -2.7 s, 1950: 29.2 s, 1980: 50.5 s) and is continuous at its seams.
    EXPECT_NEAR(sky::ModelDeltaT(1900.0), -2.7, 1.0);
    EXPECT_NEAR(sky::ModelDeltaT(1950.0), 29.2, 1.0);
    EXPECT_NEAR(sky::ModelDeltaT(1980.0), 50.5, 1.0);
    EXPECT_NEAR(sky::ModelDeltaT(1960.9999), sky::ModelDeltaT(1961.0), 0.5);
    EXPECT_NEAR(sky::ModelDeltaT(2004.9999), sky::ModelDeltaT(2005.0), 0.5);
    EXPECT_NEAR(sky::ModelDeltaT(2049.9999), sky::ModelDeltaT(2050.0), 1.0);
}

} // namespace

namespace {

// Greenwich apparent sidereal time (the mean one plus the equation of the
// equinoxes, which swings by up to 1.1 s of time with the nutation) against
// PyEphem's, in hours, at instants where the equation is large. The two
// differ by their nutation models, well under 0.05 s (0.75").
TEST(Ephemeris, ApparentSiderealTimeAgainstPyEphem) {
    struct Case {
        const char* utc;
        double hours;
    };
    const Case cases[] = {
        {"2000-01-01T12:00:00Z", 18.697138}, {"2006-03-01T00:00:00Z", 10.577323},
        {"2015-07-01T12:00:00Z", 6.615016},  {"2024-06-01T00:00:00Z", 16.664660},
        {"2025-01-01T00:00:00Z", 6.726641},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc);
        const double hours = sky::ApparentSiderealTime(UnixFromIso(c.utc)) * kDegrees / 15.0;
        EXPECT_NEAR(AngleDifference(hours * 15.0, c.hours * 15.0) * 240.0, 0.0, 0.05)
            << "seconds of time";
    }
}

// The Moon from a place with the frame of a nearby instant (as the details
// window computes it every minute) is the Moon computed afresh, to an
// arcsecond.
TEST(Ephemeris, MoonWithAFrameOfANearbyInstantIsTheMoon) {
    const sky::Place berlin{52.52, 13.405};
    for (const char* utc : {"2006-03-01T00:00:00Z", "2024-06-01T00:00:00Z"}) {
        SCOPED_TRACE(utc);
        const double t = UnixFromIso(utc);
        const sky::FrameOfDate frame = sky::FrameAt(t - 30.0);
        const sky::Topocentric fresh = sky::MoonTopocentric(t, berlin);
        const sky::Topocentric framed = sky::MoonTopocentric(t, berlin, frame);
        constexpr double kArcsecond = 1.0 / 3600.0;
        EXPECT_NEAR(AngleDifference(framed.hourAngle * kDegrees, fresh.hourAngle * kDegrees), 0.0,
                    kArcsecond);
        EXPECT_NEAR(framed.altitude * kDegrees, fresh.altitude * kDegrees, kArcsecond);
        EXPECT_NEAR(AngleDifference(framed.azimuth * kDegrees, fresh.azimuth * kDegrees), 0.0,
                    kArcsecond);
    }
}

} // namespace
