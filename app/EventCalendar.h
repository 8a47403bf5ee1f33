#pragma once
// The Moon's events as calendar entries and as the texts of their
// notifications: summary and description in the user's language, from the
// program's translations (context "EventCalendar" and those of
// app/EventTexts.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/EventTexts.h"
#include "app/ICalendar.h"
#include "sky/Events.h"

struct PeopleLanguage {
    // The text of a pair in the user's language, in UTF-8.
    std::function<std::string(const EventTexts&)> text;
    // An instant as local time for people (to the minute).
    std::function<std::string(std::int64_t unixSeconds)> time;
    // A distance in whole kilometres, with the language's digit grouping.
    std::function<std::string(double km)> kilometres;
    // What a place sees of a solar eclipse, in one line (SolarSeenText).
    std::function<std::string(const sky::LocalSolarEclipse&)> solarSeen;
};

// The context of the texts below in the translations.
inline constexpr char kEventCalendarContext[] = "EventCalendar";

// "Distance: 357,123 km"
std::string DistanceLine(double km, const PeopleLanguage& language);
// "Supermoon"
std::string SupermoonText(const PeopleLanguage& language);
// The stages one a line ("Penumbral phase begins 03:58", ...), in order.
std::string EclipseStageLines(const sky::LunarEclipse& eclipse, const PeopleLanguage& language);
// Whether the eclipse is seen from the place; empty when no place is known.
std::string VisibilityLine(const sky::MoonEvent& event, const PeopleLanguage& language);
// A solar eclipse's lines: what the place sees of it, or that nothing is
// seen there (none when no place is known), then the safety line.
std::string SolarEclipseLines(const sky::MoonEvent& event, const PeopleLanguage& language);

// One entry per event: UID from its key and minute, DTSTART at its time (for
// an eclipse greatest eclipse, with DTEND at the end of its penumbral
// phase), its name, and a description: distance and supermoon on full
// moons, distance on perigees and apogees, the stages and the visibility of
// a lunar eclipse, what the place sees of a solar one and the safety line.
std::vector<CalendarEntry> CalendarEntriesFor(const std::vector<sky::MoonEvent>& events,
                                              const PeopleLanguage& language);

// The command line's: the installed translations, times and numbers in the
// locale's formats ("24.12. 10:28").
PeopleLanguage CommandLineLanguage(const PeopleTimes& times);
