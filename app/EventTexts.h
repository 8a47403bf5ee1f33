#pragma once
// The texts a person reads about the Moon, in one place for the windows and
// the command line: the names of its phases and events, how long until one,
// compass points, places and distances. The source texts are Japanese and
// go through the program's translations (QCoreApplication::translate) in
// the contexts "MoonPhase" (phase names), "MoonCalendar" (event names and
// countdowns) and "SkySection" (compass points and places); numbers follow
// the locale's formats (FormatLocale in app/LocalFormats.h).

#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <string_view>

#include "moon/MoonPhases.h"
#include "sky/Events.h"

// The phase of a principal phase's event.
MoonPhase PhaseOfEvent(sky::EventKind kind);

// "満月", "Full moon", ...: the phase's name in the user's language.
QString PhaseName(MoonPhase phase);

struct EventTexts {
    std::string_view context;  // of the translation
    std::string_view japanese; // the source text: "満月", "近地点", "皆既月食", ...
};
EventTexts EventNameTexts(const sky::MoonEvent& event);
// The event's name in the user's language.
QString EventName(const sky::MoonEvent& event);

// What the place sees of a solar eclipse, in one line: "Partial, 85% of the
// Sun covered: begins 17:15 (Sun at 11°), greatest 18:08 (4°), ends 18:58
// (-3°), at sunset". time writes an instant for people. Context
// "SolarEclipse".
QString SolarSeenText(const sky::LocalSolarEclipse& seen,
                      const std::function<QString(std::int64_t)>& time,
                      const QLocale& locale = QLocale());
// The warning that goes with every solar eclipse shown or told.
QString SolarSafetyText();

// How long until an event, counted the way a calendar is read: in local days
// when it falls on a later local date, otherwise in whole hours, otherwise in
// minutes rounded up (never below 0).
struct CountdownTexts {
    std::int64_t count = 0;
    // "%n日後": %n stands for the count; a numerus text of context "MoonCalendar".
    std::string_view japanese;
};
// localDays: the local date of then less that of now, in days.
CountdownTexts CountdownTo(std::int64_t now, std::int64_t then, std::int64_t localDays);
// "7日後", "in 7 days".
QString CountdownText(const CountdownTexts& countdown);

// The 16-point compass direction of an azimuth (degrees from north through
// east): "南南東", "SSE".
QString CompassName(double azimuthDegrees);
// "北緯35.68° 東経139.69°", "35.68° N, 139.69° E": degrees with two decimals.
QString PlaceText(double latitudeDegrees, double longitudeDegrees,
                  const QLocale& locale = QLocale());
// 384400 km as "384,400" (grouped as the locale groups).
QString WholeKilometres(double km, const QLocale& locale = QLocale());
