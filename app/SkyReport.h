#pragma once
// The Moon from the observer's place for the command line: where it is, the
// next rise, transit and set, as a few lines for people or one JSON object.
// Pure apart from the clock, time zone and locale its caller hands in; the
// texts come from the installed translations.

#include <cstdint>
#include <optional>
#include <string>

#include "app/EventOutput.h"
#include "app/ObserverPlace.h"
#include "clock/IsoTime.h"
#include "sky/RiseTransitSet.h"

struct SkyReport {
    std::int64_t unixSeconds = 0;
    std::optional<ObserverPlace> place;
    std::optional<sky::MoonPosition> position; // with a place
    sky::MoonEvents events;                    // the next ones, with a place
    double distanceKm = 0.0;                   // Earth's centre to the Moon's
};
SkyReport SkyReportAt(std::int64_t unixSeconds, const std::optional<ObserverPlace>& place);

// Every time in the report must fall in a year 0000 to 9999 (see
// FormatIsoTime); the command line checks before it formats.
// The lines for people: the place, the next moonrise, transit and set (in
// that order, with their dates), where the Moon is now and its distance.
std::string FormatSkyText(const SkyReport& report, const PeopleTimes& times);
// time, place {latitude, longitude, source} or null, altitude and azimuth
// (degrees) or null, distance (km), rise, transit and set (ISO 8601 with the
// local offset) or null.
std::string FormatSkyJson(const SkyReport& report, const LocalOffsetFunction& localOffset);
