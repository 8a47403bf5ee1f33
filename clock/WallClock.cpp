/*
 * Converts between instants and calendar fields with the C time functions. The current instant
 * comes from a replaceable function pointer that defaults to std::time, so NowInstant, Now and
 * anything built on them follow whichever source is installed.
 */
#include "clock/WallClock.h"

#include <algorithm>
#include <ctime>

namespace {

Instant SystemNow() {
    return static_cast<Instant>(std::time(nullptr));
}

InstantSource source = &SystemNow;

WallClockTime Fields(const std::tm& tm) {
    WallClockTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    // tm_sec can read 60 at a leap second, so it is clamped to keep the 0-59 range.
    t.second = std::min(tm.tm_sec, 59);
    return t;
}

std::tm Tm(const WallClockTime& f) {
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    tm.tm_isdst = -1;
    return tm;
}

} // namespace

Instant NowInstant() {
    return source();
}

void SetInstantSource(InstantSource s) {
    source = s ? s : &SystemNow;
}

WallClockTime LocalTime(Instant t) {
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return Fields(tm);
}

Instant FromLocalTime(const WallClockTime& fields) {
    std::tm tm = Tm(fields);
    return static_cast<Instant>(std::mktime(&tm));
}

Instant FromTimeAtOffset(const WallClockTime& fields, int offsetSeconds) {
    std::tm tm = Tm(fields);
    // timegm reads the fields as UTC, and subtracting the offset gives the instant; for example,
    // 12:00 at +3600 is 11:00 UTC.
    tm.tm_isdst = 0;
    return static_cast<Instant>(timegm(&tm)) - offsetSeconds;
}

WallClockTime Now() {
    return LocalTime(NowInstant());
}

Instant NearestMinute(Instant t) {
    const Instant shifted = t + 30;
    // For t = -91, shifted is -61, and -61/60 is -1 with remainder -1, so minutes becomes -2 and
    // the result is -120.
    const Instant minutes = shifted / 60 - (shifted % 60 < 0 ? 1 : 0); // floor before 1970 too
    return minutes * 60;
}
