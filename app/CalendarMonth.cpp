#include "app/CalendarMonth.h"

#include <cstdint>

#include "moon/MoonAge.h"

namespace {

// Days since 1970-01-01 of a Gregorian date (month may run over; the
// arithmetic is the usual days-from-civil).
std::int64_t DaysFromCivil(int year, int month, int day) {
    AddMonths(year, month, 0);
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yoe = year - era * 400;
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Date {
    int year, month, day;
};

Date CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

// The first instant of a local date: midnight, or the first moment after it
// where a clock change skips midnight.
Instant LocalDayStart(const Date& d) {
    const Instant t = FromLocalTime({d.year, d.month, d.day, 0, 0, 0});
    const WallClockTime back = LocalTime(t);
    if (back.year == d.year && back.month == d.month && back.day == d.day)
        return t;
    return FromLocalTime({d.year, d.month, d.day, 1, 0, 0});
}

} // namespace

void AddMonths(int& year, int& month, int delta) {
    const int index = year * 12 + (month - 1) + delta;
    year = index >= 0 ? index / 12 : -((-index + 11) / 12);
    month = index - year * 12 + 1;
}

int Weekday(int year, int month, int day) {
    // 1970-01-01 was a Thursday (4).
    const std::int64_t days = DaysFromCivil(year, month, day);
    return static_cast<int>(((days + 3) % 7 + 7) % 7) + 1;
}

CalendarMonth BuildCalendarMonth(int year, int month, int firstWeekday, Instant now,
                                 const std::optional<sky::Place>& place) {
    CalendarMonth m;
    m.year = year;
    m.month = month;
    const int lead = ((Weekday(year, month, 1) - firstWeekday) % 7 + 7) % 7;
    const std::int64_t first = DaysFromCivil(year, month, 1) - lead;
    const WallClockTime today = LocalTime(now);
    const std::int64_t todayDays = DaysFromCivil(today.year, today.month, today.day);

    constexpr int kCells = kCalendarWeeks * 7;
    const Instant from = LocalDayStart(CivilFromDays(first));
    const Instant to = LocalDayStart(CivilFromDays(first + kCells));
    const std::vector<sky::MoonEvent> events = sky::EventsBetween(from, to, place);

    m.days.reserve(kCells);
    for (int i = 0; i < kCells; ++i) {
        const Date d = CivilFromDays(first + i);
        CalendarDay c;
        c.year = d.year;
        c.month = d.month;
        c.day = d.day;
        c.inMonth = d.month == month;
        c.today = first + i == todayDays;
        c.evening = FromLocalTime({d.year, d.month, d.day, kCalendarEveningHour, 0, 0});
        const MoonState state = MoonStateAtInstant(c.evening);
        c.age = state.age;
        c.principalPhase = state.principalPhase;
        m.days.push_back(c);
    }
    for (const sky::MoonEvent& e : events) {
        const WallClockTime local = LocalTime(e.unixSeconds);
        const std::int64_t i = DaysFromCivil(local.year, local.month, local.day) - first;
        if (i < 0 || i >= kCells)
            continue;
        CalendarDay& c = m.days[static_cast<std::size_t>(i)];
        c.events.push_back(e);
        c.supermoon = c.supermoon || (e.kind == sky::EventKind::FullMoon && e.supermoon);
        c.eclipse = c.eclipse || e.kind == sky::EventKind::LunarEclipse;
    }
    return m;
}
