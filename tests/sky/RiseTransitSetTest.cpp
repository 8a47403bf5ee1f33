// Rise, transit and set against reference events computed by two other
// programs (tests/sky/data/README.md), the high-latitude days, and where the
// Moon is at an instant.

#include "sky/RiseTransitSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "SkyData.h"

namespace {

// Every event within a minute of the references (which agree to 45 s).
TEST(MoonRiseTransitSet, EveryReferenceEventWithinAMinute) {
    const auto rows = ReadCsv("rise-transit-set.csv");
    ASSERT_EQ(rows.size(), 278u);
    // One search per place and instant serves its three rows.
    std::map<std::tuple<double, double, double>, sky::MoonEvents> searches;
    double worst = 0.0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 6u);
        SCOPED_TRACE(row[0] + " after " + row[3] + ": " + row[4] + " " + row[5]);
        const sky::Place place{std::stod(row[1]), std::stod(row[2])};
        const double after = UnixFromIso(row[3]);
        const auto key = std::make_tuple(place.latitudeDegrees, place.longitudeDegrees, after);
        auto found = searches.find(key);
        if (found == searches.end())
            found = searches.emplace(key, sky::NextMoonEvents(after, place)).first;
        const sky::MoonEvents& events = found->second;
        const std::optional<double>& got = row[4] == "rise"      ? events.rise
                                           : row[4] == "transit" ? events.transit
                                                                 : events.set;
        ASSERT_TRUE(got.has_value());
        const double error = std::fabs(*got - UnixFromIso(row[5]));
        EXPECT_LE(error, 60.0);
        worst = std::fmax(worst, error);
    }
    RecordProperty("worst_seconds", std::to_string(worst));
}

// Longyearbyen (78.2 N) in the polar night. At the December full moon the
// Moon stands opposite the Sun, near declination +23 (+-5): its lowest point
// is about 23 - 5 - (90 - 78.2) - 1 (parallax) = +5 degrees, so it stays up
// all day. At the new moon after it the Moon is beside the Sun, near -23: its
// highest point is about -23 + 5 + 11.8 = -6 degrees, so it stays below.
TEST(MoonRiseTransitSet, HighLatitudeDaysStayUpOrBelow) {
    const sky::Place longyearbyen{78.22, 15.65};
    const struct {
        const char* day; // a UTC day
        bool up;
    } cases[] = {
        {"2026-12-24T00:00:00Z", true},  // full moon 2026-12-24 01:28 UTC
        {"2027-01-07T00:00:00Z", false}, // new moon 2027-01-07 20:24 UTC
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const double from = UnixFromIso(c.day);
        const double to = from + 86400.0;
        const sky::MoonSpan span = sky::MoonEventsBetween(from, to, longyearbyen);
        EXPECT_TRUE(span.NoRiseOrSet());
        EXPECT_FALSE(span.first.rise);
        EXPECT_FALSE(span.first.set);
        EXPECT_EQ(span.upAtStart, c.up);
        // The next ones lie beyond the day, if within the search at all.
        const sky::MoonEvents next = sky::NextMoonEvents(from, longyearbyen);
        EXPECT_TRUE(!next.rise || *next.rise >= to);
        EXPECT_TRUE(!next.set || *next.set >= to);
        for (double t = from; t < to; t += 3 * 3600.0)
            EXPECT_EQ(sky::MoonPositionAt(t, longyearbyen).up, c.up) << t - from;
    }
}

// A day in Tokyo between two of the reference events: the day's first events
// are those of the reference, and a span that ends before an event does not
// report it.
// At a pole every longitude names the same place: the same rise, transit,
// set and position whatever the longitude typed.
TEST(MoonRiseTransitSet, EveryLongitudeOfAPoleIsOnePlace) {
    const double from = 1797465600; // 2026-12-17T00:00:00Z
    for (const double lat : {90.0, -90.0}) {
        const sky::MoonEvents first = sky::NextMoonEvents(from, {lat, 0.0});
        const sky::MoonPosition here = sky::MoonPositionAt(from, {lat, 0.0});
        for (const double lon : {180.0, -180.0, -90.0, 45.5}) {
            SCOPED_TRACE(std::to_string(lat) + "," + std::to_string(lon));
            const sky::MoonEvents other = sky::NextMoonEvents(from, {lat, lon});
            EXPECT_EQ(other.rise, first.rise);
            EXPECT_EQ(other.transit, first.transit);
            EXPECT_EQ(other.set, first.set);
            const sky::MoonPosition there = sky::MoonPositionAt(from, {lat, lon});
            EXPECT_EQ(there.altitudeDegrees, here.altitudeDegrees);
            EXPECT_EQ(there.azimuthDegrees, here.azimuthDegrees);
        }
    }
}

