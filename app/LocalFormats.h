#pragma once
// Dates and times as a person reads them, in the locale's short formats:
// "24.12. 01:28" (de_DE), "24/12 01:28" (en_GB), "12/24 1:28 AM" (en_US),
// "12/24 1:28" (ja_JP). A date carries its year, always four digits, when it
// lies outside the year it is read in. Under the C locale the program speaks
// its own Japanese, so the dates and times take Japan's formats too. Shared
// by the windows and the command line; machine formats (JSON, --at) stay ISO
// 8601 and never come here.

#include <QLocale>
#include <QString>

#include "clock/WallClock.h"

// The locale whose formats stand for locale: itself, or Japan's for C.
QLocale FormatLocale(const QLocale& locale);

// Day and month without the year: "24.12.", "24/12", "12/24".
QString ShortMonthDay(int month, int day, const QLocale& locale = QLocale());
// With the year as four digits: "24.12.2027", "24/12/2027", "12/24/2027",
// "2027/12/24". year 0 to 9999 (the proleptic Gregorian calendar's, as ISO
// 8601 numbers them: 0 is 1 BC).
QString ShortDateWithYear(int year, int month, int day, const QLocale& locale = QLocale());
// Without the year when year is currentYear, with it otherwise.
QString ShortDate(int year, int month, int day, int currentYear, const QLocale& locale = QLocale());
// Hours and minutes: "01:28", "1:28 AM", "1:28".
QString ShortTime(int hour, int minute, const QLocale& locale = QLocale());

// An instant in the machine's time zone, to the nearest minute (as every
// time shown to the minute): its time, and its date and time with the year
// when that is not now's local year.
QString ShortLocalTime(Instant t, const QLocale& locale = QLocale());
QString ShortLocalDateTime(Instant t, Instant now, const QLocale& locale = QLocale());
