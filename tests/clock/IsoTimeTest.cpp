#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "UtcSeconds.h"
#include "clock/IsoTime.h"

namespace {

// Zones give seconds east of UTC.

// New York in 2021: EDT (-04:00) from 2021-03-14 07:00 UTC (02:00 EST) to
// 2021-11-07 06:00 UTC (02:00 EDT), EST (-05:00) otherwise.
int NewYork2021(std::int64_t u) {
    return (u >= Utc(2021, 3, 14, 7) && u < Utc(2021, 11, 7, 6) ? -4 : -5) * 3600;
}

// Zones whose clocks skip midnight: at 00:00 they read 01:00.
// West of UTC, like Santiago on 2026-09-06: -04:00, then -03:00 from 04:00 UTC.
int SkipsMidnightWest(std::int64_t u) {
    return (u >= Utc(2026, 9, 6, 4) ? -3 : -4) * 3600;
}
// East of UTC, like Beirut on 2026-03-29: +02:00, then +03:00 from 22:00 UTC
// the day before.
int SkipsMidnightEast(std::int64_t u) {
    return (u >= Utc(2026, 3, 28, 22) ? 3 : 2) * 3600;
}
// Midnight twice: +01:00 until 2026-10-25 00:00 UTC (01:00 local), then
// +00:00, so the clock goes back from 01:00 to 00:00.
int RepeatsMidnight(std::int64_t u) {
    return u >= Utc(2026, 10, 25) ? 0 : 3600;
}

struct LocalCase {
    const char* text;
    int (*zone)(std::int64_t);
    std::int64_t unixSeconds;
    int offsetMinutes; // east
};

TEST(ParseIsoTime, LocalTimesOnClockChangeDays) {
    const LocalCase cases[] = {
        // West of UTC the offset a day later is the one that maps these back.
        {"2021-03-14T03:30", &NewYork2021, Utc(2021, 3, 14, 7, 30), -240},
        {"2021-11-07T02:30", &NewYork2021, Utc(2021, 11, 7, 7, 30), -300},
        // 01:30 happens twice on 2021-11-07: the earlier, still in EDT.
        {"2021-11-07T01:30", &NewYork2021, Utc(2021, 11, 7, 5, 30), -240},
        {"2021-03-14T01:59:59", &NewYork2021, Utc(2021, 3, 14, 6, 59, 59), -300},
        {"2021-03-14", &NewYork2021, Utc(2021, 3, 14, 5), -300},
        // A date alone where midnight is skipped: the day starts at the jump,
        // which reads 01:00 local.
        {"2026-09-06", &SkipsMidnightWest, Utc(2026, 9, 6, 4), -180},
        {"2026-03-29", &SkipsMidnightEast, Utc(2026, 3, 28, 22), 180},
        // The days around them start at their midnights.
        {"2026-09-05", &SkipsMidnightWest, Utc(2026, 9, 5, 4), -240},
        {"2026-09-07", &SkipsMidnightWest, Utc(2026, 9, 7, 3), -180},
        {"2026-03-30", &SkipsMidnightEast, Utc(2026, 3, 29, 21), 180},
        // Midnight twice: the first.
        {"2026-10-25", &RepeatsMidnight, Utc(2026, 10, 24, 23), 60},
    };
    for (const LocalCase& c : cases) {
        const Parsed<TimeWithOffset> r = ParseIsoTime(c.text, c.zone);
        ASSERT_TRUE(r) << c.text << ": " << r.Reason();
        EXPECT_EQ(r.Value().unixSeconds, c.unixSeconds) << c.text;
        EXPECT_EQ(r.Value().offsetSeconds, c.offsetMinutes * 60) << c.text;
    }
}

TEST(ParseIsoTime, SkippedTimesOfDayAreStillRefused) {
    for (const auto& [text, zone] : {std::pair{"2021-03-14T02:30", &NewYork2021},
                                     std::pair{"2026-09-06T00:00", &SkipsMidnightWest},
                                     std::pair{"2026-09-06T00:30:00", &SkipsMidnightWest},
                                     std::pair{"2026-03-29T00:00", &SkipsMidnightEast}}) {
        const Parsed<TimeWithOffset> r = ParseIsoTime(text, zone);
        EXPECT_FALSE(r) << text;
        EXPECT_NE(r.Reason().find("does not exist"), std::string::npos) << r.Reason();
    }
}

// Amsterdam kept its local mean time, +00:19:32, until 1937; Monrovia
// -00:44:30 until 1972.
constexpr int kAmsterdam1900 = 19 * 60 + 32;
constexpr int kMonrovia1971 = -(44 * 60 + 30);

TEST(FormatIsoTime, OffsetsWithoutAnIsoFormAreWrittenInUtc) {
    const struct {
        std::int64_t t;
        int offsetSeconds;
        const char* text;
    } cases[] = {
        {Utc(1900, 3, 1), kAmsterdam1900, "1900-03-01T00:00:00Z"},
        {Utc(1971, 6, 30, 12, 0, 5), kMonrovia1971, "1971-06-30T12:00:05Z"},
        // TZ=UTC+24 and its mirror: a whole day is beyond ±23:59.
        {Utc(2026, 12, 24, 5, 28, 7), -24 * 3600, "2026-12-24T05:28:07Z"},
        {Utc(2026, 12, 24, 5, 28, 7), 24 * 3600, "2026-12-24T05:28:07Z"},
        // The edges that ISO 8601 can write.
        {Utc(2026, 12, 24, 5, 28, 7), 23 * 3600 + 59 * 60, "2026-12-25T05:27:07+23:59"},
        {Utc(2026, 12, 24, 5, 28, 7), -(23 * 3600 + 59 * 60), "2026-12-23T05:29:07-23:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatIsoTime(c.t, c.offsetSeconds).value_or("(none)"), c.text);
        // What is written reads back as the same instant.
        const Parsed<TimeWithOffset> back = ParseIsoTime(c.text, nullptr);
        ASSERT_TRUE(back) << back.Reason();
        EXPECT_EQ(back.Value().unixSeconds, c.t) << c.text;
    }
}

TEST(FormatIsoTime, YearsOutsideFourDigitsAreNotWritten) {
    const std::int64_t lastSecond = Utc(9999, 12, 31, 23, 59, 59);
    // 1970 years of 365.2425 days back: 719528 days.
    const std::int64_t firstSecond = -719528 * std::int64_t{86400};
    EXPECT_EQ(FormatIsoTime(lastSecond, 0).value_or(""), "9999-12-31T23:59:59+00:00");
    EXPECT_EQ(FormatIsoTime(firstSecond, 0).value_or(""), "0000-01-01T00:00:00+00:00");
    // A second later, an hour east of it, or in UTC for an offset without a
    // form: the year 10000; a second or an hour before year 0: the year -1.
    EXPECT_FALSE(FormatIsoTime(lastSecond + 1, 0));
    EXPECT_FALSE(FormatIsoTime(lastSecond, 3600));
    EXPECT_FALSE(FormatIsoTime(lastSecond + 1, kAmsterdam1900));
    EXPECT_FALSE(FormatIsoTime(firstSecond - 1, 0));
    EXPECT_FALSE(FormatIsoTime(firstSecond, -3600));
}

TEST(ParseIsoTime, OffsetsInSecondsAndYearsOfFourDigits) {
    // Local time in a zone whose offset has seconds.
    const Parsed<TimeWithOffset> r =
        ParseIsoTime("1900-03-01T00:19:32", [](std::int64_t) { return kAmsterdam1900; });
    ASSERT_TRUE(r) << r.Reason();
    EXPECT_EQ(r.Value().unixSeconds, Utc(1900, 3, 1));
    EXPECT_EQ(r.Value().offsetSeconds, kAmsterdam1900);
    for (const char* text : {"10000-01-01", "10000-01-01T00:00Z", "+2026-12-24", "-0001-12-31",
                             "+02026-12-24T00:00Z"}) {
        const Parsed<TimeWithOffset> bad = ParseIsoTime(text, nullptr);
        EXPECT_FALSE(bad) << text;
        EXPECT_NE(
            bad.Reason().find(std::string("\"") + text + "\": the year is outside 0000 to 9999"),
            std::string::npos)
            << bad.Reason();
    }
    // Digits run together are a different mistake.
    EXPECT_NE(ParseIsoTime("20261224", nullptr).Reason().find("expected"), std::string::npos);
}

} // namespace

// Days since 1970-01-01 either side of the end of February, where the
// calendar's year is taken to start in March. Each count is worked by hand:
// a common year has 365 days, January 31, February 28 (29 in leap years,
// 1900 not one, 2000 and year 0 ones).
struct CivilCase {
    std::int64_t year;
    int month, day;
    std::int64_t days;
};
constexpr CivilCase kCivilCases[] = {
    {1970, 1, 1, 0},
    {1970, 1, 31, 30},
    {1970, 2, 1, 31},
    {1970, 2, 28, 58}, // 31 + 27
    {1970, 3, 1, 59},  // 31 + 28
    {1969, 12, 31, -1},
    {1969, 3, 1, -306}, // -365 + 59
    {1969, 2, 28, -307},
    {1969, 1, 1, -365},
    {1972, 2, 29, 789}, // 2 * 365 + 31 + 28
    {1972, 3, 1, 790},
    {2000, 1, 1, 10957},  // 946684800 s / 86400
    {2000, 2, 29, 11016}, // 10957 + 31 + 28
    {2000, 3, 1, 11017},
    {2024, 1, 1, 19723}, // 1704067200 s / 86400
    {2024, 2, 29, 19782},
    {2024, 3, 1, 19783},
    // 1900-01-01: 70 years of 365 days and 17 leap days (1904 to 1968) back.
    {1900, 1, 1, -25567},
    {1900, 2, 28, -25509}, // -25567 + 58
    {1900, 3, 1, -25508},  // no 29 February in 1900
    // Year 0 (1 BC) is a leap year: 0000-01-01 lies 719528 days back
    // (1970 years of 365 days and 478 leap days: 1970/4 + 1 = 493, less
    // 1900/100 + 1 = 20 centuries, plus 1600/400 + 1 = 5).
    {0, 1, 1, -719528},
    {0, 2, 29, -719469}, // -719528 + 59
    {0, 3, 1, -719468},
    {9999, 12, 31, 2932896}, // 253402214400 s / 86400
};

TEST(CivilDays, BothWaysAroundTheEndOfFebruary) {
    for (const CivilCase& c : kCivilCases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_EQ(DaysFromCivil(c.year, c.month, c.day), c.days);
        const CivilDate back = CivilFromDays(c.days);
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, c.month);
        EXPECT_EQ(back.day, c.day);
    }
}