TEST(MoonRiseTransitSet, EventsWithinASpan) {
    const sky::Place tokyo{35.68, 139.69};
    // tokyo,2011-01-07T10:53:02Z: rise 2011-01-07T23:52:03Z, transit
    // 2011-01-08T05:38:34Z, set 2011-01-08T11:31:57Z.
    const double from = UnixFromIso("2011-01-07T15:00:00Z"); // 00:00 in Tokyo
    const sky::MoonSpan day = sky::MoonEventsBetween(from, from + 86400.0, tokyo);
    ASSERT_TRUE(day.first.rise && day.first.transit && day.first.set);
    EXPECT_NEAR(*day.first.rise, UnixFromIso("2011-01-07T23:52:03Z"), 60.0);
    EXPECT_NEAR(*day.first.transit, UnixFromIso("2011-01-08T05:38:34Z"), 60.0);
    EXPECT_NEAR(*day.first.set, UnixFromIso("2011-01-08T11:31:57Z"), 60.0);
    EXPECT_FALSE(day.upAtStart);
    EXPECT_FALSE(day.NoRiseOrSet());

    const sky::MoonSpan morning =
        sky::MoonEventsBetween(from, UnixFromIso("2011-01-08T05:00:00Z"), tokyo);
    EXPECT_TRUE(morning.first.rise);
    EXPECT_FALSE(morning.first.transit);
    EXPECT_FALSE(morning.first.set);

    // Between rise and set the Moon is up; before the rise it is not, and
    // at transit it is due south, highest.
    EXPECT_FALSE(sky::MoonPositionAt(*day.first.rise - 120.0, tokyo).up);
    EXPECT_TRUE(sky::MoonPositionAt(*day.first.rise + 120.0, tokyo).up);
    const sky::MoonPosition south = sky::MoonPositionAt(*day.first.transit, tokyo);
    EXPECT_TRUE(south.up);
    EXPECT_NEAR(south.azimuthDegrees, 180.0, 0.2);
    EXPECT_STREQ(sky::CompassPoint(south.azimuthDegrees), "S");
    EXPECT_FALSE(sky::MoonPositionAt(*day.first.set + 120.0, tokyo).up);
}

// At rise and set the upper limb sits on the refracted horizon: the centre is
// 34' plus the semidiameter (14.7' to 16.8') below the geometric horizon, and
// shown without refraction, which would not lift it above the horizon.
TEST(MoonPosition, AltitudeAtRiseAndSetAndTheDistance) {
    const sky::Place berlin{52.52, 13.405};
    const double after = UnixFromIso("2020-03-01T00:00:00Z");
    const sky::MoonEvents events = sky::NextMoonEvents(after, berlin);
    ASSERT_TRUE(events.rise && events.set);
    for (const double t : {*events.rise, *events.set}) {
        const sky::MoonPosition p = sky::MoonPositionAt(t, berlin);
        EXPECT_NEAR(p.altitudeDegrees, -49.75 / 60.0, 1.1 / 60.0);
        EXPECT_GT(p.distanceKm, 356000.0);
        EXPECT_LT(p.distanceKm, 407000.0);
    }
}

// A perigee of the reference list: the distance is the reference's (km).
TEST(MoonPosition, DistanceAtAPerigee) {
    const auto rows = ReadCsv("apsides.csv");
    ASSERT_FALSE(rows.empty());
    const sky::MoonPosition p = sky::MoonPositionAt(UnixFromIso(rows[0][0]), {35.68, 139.69});
    EXPECT_NEAR(p.distanceKm, std::stod(rows[0][2]), 10.0);
}

// The bright limb faces the Sun. Seen in the horizontal frame, the Sun's
// direction from the Moon (zenith up, counter-clockwise) is minus the
// position angle atan2(sin dA cos hs, cos hm sin hs - sin hm cos hs cos dA),
// a route that shares nothing with the equatorial one under test.
TEST(MoonPosition, TheBrightLimbFacesTheSun) {
    const double degree = 3.14159265358979323846 / 180.0;
    const struct {
        const char* utc;
        sky::Place place;
    } cases[] = {
        {"2026-12-11T18:30:00Z", {0.0, 0.0}},       // crescent over the set Sun
        {"2026-12-11T18:30:00Z", {51.5, 0.0}},      // the same, leaning, from London
        {"2026-12-11T08:00:00Z", {-33.87, 151.21}}, // Sydney in the evening
        {"2026-12-30T06:00:00Z", {35.68, 139.69}},  // waning, Tokyo afternoon
        {"2027-01-02T15:00:00Z", {60.0, -150.0}},   // Alaska
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utc);
        const double t = UnixFromIso(c.utc);
        const sky::Topocentric m = sky::MoonTopocentric(t, c.place);
        const sky::Topocentric s = sky::SunTopocentric(t, c.place);
        const double dA = s.azimuth - m.azimuth;
        const double pa =
            std::atan2(std::sin(dA) * std::cos(s.altitude),
                       std::cos(m.altitude) * std::sin(s.altitude) -
                           std::sin(m.altitude) * std::cos(s.altitude) * std::cos(dA));
        const double expected = std::fmod(-pa / degree + 720.0, 360.0);
        double off = sky::MoonPositionAt(t, c.place).brightLimbFromZenithDegrees - expected;
        off = std::fmod(off + 540.0, 360.0) - 180.0;
        EXPECT_LE(std::fabs(off), 3.0) << expected;
    }
}

