#pragma once
// The lunar month around an instant, as local dates: day 1 is the local date
// on which the new moon falls (sky/Phases.h), the count Japanese almanacs
// use (moon/LunarDayNames.h).

#include <cstdint>
#include <functional>
#include <string_view>

#include "moon/LunarDayNames.h"

namespace sky {

// An instant (POSIX seconds of UTC) to the day number of its local date.
using LocalDateFunction = std::function<std::int64_t(std::int64_t unixSeconds)>;

// Days since 1970-01-01 of the instant's date in the machine's time zone.
std::int64_t MachineLocalDate(std::int64_t unixSeconds);

// The month whose dates hold the local date of unixSeconds: it begins on the
// date of the last new moon falling on that date or before (a new moon later
// the same day counts: that day is day 1).
LunarMonthDates LunarMonthAt(std::int64_t unixSeconds, const LocalDateFunction& localDate);

// JapaneseMoonName for the local date of unixSeconds.
std::string_view JapaneseMoonNameAt(std::int64_t unixSeconds, const LocalDateFunction& localDate);

} // namespace sky
