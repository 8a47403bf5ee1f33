// The Moon's Japanese name for every day of 2027 in Japan time, from the
// lunar months worked by hand from the reference phases.

#include <gtest/gtest.h>
#include <map>
#include <string>

#include "clock/IsoTime.h"
#include "sky/LunarMonth.h"

namespace {

// Japan time, UTC+9 all year: no daylight saving to muddle the dates.
std::int64_t JapanDate(std::int64_t unixSeconds) {
    const std::int64_t local = unixSeconds + 9 * 3600;
    return (local >= 0 ? local : local - 86399) / 86400;
}

// One letter a day. Digits and letters stand for the names below.
const std::map<char, std::string> kNames = {
    {'N', "新月"},   {'2', "二日月"},     {'3', "三日月"},   {'a', "上弦前の月"}, {'F', "上弦の月"},
    {'T', "十日夜"}, {'b', "満月前の月"}, {'D', "十三夜"},   {'K', "小望月"},     {'5', "十五夜"},
    {'M', "満月"},   {'6', "十六夜"},     {'7', "立待月"},   {'8', "居待月"},     {'9', "寝待月"},
    {'0', "更待月"}, {'c', "満月後の月"}, {'L', "下弦の月"}, {'d', "下弦後の月"}, {'A', "有明月"},
    {'E', "晦日月"},
};

// Each lunar month from its day 1, the Japan date of its new moon. The
// phases, from the reference list turned into Japan time (+9 h):
//   new moon 2026-12-09 09:52, first quarter 12-17 14:43 (day 9), full
//   12-24 10:28 (day 16: so day 15 is only 十五夜), last quarter 12-31
//   03:59 (day 23), next new moon 2027-01-08 05:25: 30 days.
//   2027-01-08: quarter 01-16 (day 9), full 01-22 (15), last 01-29 (22),
//   next 02-07 00:56: 30 days.
//   02-07: 02-14 (8), 02-21 (15), 02-28 (22), next 03-08: 29 days.
//   03-08: 03-16 (9), 03-22 (15), 03-30 (23), next 04-07: 30 days.
//   04-07: 04-14 (8), 04-21 (15), 04-29 (23), next 05-06: 29 days.
//   05-06: 05-13 (8), 05-20 (15), 05-28 (23), next 06-05: 30 days.
//   06-05: 06-11 (7), 06-19 (15), 06-27 (23), next 07-04: 29 days.
//   07-04: 07-11 (8), 07-19 00:45 (16), 07-27 (24), next 08-02: 29 days.
//   08-02: 08-09 (8), 08-17 (16), 08-25 (24), next 09-01: 30 days.
//   09-01: 09-08 (8), 09-16 (16), 09-23 (23), next 09-30: 29 days.
//   09-30: 10-07 (8), 10-15 (16), 10-23 (24), next 10-29: 29 days.
//   10-29: 11-06 (9), 11-14 (17), 11-21 (24), next 11-28: 30 days.
//   11-28: 12-06 (9), 12-14 (17), 12-20 (23), next 12-28: 30 days.
//   12-28: quarter 2028-01-05 (9); to the year's end only.
// The nearest phase to a midnight is 45 minutes from it (07-19 00:45), far
// beyond the ephemeris' minute, so no date is in doubt.
struct Month {
    int year, month, day;
    const char* days;
};
constexpr Month kMonths[] = {
    {2026, 12, 9, "N23aaaaaFTbbDK5M7890ccLddAdddE"},
    {2027, 1, 8, "N23aaaaaFTbbDKM67890cLdddAdddE"},
    {2027, 2, 7, "N23aaaaFbTbbDKM67890cLdddAddE"},
    {2027, 3, 8, "N23aaaaaFTbbDKM67890ccLddAdddE"},
    {2027, 4, 7, "N23aaaaFbTbbDKM67890ccLddAddE"},
    {2027, 5, 6, "N23aaaaFbTbbDKM67890ccLddAdddE"},
    {2027, 6, 5, "N23aaaFbbTbbDKM67890ccLddAddE"},
    {2027, 7, 4, "N23aaaaFbTbbDK5M7890cccLdAddE"},
    {2027, 8, 2, "N23aaaaFbTbbDK5M7890cccLdAdddE"},
    {2027, 9, 1, "N23aaaaFbTbbDK5M7890ccLddAddE"},
    {2027, 9, 30, "N23aaaaFbTbbDK5M7890cccLdAddE"},
    {2027, 10, 29, "N23aaaaaFTbbDK56M890cccLdAdddE"},
    {2027, 11, 28, "N23aaaaaFTbbDK56M890ccLddAdddE"},
    {2027, 12, 28, "N23a"},
};

// Every day from 2026-12-09 to 2027-12-31, at its first and its last minute:
// the name goes by the date, not by the hour (a new moon at 05:25 makes
// 00:00 of that date day 1 already).
TEST(LunarMonth, JapaneseNamesOfEveryDayOf2027) {
    int days = 0;
    for (const Month& m : kMonths) {
        const std::int64_t first = DaysFromCivil(m.year, m.month, m.day);
        const std::string codes = m.days;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const std::int64_t date = first + static_cast<std::int64_t>(i);
            const CivilDate c = CivilFromDays(date);
            SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                         std::to_string(c.day));
            const std::string& want = kNames.at(codes[i]);
            const std::int64_t midnight = date * 86400 - 9 * 3600;
            for (const std::int64_t t : {midnight, midnight + 86399}) {
                EXPECT_EQ(sky::JapaneseMoonNameAt(t, &JapanDate), want);
                EXPECT_EQ(LunarDayOf(date, sky::LunarMonthAt(t, &JapanDate)), int(i) + 1);
            }
            ++days;
        }
    }
    // 2026-12-09 to 12-31 and the whole of 2027.
    EXPECT_EQ(days, 23 + 365);
}

// The count follows the local date: the new moon of 2027-01-08 05:25 Japan
// time is 2027-01-07 20:25 UTC. At 10:00 UTC on the 7th (19:00 in Japan) the
// UTC date holds the new moon (day 1), while in Japan it is the 7th, the
// last day (30) of the month before.
TEST(LunarMonth, TheDayCountFollowsTheLocalDate) {
    const auto utcDate = [](std::int64_t t) { return (t >= 0 ? t : t - 86399) / 86400; };
    const std::int64_t t = DaysFromCivil(2027, 1, 7) * 86400 + 10 * 3600;
    EXPECT_EQ(LunarDayOf(JapanDate(t), sky::LunarMonthAt(t, &JapanDate)), 30);
    EXPECT_EQ(sky::JapaneseMoonNameAt(t, &JapanDate), "晦日月");
    EXPECT_EQ(LunarDayOf(utcDate(t), sky::LunarMonthAt(t, utcDate)), 1);
    EXPECT_EQ(sky::JapaneseMoonNameAt(t, utcDate), "新月");
}

} // namespace