TEST(MoonPosition, StandardRefraction) {
    const double degree = 3.14159265358979323846 / 180.0;
    // Saemundsson: 1.02' / tan(h + 10.3 / (h + 5.11)), h in degrees.
    // 10.3 / 5.11 = 2.0157 degrees, tan = 0.035196
    EXPECT_NEAR(sky::StandardRefraction(0.0) / degree * 60.0, 28.98, 0.01);
    // 10 + 10.3 / 15.11 = 10.6817 degrees, tan = 0.18862
    EXPECT_NEAR(sky::StandardRefraction(10.0 * degree) / degree * 60.0, 5.408, 0.01);
    EXPECT_NEAR(sky::StandardRefraction(90.0 * degree) / degree * 60.0, 0.0, 0.01);
    // Below the horizon once refracted: none.
    EXPECT_EQ(sky::StandardRefraction(-2.0 * degree), 0.0);
    EXPECT_EQ(sky::StandardRefraction(-0.7 * degree), 0.0);
}

TEST(MoonPosition, CompassPoints) {
    const struct {
        double azimuth;
        const char* point;
    } cases[] = {
        {0, "N"},        {11.24, "N"},  {11.25, "NNE"}, {22.5, "NNE"},  {45, "NE"},
        {67.5, "ENE"},   {90, "E"},     {112.5, "ESE"}, {135, "SE"},    {157.5, "SSE"},
        {168.74, "SSE"}, {168.75, "S"}, {180, "S"},     {202.5, "SSW"}, {225, "SW"},
        {247.5, "WSW"},  {270, "W"},    {292.5, "WNW"}, {315, "NW"},    {337.5, "NNW"},
        {348.74, "NNW"}, {348.75, "N"}, {359.99, "N"},  {360, "N"},     {-22.5, "NNW"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(sky::CompassPoint(c.azimuth), c.point) << c.azimuth;
}

} // namespace

namespace {

// Brief grazes at Tromsø (69.65 N, 18.96 E): the upper limb rises above the
// refracted horizon (34') for under an hour and sets again, shorter than the
// search's two-hour stride, so only the turning point between samples finds
// them. Instants from PyEphem (upper limb, 34', no other refraction, height
// 0), bisected to the second; near a graze the limb climbs slowly, so a few
// arcseconds between ephemerides move the instants by tens of seconds:
// within 3 minutes. Each search starts at six points of the hourly grid, so
// the turning point falls in either half of a stride.
TEST(MoonRiseTransitSet, BriefGrazesAtHighLatitudeFromAnyStart) {
    const sky::Place tromso{69.65, 18.96};
    struct Graze {
        const char *rise, *set;
    };
    const Graze grazes[] = {
        {"2020-06-10T02:33:03Z", "2020-06-10T02:56:03Z"},
        {"2020-01-25T10:59:41Z", "2020-01-25T12:03:37Z"},
        {"2022-09-02T14:56:19Z", "2022-09-02T15:46:20Z"},
        {"2023-02-19T09:59:30Z", "2023-02-19T10:55:10Z"},
    };
    for (const Graze& g : grazes) {
        const double rise = UnixFromIso(g.rise), set = UnixFromIso(g.set);
        for (int minutes = 0; minutes < 120; minutes += 20) {
            SCOPED_TRACE(std::string(g.rise) + ", searched from " + std::to_string(minutes) +
                         " min past 6 h before");
            const sky::MoonEvents e =
                sky::NextMoonEvents(rise - 6 * 3600.0 + minutes * 60.0, tromso, 1.0);
            ASSERT_TRUE(e.rise.has_value());
            ASSERT_TRUE(e.set.has_value());
            EXPECT_NEAR(*e.rise, rise, 180.0);
            EXPECT_NEAR(*e.set, set, 180.0);
        }
    }
}

// The apparent altitude in Tokyo (35.68 N, 139.69 E) after the moonrise of
// 2011-01-07: PyEphem's topocentric altitude of the centre with refraction
// for 1010 hPa and 10 °C, the conditions of the standard refraction. Near
// the horizon refraction is half a degree; formulas agree within an
// arcminute there.
TEST(MoonPosition, ApparentAltitudeWithRefraction) {
    const sky::Place tokyo{35.68, 139.69};
    struct Case {
        const char* utc;
        double altitude, tolerance; // degrees
    };
    const Case cases[] = {
        {"2011-01-07T23:57:03Z", 0.5926, 0.03},  // geometric 0.1333: 27.6' of refraction
        {"2011-01-08T00:22:03Z", 5.1643, 0.01},  // geometric 5.0053: 9.5'
        {"2011-01-08T01:22:03Z", 16.4311, 0.01}, // geometric 16.3764: 3.3'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc);
        const sky::MoonPosition p = sky::MoonPositionAt(UnixFromIso(c.utc), tokyo);
        EXPECT_NEAR(p.altitudeDegrees, c.altitude, c.tolerance);
        EXPECT_TRUE(p.up);
    }
}

} // namespace
