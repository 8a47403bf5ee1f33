// The calendar file's own rules: folding, escaping, line ends, times, UIDs.

#include <gtest/gtest.h>

#include <string>

#include "UtcSeconds.h"
#include "app/ICalendar.h"
#include "base/Product.h"

namespace {

// A folded line is broken with CRLF and a leading space, and that space counts toward the next
// line's 75 octets.
TEST(ICalendar, LinesAreFoldedAt75OctetsBetweenCharacters) {
    const std::string ascii(160, 'a');
    // 75, then 74 after the leading space of each further line: 75 + 74 = 149,
    // 11 left.
    EXPECT_EQ(FoldCalendarLine(ascii), std::string(75, 'a') + "\r\n " + std::string(74, 'a') +
                                           "\r\n " + std::string(11, 'a') + "\r\n");
    // Exactly 75 octets needs no fold, only the closing CRLF.
    EXPECT_EQ(FoldCalendarLine(std::string(75, 'b')), std::string(75, 'b') + "\r\n");

    // "SUMMARY:" is 8 octets, then 満 (3 octets each): 8 + 22 * 3 = 74, so the
    // 23rd would end at 77 and goes to the next line whole.
    std::string line = "SUMMARY:";
    for (int i = 0; i < 30; ++i)
        line += "満";
    const std::string folded = FoldCalendarLine(line);
    std::string expected = "SUMMARY:";
    // The first line keeps 22 of the 30 characters and the second keeps the other 8: 1 + 8 * 3 =
    // 25 octets.
    for (int i = 0; i < 22; ++i)
        expected += "満";
    expected += "\r\n ";
    for (int i = 0; i < 8; ++i)
        expected += "満";
    EXPECT_EQ(folded, expected + "\r\n");
}

TEST(ICalendar, TextIsEscaped) {
    // CRLF becomes a single "\n", not two. The bell control character is dropped rather than
    // escaped.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"one\ntwo", "one\\ntwo"},
        {"one\r\ntwo", "one\\ntwo"},
        {"bell\x07", "bell"},
        {"Distance: 357,123 km", "Distance: 357\\,123 km"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeCalendarText(c.text), c.expected) << c.text;
}

TEST(ICalendar, TimesAndUidsAreUtcToTheSecondAndMinute) {
    EXPECT_EQ(CalendarTime(Utc(2026, 12, 24, 1, 28, 24)), "20261224T012824Z");
    // Time 0 is the Unix epoch.
    EXPECT_EQ(CalendarTime(0), "19700101T000000Z");
    // Seconds within one minute give one UID.
    EXPECT_EQ(CalendarUid("full-moon", Utc(2026, 12, 24, 1, 28, 24)),
              "full-moon-20261224T0128Z@moon.qorva.invalid");
    // UIDs keep only the minute, so 01:28:59 and 01:28:00 give the same UID.
    EXPECT_EQ(CalendarUid("full-moon", Utc(2026, 12, 24, 1, 28, 59)),
              CalendarUid("full-moon", Utc(2026, 12, 24, 1, 28, 0)));
    // One second before the epoch gives 23:59 of the previous day, so a negative time is taken
    // down to its minute, not up to 1970.
    EXPECT_EQ(CalendarUid("full-moon", -1), "full-moon-19691231T2359Z@moon.qorva.invalid");
}

TEST(ICalendar, TheCalendarHasEveryRequiredLineWithCrLf) {
    CalendarEntry e;
    e.uid = "lunar-eclipse-20250314T0658Z@moon.qorva.invalid";
    e.start = Utc(2025, 3, 14, 6, 58, 45);
    e.end = Utc(2025, 3, 14, 9, 58, 45);
    e.summary = "Total lunar eclipse";
    // The newline comes out as "\n" in DESCRIPTION, while the colon in "06:58" stays as it is.
    e.description = "Greatest eclipse 06:58\nSeen from your place";
    // The second argument becomes each event's DTSTAMP, separate from the event's own start.
    const std::string text = FormatCalendar({e}, Utc(2026, 12, 17, 12, 0, 0));
    // The UTF-16 version text is widened into the expected PRODID one code unit at a time.
    const std::u16string version = kVersionText;
    EXPECT_EQ(text, "BEGIN:VCALENDAR\r\n"
                    "VERSION:2.0\r\n"
                    "PRODID:-//Qorva//Qorva " +
                        std::string(version.begin(), version.end()) +
                        "//EN\r\n"
                        "CALSCALE:GREGORIAN\r\n"
                        "BEGIN:VEVENT\r\n"
                        "UID:lunar-eclipse-20250314T0658Z@moon.qorva.invalid\r\n"
                        "DTSTAMP:20261217T120000Z\r\n"
                        "DTSTART:20250314T065845Z\r\n"
                        "DTEND:20250314T095845Z\r\n"
                        "SUMMARY:Total lunar eclipse\r\n"
                        "DESCRIPTION:Greatest eclipse 06:58\\nSeen from your place\r\n"
                        "TRANSP:TRANSPARENT\r\n"
                        "END:VEVENT\r\n"
                        "END:VCALENDAR\r\n");
}

} // namespace
