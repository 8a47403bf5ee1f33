/*
 * Tests how the gadget settles where the observer stands. ChooseObserverPlace uses the settings'
 * latitude and longitude only when both are present, finite and within range; otherwise it asks a
 * time-zone function once and uses its place, and with neither it gives none. ObserverPlaceCache
 * keeps the last choice and repeats the lookup only when the settings' keys or a zone stamp
 * change, which the second table steps through in order on one cache, counting lookups through
 * MoonWorkDone().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/MoonSnapshot.h"
#include "app/ObserverPlace.h"

namespace {

// These stand for hand-edited values that parse as numbers but are not places.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Tokyo's line in the zone table, +3541+13942.
constexpr sky::Place kZone{35.0 + 41.0 / 60.0, 139.0 + 42.0 / 60.0};

// zoneHasPlace sets what the fake zone function returns; zoneAsked says whether it must be called,
// once, or not at all.
struct PlaceCase {
    const char* name;
    std::optional<double> latitude, longitude;
    bool zoneHasPlace;
    // What comes back: nothing, the settings' place or the zone's.
    std::optional<PlaceSource> source;
    bool zoneAsked;
};

// The ranges include their ends, ±90 and ±180, while 90.5 and -180.5 fall back. One bad or missing
// key rejects the pair, never using half of it.
const PlaceCase kCases[] = {
    {"both keys", 51.5, -0.12, true, PlaceSource::Settings, false},
    {"the corners of the range", -90.0, 180.0, true, PlaceSource::Settings, false},
    {"the other corners", 90.0, -180.0, true, PlaceSource::Settings, false},
    {"the origin", 0.0, 0.0, true, PlaceSource::Settings, false},
    {"latitude alone", 51.5, std::nullopt, true, PlaceSource::TimeZone, true},
    {"longitude alone", std::nullopt, -0.12, true, PlaceSource::TimeZone, true},
    {"neither", std::nullopt, std::nullopt, true, PlaceSource::TimeZone, true},
    {"latitude past the pole", 90.5, 10.0, true, PlaceSource::TimeZone, true},
    {"longitude past 180", 10.0, -180.5, true, PlaceSource::TimeZone, true},
    {"latitude not a number", kNaN, 10.0, true, PlaceSource::TimeZone, true},
    {"longitude infinite", 10.0, kInf, true, PlaceSource::TimeZone, true},
    {"neither, zone without a place", std::nullopt, std::nullopt, false, std::nullopt, true},
    {"out of range, zone without a place", 95.0, 0.0, false, std::nullopt, true},
};

TEST(ChooseObserverPlace, SettingsInRangeElseTheTimeZonesElseNone) {
    for (const PlaceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        GadgetSettings settings;
        settings.latitude = c.latitude;
        settings.longitude = c.longitude;
        int asked = 0;
        // Counts its calls, so a valid settings place is shown to skip the zone entirely.
        const auto zone = [&]() -> std::optional<sky::Place> {
            ++asked;
            return c.zoneHasPlace ? std::optional<sky::Place>(kZone) : std::nullopt;
        };
        const std::optional<ObserverPlace> got = ChooseObserverPlace(settings, zone);
        EXPECT_EQ(asked, c.zoneAsked ? 1 : 0);
        ASSERT_EQ(got.has_value(), c.source.has_value());
        if (!got)
            continue;
        EXPECT_EQ(got->source, *c.source);
        // Settings results must carry the keys' own values unchanged; zone results carry kZone.
        const sky::Place want =
            *c.source == PlaceSource::Settings ? sky::Place{*c.latitude, *c.longitude} : kZone;
        EXPECT_EQ(got->place.latitudeDegrees, want.latitudeDegrees);
        EXPECT_EQ(got->place.longitudeDegrees, want.longitudeDegrees);
    }
}

// A null zone function means no fallback: no place from empty settings, while valid keys are still
// used.
TEST(ChooseObserverPlace, NoTimeZoneFunctionMeansNoFallback) {
    GadgetSettings settings;
    EXPECT_FALSE(ChooseObserverPlace(settings, nullptr));
    settings.latitude = 1.0;
    settings.longitude = 2.0;
    const auto got = ChooseObserverPlace(settings, nullptr);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->source, PlaceSource::Settings);
}

} // namespace

namespace {

// The gadget's place is looked up again only when what it comes from
// changed: the settings' keys, or for the time zone's place, the zone
// stamp (TZ and the zone files). Each step refreshes once; the steps run
// in order on one cache.
struct CacheStep {
    const char* name;
    std::optional<double> latitude, longitude;
    // Stands for TZ and the zone files together; a step changes it to signal a zone change.
    const char* stamp;
    bool looksUp; // whether the step reads the time zone or the settings anew
    std::optional<PlaceSource> source;
};

// The steps that read the zone are the first refresh, TZ changed, table changed, out of range, not
// a number and cleared: six in all. A stamp change under a settings place costs nothing, since
// that place does not depend on the zone.
const CacheStep kCacheSteps[] = {
    {"first refresh, no place set", std::nullopt, std::nullopt, "TZ=Asia/Tokyo", true,
     PlaceSource::TimeZone},
    {"the next minute, nothing changed", std::nullopt, std::nullopt, "TZ=Asia/Tokyo", false,
     PlaceSource::TimeZone},
    {"TZ changed", std::nullopt, std::nullopt, "TZ=Europe/Paris", true, PlaceSource::TimeZone},
    {"the zone table changed", std::nullopt, std::nullopt, "TZ=Europe/Paris table 2", true,
     PlaceSource::TimeZone},
    {"unchanged again", std::nullopt, std::nullopt, "TZ=Europe/Paris table 2", false,
     PlaceSource::TimeZone},
    {"a place set", 51.5, -0.12, "TZ=Europe/Paris table 2", true, PlaceSource::Settings},
    {"the same place", 51.5, -0.12, "TZ=Europe/Paris table 2", false, PlaceSource::Settings},
    {"the zone changes under a set place", 51.5, -0.12, "TZ=UTC", false, PlaceSource::Settings},
    {"the place moved", 51.5, -0.13, "TZ=UTC", true, PlaceSource::Settings},
    {"a place out of range", 95.0, 0.0, "TZ=UTC", true, PlaceSource::TimeZone},
    {"the same out of range", 95.0, 0.0, "TZ=UTC", false, PlaceSource::TimeZone},
    {"a latitude not a number", kNaN, 0.0, "TZ=UTC", true, PlaceSource::TimeZone},
    {"still not a number", kNaN, 0.0, "TZ=UTC", false, PlaceSource::TimeZone},
    {"the place cleared", std::nullopt, std::nullopt, "TZ=UTC", true, PlaceSource::TimeZone},
};

TEST(ObserverPlaceCache, LooksUpAgainOnlyWhenTheSettingsOrTheZoneChanged) {
    std::string stamp;
    int zoneReads = 0;
    // Read before the cache exists, so only this test's lookups count, by difference.
    const long before = MoonWorkDone().places;
    // Both lambdas capture by reference, so each step's new stamp is what the cache sees on its
    // next For.
    ObserverPlaceCache cache(
        [&]() -> std::optional<sky::Place> {
            ++zoneReads;
            return kZone;
        },
        [&] { return stamp; });
    long lookups = 0;
    for (const CacheStep& step : kCacheSteps) {
        SCOPED_TRACE(step.name);
        stamp = step.stamp;
        GadgetSettings settings;
        settings.latitude = step.latitude;
        settings.longitude = step.longitude;
        // For returns a reference, used here only within this step.
        const std::optional<ObserverPlace>& got = cache.For(settings);
        lookups += step.looksUp ? 1 : 0;
        EXPECT_EQ(MoonWorkDone().places - before, lookups);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->source, *step.source);
        // Longitude tells 51.5,-0.12 from the moved -0.13, showing the refresh took the new keys.
        if (*step.source == PlaceSource::Settings)
            EXPECT_EQ(got->place.longitudeDegrees, *step.longitude);
        else
            EXPECT_EQ(got->place.longitudeDegrees, kZone.longitudeDegrees);
    }
    // The zone table is read only by the steps that fell back on it.
    EXPECT_EQ(zoneReads, 6);
}

} // namespace
