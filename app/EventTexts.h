#pragma once
// The names of the Moon's events and how long until one, in the program's two
// languages. The command line picks one of the two; the window translates the
// Japanese text, which is the key of its translations.

#include <cstdint>
#include <string_view>

#include "moon/MoonPhases.h"
#include "sky/Events.h"

// The phase of a principal phase's event.
MoonPhase PhaseOfEvent(sky::EventKind kind);

struct EventTexts {
    std::string_view context;  // of the window's translation
    std::string_view japanese; // "満月", "近地点", "皆既月食", ...
    std::string_view english;  // "Full moon", "Perigee", "Total lunar eclipse", ...
};
EventTexts EventNameTexts(const sky::MoonEvent& event);

// How long until an event, counted the way a calendar is read: in local days
// when it falls on a later local date, otherwise in whole hours, otherwise in
// minutes rounded up (never below 0).
struct CountdownTexts {
    std::int64_t count = 0;
    std::string_view japanese; // "%n日後": %n stands for the count; a numerus key of the window
    std::string_view english;  // the unit in the singular: "day", "hour", "minute"
};
// localDays: the local date of then less that of now, in days.
CountdownTexts CountdownTo(std::int64_t now, std::int64_t then, std::int64_t localDays);
