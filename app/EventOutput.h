#pragma once
// The Moon's events and the status-bar line for the command line, as text and
// JSON. Pure: the time zone and the language come from the caller.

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
// The name for people, in UTF-8: "満月", "近地点", "皆既月食", ... or in English.
std::string EventName(const sky::MoonEvent& event, bool japanese);

// How long until then, counted the way a calendar is read: in local days
// when then is on a later local date ("6日後", "in 6 days"), otherwise in
// hours or minutes ("5時間後", "in 5 hours").
std::string Countdown(std::int64_t now, std::int64_t then, const LocalOffsetFunction& localOffset,
                      bool japanese);

// One event a line: the local time with its offset, the fixed key, the name,
// then the details as key=value: distance (km) on full moons, perigees and
// apogees, supermoon on full moons, kind, the durations (minutes) and
// visible on eclipses.
std::string FormatEventLines(const std::vector<sky::MoonEvent>& events,
                             const LocalOffsetFunction& localOffset, bool japanese);
// A JSON list of objects: time, event, name, and the same details.
std::string FormatEventsJson(const std::vector<sky::MoonEvent>& events,
                             const LocalOffsetFunction& localOffset, bool japanese);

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
// countdown, and moonrise and moonset when a place is known).
std::string FormatWaybar(const AgeReport& report, const StatusBarFacts& facts,
                         const LocalOffsetFunction& localOffset, bool japanese);
