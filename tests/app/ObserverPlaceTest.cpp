#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "app/ObserverPlace.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Tokyo's line in the zone table, +3541+13942.
constexpr sky::Place kZone{35.0 + 41.0 / 60.0, 139.0 + 42.0 / 60.0};

struct PlaceCase {
    const char* name;
    std::optional<double> latitude, longitude;
    bool zoneHasPlace;
    // What comes back: nothing, the settings' place or the zone's.
    std::optional<PlaceSource> source;
    bool zoneAsked;
};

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
        const sky::Place want =
            *c.source == PlaceSource::Settings ? sky::Place{*c.latitude, *c.longitude} : kZone;
        EXPECT_EQ(got->place.latitudeDegrees, want.latitudeDegrees);
        EXPECT_EQ(got->place.longitudeDegrees, want.longitudeDegrees);
    }
}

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
