#pragma once
// The month calendar's contents, without widgets: the weeks of a month in
// rows starting on a given weekday, each day's Moon at 21:00 local time, and
// the events of each local day. Dates are the machine's local ones.

#include <optional>
#include <vector>

#include "clock/WallClock.h"
#include "sky/Ephemeris.h"
#include "sky/Events.h"

struct CalendarDay {
    int year = 0;
    int month = 0;        // 1-12
    int day = 0;          // 1-31
    bool inMonth = false; // false for the days of the months before and after
    bool today = false;
    Instant evening = 0;                // 21:00 local time that day
    double age = 0.0;                   // the Moon's age then, as the gadget computes it
    bool principalPhase = false;        // its picture is white then
    std::vector<sky::MoonEvent> events; // phases, apsides and eclipses of that local day
    bool supermoon = false;             // a full moon under 360,000 km that day
    bool eclipse = false;               // a lunar eclipse's greatest eclipse that day
    bool solarEclipse = false;          // a solar eclipse's greatest eclipse that day
};

struct CalendarMonth {
    int year = 0;
    int month = 0;
    std::vector<CalendarDay> days; // kCalendarWeeks rows of 7, from the first weekday
};

// Six rows hold every month whatever its first weekday, and keep the
// calendar the same size from month to month.
inline constexpr int kCalendarWeeks = 6;
inline constexpr int kCalendarEveningHour = 21;

// firstWeekday: 1 Monday ... 7 Sunday (as QLocale::firstDayOfWeek). now marks
// today. With a place, each eclipse says whether it is seen from there.
CalendarMonth BuildCalendarMonth(int year, int month, int firstWeekday, Instant now,
                                 const std::optional<sky::Place>& place);

// The first instant of a local date: its midnight, or the first moment after
// it where a clock change skips midnight.
Instant LocalDayStart(int year, int month, int day);

// Days in a month of the proleptic Gregorian calendar.
int DaysInMonth(int year, int month);

// The month moved by delta months (any sign).
void AddMonths(int& year, int& month, int delta);

// 1 Monday ... 7 Sunday for a Gregorian date.
int Weekday(int year, int month, int day);
