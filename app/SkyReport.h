#pragma once
// The Moon from the observer's place for the command line: where it is, the
// next rise, transit and set, as a few lines for people or one JSON object.
// Pure apart from the clock and time zone its caller hands in.

#include <cstdint>
#include <optional>
#include <string>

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
std::string FormatSkyText(const SkyReport& report, const LocalOffsetFunction& localOffset,
                          bool japanese);
// time, place {latitude, longitude, source} or null, altitude and azimuth
// (degrees) or null, distance (km), rise, transit and set (ISO 8601 with the
// local offset) or null.
std::string FormatSkyJson(const SkyReport& report, const LocalOffsetFunction& localOffset);

// The 16-point compass direction of an azimuth: "SSE", or "南南東".
std::string CompassName(double azimuthDegrees, bool japanese);
