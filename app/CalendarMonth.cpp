/*
 * Builds the month calendar's grid: kCalendarWeeks rows of seven local dates, starting on the
 * chosen weekday. Each date carries the Moon's age and phase at kCalendarEveningHour, and the Moon
 * events of that local day. Dates become day counts since 1970 and back, so stepping through the
 * grid is integer arithmetic. The events are fetched once for the whole grid, from the start of
 * its first day to the start of the day after its last, and are then sorted into cells by their
 * local date.
 */
#include "app/CalendarMonth.h"

#include <cstdint>

#include "app/MoonSnapshot.h"
#include "clock/IsoTime.h"
#include "moon/MoonAge.h"

namespace {

// Days since 1970-01-01 of a Gregorian date whose month may run over.
std::int64_t DaysOfDate(int year, int month, int day) {
    // A delta of zero only normalises an overrun month, so 2025-13 becomes 2026-01.
    AddMonths(year, month, 0);
    return DaysFromCivil(year, month, day);
}

struct Date {
    int year, month, day;
};

Date DateOfDays(std::int64_t days) {
    const CivilDate c = CivilFromDays(days);
    return {static_cast<int>(c.year), c.month, c.day};
}

} // namespace

Instant LocalDayStart(int year, int month, int day) {
    const Instant t = FromLocalTime({year, month, day, 0, 0, 0});
    const WallClockTime back = LocalTime(t);
    // The round trip shows whether midnight exists on that date; when LocalTime gives back another
    // date, 01:00 of the same date is used instead.
    if (back.year == year && back.month == month && back.day == day)
        return t;
    return FromLocalTime({year, month, day, 1, 0, 0});
}

int DaysInMonth(int year, int month) {
    // For December the month becomes 13, which DaysOfDate carries into January of the next year.
    return static_cast<int>(DaysOfDate(year, month + 1, 1) - DaysOfDate(year, month, 1));
}

void AddMonths(int& year, int& month, int delta) {
    const int index = year * 12 + (month - 1) + delta;
    // This is floor division for negative indexes: year 0, month 1 moved by -1 gives index -1, so
    // year -1 and month 12.
    year = index >= 0 ? index / 12 : -((-index + 11) / 12);
    month = index - year * 12 + 1;
}

int Weekday(int year, int month, int day) {
    // 1970-01-01 was a Thursday (4).
    const std::int64_t days = DaysOfDate(year, month, day);
    // Day 0 gives 3 % 7 + 1 = 4, Thursday. The second modulo keeps dates before 1970 in the range
    // 1 to 7.
    return static_cast<int>(((days + 3) % 7 + 7) % 7) + 1;
}

CalendarMonth BuildCalendarMonth(int year, int month, int firstWeekday, Instant now,
                                 const std::optional<sky::Place>& place) {
    CalendarMonth m;
    m.year = year;
    m.month = month;
    // These are the days shown from the month before. A month starting on a Wednesday (3) in
    // Monday-first rows gives a lead of 2.
    const int lead = ((Weekday(year, month, 1) - firstWeekday) % 7 + 7) % 7;
    const std::int64_t first = DaysOfDate(year, month, 1) - lead;
    const WallClockTime today = LocalTime(now);
    const std::int64_t todayDays = DaysOfDate(today.year, today.month, today.day);

    constexpr int kCells = kCalendarWeeks * 7;
    const Date a = DateOfDays(first);
    // This is the day after the last cell, so `to` ends the grid's last day.
    const Date b = DateOfDays(first + kCells);
    const Instant from = LocalDayStart(a.year, a.month, a.day);
    const Instant to = LocalDayStart(b.year, b.month, b.day);
    const std::vector<sky::MoonEvent> events = sky::EventsBetween(from, to, place);

    m.days.reserve(kCells);
    for (int i = 0; i < kCells; ++i) {
        const Date d = DateOfDays(first + i);
        CalendarDay c;
        c.year = d.year;
        c.month = d.month;
        c.day = d.day;
        c.inMonth = d.month == month;
        c.today = first + i == todayDays;
        c.evening = FromLocalTime({d.year, d.month, d.day, kCalendarEveningHour, 0, 0});
        const MoonState state = MoonSnapshotAt(c.evening).state;
        c.age = state.age;
        c.principalPhase = state.principalPhase;
        m.days.push_back(c);
    }
    for (const sky::MoonEvent& e : events) {
        const WallClockTime local = LocalTime(e.unixSeconds);
        // Events whose local date falls outside the grid are dropped.
        const std::int64_t i = DaysOfDate(local.year, local.month, local.day) - first;
        if (i < 0 || i >= kCells)
            continue;
        CalendarDay& c = m.days[static_cast<std::size_t>(i)];
        c.events.push_back(e);
        c.supermoon = c.supermoon || (e.kind == sky::EventKind::FullMoon && e.supermoon);
        c.eclipse = c.eclipse || e.kind == sky::EventKind::LunarEclipse;
        c.solarEclipse = c.solarEclipse || e.kind == sky::EventKind::SolarEclipse;
    }
    return m;
}
