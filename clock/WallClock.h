#pragma once
// The wall clock as whole-number fields of the local time. One replaceable
// source, so tests can set the time.

struct WallClockTime {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
    int hour = 0;   // 0-23
    int minute = 0; // 0-59
    int second = 0; // 0-59 (a leap second reads as 59)
};

using NowFunction = WallClockTime (*)();

// The local date and time now, from the installed source.
WallClockTime Now();

// Replaces the source; nullptr restores the system clock.
void SetNowFunction(NowFunction source);
