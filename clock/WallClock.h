#pragma once
// The wall clock: the current instant from one replaceable source (so tests
// can set the time), and its whole-number fields in the machine's time zone
// or at a fixed offset from UTC.

#include <cstdint>

struct WallClockTime {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
    int hour = 0;   // 0-23
    int minute = 0; // 0-59
    int second = 0; // 0-59 (a leap second reads as 59)
};

// Seconds since 1970-01-01 00:00 UTC.
using Instant = std::int64_t;
using InstantSource = Instant (*)();

// The current instant, from the installed source.
Instant NowInstant();
// Replaces the source; nullptr restores the system clock.
void SetInstantSource(InstantSource source);

// The fields of an instant in the machine's time zone, and back.
WallClockTime LocalTime(Instant t);
Instant FromLocalTime(const WallClockTime& fields);
// The instant whose fields at offsetSeconds east of UTC are these.
Instant FromTimeAtOffset(const WallClockTime& fields, int offsetSeconds);
// The instant rounded to the nearest whole minute (half a minute up), for
// times shown to the minute.
Instant NearestMinute(Instant t);

// The local date and time now: LocalTime(NowInstant()).
WallClockTime Now();
