#pragma once
// The Moon's Japanese name by the day of the lunar month, as Japanese
// almanacs and calendars give it. Day 1 is the local date on which the new
// moon falls (the first of a month in the old lunisolar calendar, 朔日), so
// the count follows the local calendar, not the age: the same instant can be
// day 14 in Tokyo and day 13 in New York.
//
// Dates are whole day numbers of the local calendar: any numbering in which
// consecutive dates differ by one (days since 1970-01-01 local, say).

#include <cstdint>
#include <string_view>

// The local dates on which one lunar month's principal phases fall.
struct LunarMonthDates {
    std::int64_t newMoon = 0; // day 1
    std::int64_t firstQuarter = 0;
    std::int64_t fullMoon = 0;
    std::int64_t lastQuarter = 0;
    std::int64_t nextNewMoon = 0; // day 1 of the next month
};

// 1 on the new moon's date, 29 or 30 on the month's last; 0 for a date
// outside the month.
int LunarDayOf(std::int64_t date, const LunarMonthDates& month);

// The name for a date of the month, in UTF-8:
// - on the date of a principal phase, its name (新月, 上弦の月, 満月, 下弦の月);
// - else the name tradition gives that day: 二日月, 三日月, 十日夜, 十三夜,
//   小望月, 十五夜, 十六夜, 立待月, 居待月, 寝待月, 更待月, 有明月 (day 26),
//   and 晦日月 on the month's last day (29th or 30th);
// - else a plain description by the principal phases around it, never a
//   named day's name: 上弦前の月, 満月前の月, 満月後の月, 下弦後の月 (the
//   crescent and gibbous phases' names, PhaseJapaneseName).
// Empty for a date outside the month.
std::string_view JapaneseMoonName(std::int64_t date, const LunarMonthDates& month);
