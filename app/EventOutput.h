#pragma once
// The Moon's events and the status-bar line for the command line, as text and
// JSON. Pure: the time zone, the locale and now come from the caller; the
// names come from the installed translations (app/EventTexts.h).

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "sky/Events.h"
#include "sky/Phases.h"

// Fixed keys for scripts: "new-moon", ..., "perigee", "apogee", "lunar-eclipse".
std::string_view EventKey(sky::EventKind kind);
// "penumbral", "partial", "total".
std::string_view EclipseKindKey(sky::EclipseKind kind);
// "partial", "annular", "total", "hybrid" (for the Earth as a whole).
std::string_view SolarEclipseKindKey(sky::SolarEclipseKind kind);
// "partial", "annular", "total" (as a place sees it).
std::string_view LocalSolarKindKey(sky::LocalSolarKind kind);

// "24.12. 01:28", "12/24/2027 1:28 AM".
QString PeopleDateTime(std::int64_t t, const PeopleTimes& times);
// The time alone on now's local date, "1:28"; else with its date.
QString PeopleTimeOrDateTime(std::int64_t t, const PeopleTimes& times);

// How long until then, counted the way a calendar is read: in local days
// when then is on a later local date ("6日後", "in 6 days"), otherwise in
// hours or minutes ("5時間後", "in 5 hours").
QString Countdown(std::int64_t now, std::int64_t then, const LocalOffsetFunction& localOffset);

// One event a line: the local date and time, the fixed key, the name, then
// the details as key=value: distance (km) on full moons, perigees and
// apogees, supermoon on full moons, kind, the durations (minutes) and
// visible on eclipses.
std::string FormatEventLines(const std::vector<sky::MoonEvent>& events, const PeopleTimes& times);
// A JSON list of objects: time (ISO 8601 with the offset), event, name, and
// the same details.
std::string FormatEventsJson(const std::vector<sky::MoonEvent>& events,
                             const LocalOffsetFunction& localOffset);

// What the status-bar line needs beside the age.
struct StatusBarFacts {
    sky::PrincipalPhase nextPhase;
    // The next moonrise and moonset after the instant, when a place is known.
    bool placeKnown = false;
    std::optional<std::int64_t> rise;
    std::optional<std::int64_t> set;
};

// waybar's custom module format, one JSON object on one line: text (the age
// as the gadget shows it), alt and class (the phase key), percentage (lit per
// cent) and tooltip (name and lit per cent, the next principal phase with its
// countdown, and moonrise and moonset when a place is known; a time off the
// report's local date carries its date). times.now is the report's instant.
std::string FormatWaybar(const AgeReport& report, const StatusBarFacts& facts,
                         const PeopleTimes& times);

// The UTF-8 bytes of a text.
std::string Utf8(const QString& text);
