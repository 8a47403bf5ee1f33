// Dates and times in the locale's short formats, in Tokyo's time zone (set by
// the test's environment). The expected texts are those a reader of each
// locale writes by hand for 2026-12-24 01:28.

#include <gtest/gtest.h>

#include "app/LocalFormats.h"

namespace {

TEST(LocalFormats, ShortDatesAndTimesFollowTheLocale) {
    const struct {
        const char* locale;
        const char* monthDay;   // 24 December
        const char* time;       // 01:28
        const char* afternoon;  // 13:05
        const char* withYear;   // 7 January 2027
        const char* earlyYear;  // 24 December 95: four digits
        const char* leapDayOf0; // 29 February of year 0 (1 BC), a leap year
    } cases[] = {
        {"de_DE", "24.12.", "01:28", "13:05", "07.01.2027", "24.12.0095", "29.02.0000"},
        {"en_GB", "24/12", "01:28", "13:05", "07/01/2027", "24/12/0095", "29/02/0000"},
        {"en_US", "12/24", "1:28 AM", "1:05 PM", "1/7/2027", "12/24/0095", "2/29/0000"},
        {"ja_JP", "12/24", "1:28", "13:05", "2027/01/07", "0095/12/24", "0000/02/29"},
        // The C locale: the program's own Japanese, so Japan's formats.
        {"C", "12/24", "1:28", "13:05", "2027/01/07", "0095/12/24", "0000/02/29"},
        // The year first and a separator with a space: it goes with the year.
        {"ko_KR", "12. 24.", "오전 1:28", "오후 1:05", "2027. 1. 7.", "0095. 12. 24.",
         "0000. 2. 29."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale l(QString::fromLatin1(c.locale));
        EXPECT_EQ(ShortMonthDay(12, 24, l), QString::fromUtf8(c.monthDay));
        EXPECT_EQ(ShortTime(1, 28, l), QString::fromUtf8(c.time));
        EXPECT_EQ(ShortTime(13, 5, l), QString::fromUtf8(c.afternoon));
        EXPECT_EQ(ShortDateWithYear(2027, 1, 7, l), QString::fromUtf8(c.withYear));
        EXPECT_EQ(ShortDateWithYear(95, 12, 24, l), QString::fromUtf8(c.earlyYear));
        EXPECT_EQ(ShortDateWithYear(0, 2, 29, l), QString::fromUtf8(c.leapDayOf0));
        // The year only outside the current one.
        EXPECT_EQ(ShortDate(2027, 1, 7, 2027, l), ShortMonthDay(1, 7, l));
        EXPECT_EQ(ShortDate(2027, 1, 7, 2026, l), QString::fromUtf8(c.withYear));
    }
}

// 2026-12-23 16:28:10 UTC is 2026-12-24 01:28:10 in Tokyo; 16:28:30 rounds
// up to 01:29.
TEST(LocalFormats, AnInstantInLocalTimeToTheMinuteWithTheYearOutsideNowsYear) {
    const Instant t = FromTimeAtOffset({2026, 12, 23, 16, 28, 10}, 0);
    const Instant thisYear = FromTimeAtOffset({2026, 1, 1, 0, 0, 0}, 9 * 3600);
    // 2025-12-31 15:00 UTC is already 2026 in Tokyo: the year is the local one.
    const Instant localNewYear = FromTimeAtOffset({2025, 12, 31, 15, 0, 0}, 0);
    const Instant nextYear = FromTimeAtOffset({2027, 1, 25, 0, 0, 0}, 9 * 3600);
    const struct {
        const char* locale;
        Instant t, now;
        const char* expected;
    } cases[] = {
        {"de_DE", t, thisYear, "24.12. 01:28"},     {"en_GB", t, thisYear, "24/12 01:28"},
        {"en_US", t, thisYear, "12/24 1:28 AM"},    {"ja_JP", t, thisYear, "12/24 1:28"},
        {"ja_JP", t, localNewYear, "12/24 1:28"},   {"ja_JP", t + 20, thisYear, "12/24 1:29"},
        {"de_DE", t, nextYear, "24.12.2026 01:28"}, {"en_US", t, nextYear, "12/24/2026 1:28 AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const QLocale l(QString::fromLatin1(c.locale));
        EXPECT_EQ(ShortLocalDateTime(c.t, c.now, l), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(ShortLocalTime(t, QLocale(QStringLiteral("en_US"))), QStringLiteral("1:28 AM"));
}

} // namespace
