/*
 * Finds the local dates of the lunar month around an instant from the ephemeris phases, with dates
 * taken through a caller-given function so the time zone can be chosen.
 */
#include "sky/LunarMonth.h"

#include "clock/IsoTime.h"
#include "clock/WallClock.h"
#include "sky/Phases.h"

namespace sky {

std::int64_t MachineLocalDate(std::int64_t unixSeconds) {
    const WallClockTime f = LocalTime(unixSeconds);
    return DaysFromCivil(f.year, f.month, f.day);
}

LunarMonthDates LunarMonthAt(std::int64_t unixSeconds, const LocalDateFunction& localDate) {
    const std::int64_t today = localDate(unixSeconds);
    // The last new moon at or before now, then the next while it falls today.
    const PrincipalPhase previous = PreviousPhase(unixSeconds);
    // Subtracting the quarter steps back to that phase's new moon: a last quarter numbered 7
    // (quarter 3) gives new moon 4.
    std::int64_t newMoon = previous.number - previous.quarter;
    // A new moon later today is still at or before today's date, so it starts the month.
    if (localDate(PhaseNumbered(newMoon + 4).unixSeconds) <= today)
        newMoon += 4;
    const auto dateOf = [&](std::int64_t number) {
        return localDate(PhaseNumbered(number).unixSeconds);
    };
    // The local dates of phase numbers newMoon through newMoon + 4, in order.
    return {dateOf(newMoon), dateOf(newMoon + 1), dateOf(newMoon + 2), dateOf(newMoon + 3),
            dateOf(newMoon + 4)};
}

std::string_view JapaneseMoonNameAt(std::int64_t unixSeconds, const LocalDateFunction& localDate) {
    return JapaneseMoonName(localDate(unixSeconds), LunarMonthAt(unixSeconds, localDate));
}

} // namespace sky
