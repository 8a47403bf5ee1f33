#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "clock/IsoTime.h"
#include "moon/MoonAge.h"
#include "moon/MoonPhases.h"

namespace {

// Every test runs under the user's locale (a decimal comma under de_DE).
class UserLocale : public ::testing::Environment {
public:
    void SetUp() override { std::setlocale(LC_ALL, ""); }
};
const auto* const userLocale = ::testing::AddGlobalTestEnvironment(new UserLocale);

constexpr double kMinute = 1.0 / 1440.0;

// ---- Principal phases against a full ephemeris, 2000-2030 ----

// One of the four principal phases and when it falls.
struct PrincipalPhase {
    int quarter;   // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
    double mjdUtc; // the instant at which the elongation is 90 * quarter
};

// Read without the parser under test: "YYYY-MM-DDThh:mm:ssZ,quarter".
std::vector<PrincipalPhase> LoadReference() {
    std::vector<PrincipalPhase> phases;
    std::ifstream in(QORVA_PRINCIPAL_PHASES_CSV);
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        int y, mo, d, h, mi, s, q;
        char z;
        if (std::sscanf(line.c_str(), "%d-%d-%dT%d:%d:%d%c,%d", &y, &mo, &d, &h, &mi, &s, &z, &q) !=
                8 ||
            z != 'Z') {
            ADD_FAILURE() << "bad reference line: " << line;
            continue;
        }
        phases.push_back({q, DateToMjd(y, mo, d) + (h * 3600 + mi * 60 + s) / 86400.0});
    }
    return phases;
}

const std::vector<PrincipalPhase>& Reference() {
    static const std::vector<PrincipalPhase> reference = LoadReference();
    return reference;
}

// 2000-01-01 0 h UTC and 2031-01-01 0 h UTC: the span the reference covers.
const double kSpanStart = DateToMjd(2000, 1, 1);
const double kSpanEnd = DateToMjd(2031, 1, 1);

TEST(Reference, CoversThirtyOneYearsInOrder) {
    const auto& ref = Reference();
    // About 12.37 lunations a year, four phases each: 31 * 49.5 = 1534.
    ASSERT_EQ(ref.size(), 1534u);
    EXPECT_EQ(ref.front().quarter, 0); // 2000-01-06 new moon
    EXPECT_GT(ref.front().mjdUtc, kSpanStart);
    EXPECT_LT(ref.back().mjdUtc, kSpanEnd);
}

// Compares found phases with the reference one by one: same kind, within two
// minutes (the series land within 1.7 of every one).
void ExpectMatchesReference(const std::vector<PrincipalPhase>& found) {
    const auto& ref = Reference();
    EXPECT_EQ(found.size(), ref.size());
    int failures = 0;
    for (std::size_t i = 0; i < std::min(found.size(), ref.size()) && failures < 10; ++i) {
        const double off = (found[i].mjdUtc - ref[i].mjdUtc) / kMinute;
        if (found[i].quarter != ref[i].quarter || !(std::fabs(off) <= 2.0)) {
            ++failures;
            ADD_FAILURE() << "phase " << i << ": found quarter " << found[i].quarter << " at MJD "
                          << found[i].mjdUtc << ", expected quarter " << ref[i].quarter
                          << " at MJD " << ref[i].mjdUtc << " (" << off << " min off)";
        }
    }
}

// The series the age is searched on: from half a day either side of every
// reference phase, the search for that elongation lands on it.
TEST(RefineToElongation, FindsEveryPhaseOfThirtyOneYears) {
    std::vector<PrincipalPhase> early, late;
    for (const PrincipalPhase& p : Reference()) {
        early.push_back({p.quarter, RefineToElongation(90.0 * p.quarter, p.mjdUtc - 0.5)});
        late.push_back({p.quarter, RefineToElongation(90.0 * p.quarter, p.mjdUtc + 0.5)});
    }
    ExpectMatchesReference(early);
    ExpectMatchesReference(late);
}

// ---- One time per phase, for any finder ----

// Instants that stray from the mean phase by up to half a day and end in
// every kind of fraction of a second, a half included.
double StrayingFinder(std::int64_t n) {
    constexpr double kFractions[] = {0.0, 0.25, 0.4999, 0.5, 0.5001, 0.75};
    return std::floor(947168374.0 + static_cast<double>(n) * 29.530588861 * 86400.0 / 4.0 +
                      40000.0 * std::sin(static_cast<double>(n))) +
           kFractions[((n % 6) + 6) % 6];
}

TEST(FirstPhaseAfter, DecidesOnTheTimeRoundedToTheSecond) {
    int failures = 0;
    for (std::int64_t n = 300; n < 500 && failures < 10; ++n) {
        // Rounded half up by hand: x.5 and over go to the next second.
        const double instant = StrayingFinder(n);
        const std::int64_t whole = static_cast<std::int64_t>(std::floor(instant));
        const std::int64_t t = whole + (instant - std::floor(instant) >= 0.5 ? 1 : 0);
        const NumberedPhase p = CanonicalPhase(n, &StrayingFinder);
        const NumberedPhase before = FirstPhaseAfter(t - 1, &StrayingFinder);
        const NumberedPhase at = FirstPhaseAfter(t, &StrayingFinder);
        if (p.unixSeconds != t || before.number != n || before.unixSeconds != t ||
            at.number != n + 1) {
            ++failures;
            ADD_FAILURE() << "phase " << n << " at " << instant << ": time " << p.unixSeconds
                          << " (expected " << t << "), from t-1 phase " << before.number
                          << ", from t phase " << at.number;
        }
    }
}

// A true phase strays from its mean instant by about a day at most, well
// under a quarter (29.530588861 / 4 = 7.38 days). So the search starts at
// the phase before the mean quarter that holds t, which is before t
// whatever the finder says, and asks each phase once, in order, up to the
// first after t: two to four asks, none twice. A start one phase late steps
// back and asks a phase twice; one phase early asks one phase more. The
// finders here are the mean instants moved by a fixed offset.
TEST(FirstPhaseAfter, AsksEachPhaseOnceFromTheOneBeforeTheMeanQuarter) {
    constexpr double kMeanNewMoon2000 = 947168374.0;
    constexpr double kQuarter = 29.530588861 * 86400.0 / 4.0; // 637860.72 s
    constexpr double kHour = 3600.0;
    const auto mean = [](std::int64_t n) {
        return kMeanNewMoon2000 + static_cast<double>(n) * kQuarter;
    };
    struct Case {
        const char* name;
        double offset;          // every phase's instant minus its mean instant, s
        std::int64_t quarterOf; // t lies in this phase's mean quarter ...
        double into;            // ... this far after its mean instant, s
        std::vector<std::int64_t> asked;
    };
    const Case cases[] = {
        // 99 and 100 are at or before t, 101 (three days off) after it.
        {"mid-quarter", 0.0, 100, 72 * kHour, {99, 100, 101}},
        // 100 is 12 h late, so still after t one hour into its quarter.
        {"phase late", 12 * kHour, 100, kHour, {99, 100}},
        // 101 is 12 h early, so already before t an hour before its mean.
        {"next early", -12 * kHour, 100, kQuarter - kHour, {99, 100, 101, 102}},
        // Before 2000 the quarter is counted down, not towards zero.
        {"before 2000", 0.0, -5, 24 * kHour, {-6, -5, -4}},
    };
    for (const Case& c : cases) {
        std::vector<std::int64_t> asked;
        const PhaseFinder finder = [&](std::int64_t n) {
            asked.push_back(n);
            return mean(n) + c.offset;
        };
        const auto t = static_cast<std::int64_t>(std::floor(mean(c.quarterOf) + c.into));
        const NumberedPhase found = FirstPhaseAfter(t, finder);
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_EQ(found.number, c.asked.back()) << c.name;
    }
}

// ---- Elongation, lit fraction and phase ----

struct BandCase {
    const char* name;
    double moon, sun; // longitudes, degrees
    MoonPhase phase;
    double lit; // (1 - cos e) / 2 for e = moon - sun reduced to 0..360
};

class PhaseBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(PhaseBandTest, GivesPhaseAndLitFraction) {
    const BandCase& c = GetParam();
    EXPECT_EQ(PhaseOfLongitudes(c.moon, c.sun), c.phase);
    EXPECT_NEAR(LitFraction(ElongationOf(c.moon, c.sun)), c.lit, 5e-8);
}

// cos 1 deg = 0.99984770 = -cos 179, cos 89 deg = 0.01745241 = cos 271 =
// -cos 91 = -cos 269, cos 0.5 deg = 0.99996192, sin 0.5 deg = 0.00872654,
// cos 60 = 0.5. The band is 1 degree each side,
// open at its edges.
INSTANTIATE_TEST_SUITE_P(
    MoonPhases, PhaseBandTest,
    ::testing::Values(
        BandCase{"newMoon", 120, 120, MoonPhase::NewMoon, 0.0},
        BandCase{"justInsideAfterNew", 0.999, 0, MoonPhase::NewMoon, 0.00007600},
        BandCase{"edgeAfterNew", 1.0, 0, MoonPhase::WaxingCrescent, 0.00007615},
        BandCase{"edgeBeforeNew", 359.0, 0, MoonPhase::WaningCrescent, 0.00007615},
        BandCase{"justInsideBeforeNew", 359.001, 0, MoonPhase::NewMoon, 0.00007600},
        // The Moon half a degree behind the Sun: e = 359.5.
        BandCase{"beforeNewMoonLongitudesSwapped", 200.0, 200.5, MoonPhase::NewMoon, 0.00001904},
        // The Moon just past 0, the Sun just short of 360: e = 0.5.
        BandCase{"newMoonAcrossZero", 0.2, 359.7, MoonPhase::NewMoon, 0.00001904},
        BandCase{"crescent", 60, 0, MoonPhase::WaxingCrescent, 0.25},
        BandCase{"edgeBeforeFirstQuarter", 89, 0, MoonPhase::WaxingCrescent, 0.49127380},
        BandCase{"insideBeforeFirstQuarter", 89.01, 0, MoonPhase::FirstQuarter, 0.49136105},
        BandCase{"firstQuarter", 90, 0, MoonPhase::FirstQuarter, 0.5},
        // Sun at 270, Moon at 0.5: the plain difference is -269.5, e = 90.5.
        BandCase{"firstQuarterAcrossZero", 0.5, 270.0, MoonPhase::FirstQuarter, 0.50436327},
        BandCase{"edgeAfterFirstQuarter", 91, 0, MoonPhase::WaxingGibbous, 0.50872620},
        BandCase{"edgeBeforeFull", 179, 0, MoonPhase::WaxingGibbous, 0.99992385},
        BandCase{"full", 180, 0, MoonPhase::FullMoon, 1.0},
        BandCase{"insideAfterFull", 180.99, 0, MoonPhase::FullMoon, 0.99992536},
        BandCase{"edgeAfterFull", 181, 0, MoonPhase::WaningGibbous, 0.99992385},
        BandCase{"fullSunAhead", 10, 190, MoonPhase::FullMoon, 1.0},
        BandCase{"edgeBeforeLastQuarter", 269, 0, MoonPhase::WaningGibbous, 0.50872620},
        BandCase{"lastQuarter", 270, 0, MoonPhase::LastQuarter, 0.5},
        // Sun at 300, Moon at 210: the plain difference is -90.
        BandCase{"lastQuarterSunAhead", 210, 300, MoonPhase::LastQuarter, 0.5},
        BandCase{"edgeAfterLastQuarter", 271, 0, MoonPhase::WaningCrescent, 0.49127380},
        BandCase{"waningCrescent", 300, 0, MoonPhase::WaningCrescent, 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Elongation, IsTheReducedDifference) {
    EXPECT_DOUBLE_EQ(ElongationOf(10, 350), 20.0);
    EXPECT_DOUBLE_EQ(ElongationOf(350, 10), 340.0);
    EXPECT_DOUBLE_EQ(ElongationOf(0, 0), 0.0);
    // -1e-20 + 360 rounds to 360, which must come out as 0.
    EXPECT_EQ(ElongationOf(100.0, 100.0 + 1e-20), 0.0);
    EXPECT_EQ(ElongationOf(0.0, 1e-20), 0.0);
}

bool IsPrincipal(MoonPhase p) {
    return p == MoonPhase::NewMoon || p == MoonPhase::FirstQuarter || p == MoonPhase::FullMoon ||
           p == MoonPhase::LastQuarter;
}

TEST(PhaseAt, PrincipalExactlyWhileTheGadgetDrawsItWhite) {
    // Every five minutes of December 2020 and January 2021, Japan time.
    int flagged = 0, failures = 0;
    for (int month = 12; month <= 13 && failures < 10; ++month) {
        const int year = month == 12 ? 2020 : 2021;
        for (int day = 1; day <= 31 && failures < 10; ++day) {
            for (int minute = 0; minute < 24 * 60 && failures < 10; minute += 5) {
                const double t = LocalTimeToMjd(DateToMjd(year, month == 12 ? 12 : 1, day),
                                                minute / 60, minute % 60, 0);
                const int flag = MoonStateAt(t).principalPhase ? 1 : 0;
                flagged += flag;
                if (IsPrincipal(PhaseAt(t)) != (flag == 1)) {
                    ++failures;
                    ADD_FAILURE() << "at MJD " << t << " the flag is " << flag;
                }
            }
        }
    }
    // Eight or nine phases, each flagged for about four hours.
    EXPECT_GT(flagged, 8 * 3 * 12);
    EXPECT_LT(flagged, 9 * 5 * 12);
}

TEST(PhaseAt, FullMoonOfDecember2020AndThreeHoursEitherSide) {
    // 2020-12-30 03:28:52 UTC; the elongation changes by 10 to 15 degrees a
    // day, so three hours away it is 1.25 to 1.9 degrees off: out of the band.
    const double full = DateToMjd(2020, 12, 30) + (3 * 3600 + 28 * 60 + 52) / 86400.0;
    EXPECT_EQ(PhaseAt(full), MoonPhase::FullMoon);
    EXPECT_EQ(PhaseAt(full - 3.0 / 24), MoonPhase::WaxingGibbous);
    EXPECT_EQ(PhaseAt(full + 3.0 / 24), MoonPhase::WaningGibbous);
    EXPECT_NEAR(LitFractionAt(full), 1.0, 1e-6);
}

struct NameCase {
    MoonPhase phase;
    const char* key;
    const char* english;
    const char* japanese;
};

class PhaseNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PhaseNameTest, HasItsKeyAndNames) {
    const NameCase& c = GetParam();
    EXPECT_EQ(PhaseKey(c.phase), c.key);
    EXPECT_EQ(PhaseEnglishName(c.phase), c.english);
    EXPECT_EQ(PhaseJapaneseName(c.phase), c.japanese);
}

INSTANTIATE_TEST_SUITE_P(
    MoonPhases, PhaseNameTest,
    ::testing::Values(
        NameCase{MoonPhase::NewMoon, "new-moon", "New moon", "新月"},
        NameCase{MoonPhase::WaxingCrescent, "waxing-crescent", "Waxing crescent", "上弦前の月"},
        NameCase{MoonPhase::FirstQuarter, "first-quarter", "First quarter", "上弦の月"},
        NameCase{MoonPhase::WaxingGibbous, "waxing-gibbous", "Waxing gibbous", "満月前の月"},
        NameCase{MoonPhase::FullMoon, "full-moon", "Full moon", "満月"},
        NameCase{MoonPhase::WaningGibbous, "waning-gibbous", "Waning gibbous", "満月後の月"},
        NameCase{MoonPhase::LastQuarter, "last-quarter", "Last quarter", "下弦の月"},
        NameCase{MoonPhase::WaningCrescent, "waning-crescent", "Waning crescent", "下弦後の月"}));

TEST(PhaseNames, EmptyForAValueOutsideTheEnumeration) {
    EXPECT_EQ(PhaseKey(static_cast<MoonPhase>(8)), "");
    EXPECT_EQ(PhaseJapaneseName(static_cast<MoonPhase>(-1)), "");
}

TEST(PhaseOfQuarter, NumbersAsInTheReference) {
    EXPECT_EQ(PhaseOfQuarter(0), MoonPhase::NewMoon);
    EXPECT_EQ(PhaseOfQuarter(1), MoonPhase::FirstQuarter);
    EXPECT_EQ(PhaseOfQuarter(2), MoonPhase::FullMoon);
    EXPECT_EQ(PhaseOfQuarter(3), MoonPhase::LastQuarter);
    EXPECT_EQ(PhaseOfQuarter(4), MoonPhase::NewMoon);
    EXPECT_EQ(PhaseOfQuarter(-1), MoonPhase::LastQuarter);
}

TEST(UnixSeconds, ConvertToAndFromTheInstantScale) {
    EXPECT_EQ(TimeArgumentAt(0), 40587.0);
    // 2000-01-01T12:00:00Z = 946684800 + 43200 s is J2000.0.
    EXPECT_EQ(TimeArgumentAt(946728000), 51544.5);
    EXPECT_EQ(UnixSecondsFromMjd(51544.5), 946728000);
    // 1798090087 s is 2026-12-24T05:28:07Z, back to the same second.
    EXPECT_EQ(UnixSecondsFromMjd(TimeArgumentAt(1798090087)), 1798090087);
    EXPECT_EQ(UnixSecondsFromMjd(40587.0 - 1.0 / 86400), -1);
    // Every second of a year comes back: one conversion serves the age and
    // the phases, and the way back undoes it.
    for (std::int64_t s = 1798090087; s < 1798090087 + 366 * 86400; s += 86400 + 3607)
        EXPECT_EQ(UnixSecondsFromMjd(TimeArgumentAt(s)), s) << s;
}

// ---- ISO 8601 ----

// Japan: +09:00 all year (offsets in seconds east).
int Japan(std::int64_t) {
    return 540 * 60;
}

// A zone at +01:00 that keeps +02:00 from 2026-03-29T01:00Z (1774746000) to
// 2026-10-25T01:00Z (1792890000): local 02:00-03:00 on 29 March is skipped,
// local 02:00-03:00 on 25 October happens twice.
int Europe(std::int64_t u) {
    return (u >= 1774746000 && u < 1792890000 ? 120 : 60) * 60;
}

struct ParseCase {
    const char* name;
    const char* text;
    int (*local)(std::int64_t);
    std::int64_t unixSeconds;
    int offsetMinutes;
};

class ParseIsoTimeTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseIsoTimeTest, GivesTheInstantAndOffset) {
    const ParseCase& c = GetParam();
    const Parsed<TimeWithOffset> r = ParseIsoTime(c.text, c.local);
    ASSERT_TRUE(r) << r.Reason();
    EXPECT_EQ(r.Value().unixSeconds, c.unixSeconds);
    EXPECT_EQ(r.Value().offsetSeconds, c.offsetMinutes * 60);
}

// 2026-12-24T05:28:07Z: 20454 days from 1970 to 2026 (56 years, 14 of them
// leap), 357 more to 24 December, then 5:28:07 = 19687 s: 1798090087.
constexpr std::int64_t kXmasEve = 1798090087;

INSTANTIATE_TEST_SUITE_P(
    IsoTime, ParseIsoTimeTest,
    ::testing::Values(
        ParseCase{"utc", "2026-12-24T05:28:07Z", nullptr, kXmasEve, 0},
        ParseCase{"lowercase", "2026-12-24t05:28:07z", nullptr, kXmasEve, 0},
        ParseCase{"space", "2026-12-24 05:28:07Z", nullptr, kXmasEve, 0},
        ParseCase{"offsetColon", "2026-12-24T14:28:07+09:00", nullptr, kXmasEve, 540},
        ParseCase{"offsetBasic", "2026-12-24T14:28:07+0900", nullptr, kXmasEve, 540},
        ParseCase{"offsetHours", "2026-12-24T14:28:07+09", nullptr, kXmasEve, 540},
        ParseCase{"negativeOffset", "2026-12-23T23:58:07-05:30", nullptr, kXmasEve, -330},
        ParseCase{"negativeZero", "2026-12-24T05:28:07-00:00", nullptr, kXmasEve, 0},
        ParseCase{"noSeconds", "2026-12-24T05:28Z", nullptr, kXmasEve - 7, 0},
        ParseCase{"fractionDropped", "2026-12-24T05:28:07.999Z", nullptr, kXmasEve, 0},
        ParseCase{"fractionWithComma", "2026-12-24T05:28:07,5Z", nullptr, kXmasEve, 0},
        ParseCase{"local", "2026-12-24T14:28:07", &Japan, kXmasEve, 540},
        // Midnight local is 15:00 UTC the day before: 2000-02-28T15:00Z.
        ParseCase{"dateOnlyIsLocalMidnight", "2000-02-29", &Japan, 951750000, 540},
        ParseCase{"beforeTheEpoch", "1969-12-31T23:59:59Z", nullptr, -1, 0},
        ParseCase{"yearZero", "0000-01-01T00:00:00Z", nullptr, -62167219200, 0},
        ParseCase{"lastSecond", "9999-12-31T23:59:59Z", nullptr, 253402300799, 0},
        // 1900 is not a leap year: 1 March follows 28 February.
        ParseCase{"centuryMarch", "1900-03-01T00:00Z", nullptr, -2203891200, 0},
        ParseCase{"summerTime", "2026-07-01T12:00:00", &Europe, 1782900000, 120},
        // Local 02:30 on 25 October is first 00:30Z at +02:00, then 01:30Z.
        ParseCase{"repeatedHourMeansTheFirst", "2026-10-25T02:30:00", &Europe, 1792888200, 120},
        ParseCase{"afterTheRepeat", "2026-10-25T03:30:00", &Europe, 1792895400, 60}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    const char* text;
    const char* reason; // part of the message
};

class ParseIsoTimeBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ParseIsoTimeBadTest, IsRefusedWithAReason) {
    const BadCase& c = GetParam();
    const Parsed<TimeWithOffset> r = ParseIsoTime(c.text, &Europe);
    EXPECT_FALSE(r);
    EXPECT_NE(r.Reason().find(std::string("\"") + c.text + "\""), std::string::npos) << r.Reason();
    EXPECT_NE(r.Reason().find(c.reason), std::string::npos) << r.Reason();
}

INSTANTIATE_TEST_SUITE_P(
    IsoTime, ParseIsoTimeBadTest,
    ::testing::Values(
        BadCase{"empty", "", "expected"}, BadCase{"garbage", "tomorrow", "expected"},
        BadCase{"february30", "2026-02-30", "2026-02 has 28 days"},
        BadCase{"notALeapYear", "2025-02-29T00:00Z", "2025-02 has 28 days"},
        BadCase{"centuryNotLeap", "1900-02-29", "1900-02 has 28 days"},
        BadCase{"april31", "2026-04-31", "2026-04 has 30 days"},
        BadCase{"dayZero", "2026-01-00", "day 00"}, BadCase{"month13", "2026-13-01", "month 13"},
        BadCase{"month0", "2026-00-10", "month 00"}, BadCase{"shortFields", "2026-1-5", "expected"},
        BadCase{"hour24", "2026-12-24T24:00:00Z", "hour 24"},
        BadCase{"minute60", "2026-12-24T14:60Z", "minute 60"},
        BadCase{"leapSecond", "2016-12-31T23:59:60Z", "second 60"},
        BadCase{"offsetHour24", "2026-12-24T14:28:07+24:00", "offset"},
        BadCase{"offsetMinute60", "2026-12-24T14:28:07+09:60", "offset"},
        BadCase{"offsetOneDigit", "2026-12-24T14:28:07+9", "expected"},
        BadCase{"trailing", "2026-12-24T14:28:07Zjunk", "unexpected \"junk\" at the end"},
        BadCase{"zoneOnADate", "2026-12-24Z", "expected"},
        BadCase{"hourOnly", "2026-12-24T14", "expected"},
        BadCase{"separatorOnly", "2026-12-24T", "expected"},
        BadCase{"emptyFraction", "2026-12-24T14:28:07.Z", "expected"},
        BadCase{"fullWidthDigits", "２０２６-12-24", "expected"},
        BadCase{"skippedHour", "2026-03-29T02:30:00", "does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseIsoTime, LocalTimeWithoutAnOffsetFunctionIsRefused) {
    const Parsed<TimeWithOffset> r = ParseIsoTime("2026-12-24T14:28:07", nullptr);
    EXPECT_FALSE(r);
    EXPECT_NE(r.Reason().find("no UTC offset"), std::string::npos) << r.Reason();
    EXPECT_TRUE(ParseIsoTime("2026-12-24T14:28:07Z", nullptr));
}

TEST(ParseIsoTime, ControlCharactersAreEscapedInTheMessage) {
    const Parsed<TimeWithOffset> r = ParseIsoTime("2026\x1b[2J", &Japan);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Reason().find('\x1b'), std::string::npos) << r.Reason();
    EXPECT_NE(r.Reason().find("\\x1B[2J"), std::string::npos) << r.Reason();
}

struct FormatCase {
    const char* name;
    std::int64_t unixSeconds;
    int offsetMinutes;
    const char* text;
};

class FormatIsoTimeTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatIsoTimeTest, WritesLocalTimeWithItsOffset) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatIsoTime(c.unixSeconds, c.offsetMinutes * 60), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    IsoTime, FormatIsoTimeTest,
    ::testing::Values(FormatCase{"japan", kXmasEve, 540, "2026-12-24T14:28:07+09:00"},
                      FormatCase{"utc", kXmasEve, 0, "2026-12-24T05:28:07+00:00"},
                      FormatCase{"previousDay", kXmasEve, -330, "2026-12-23T23:58:07-05:30"},
                      FormatCase{"epoch", 0, 0, "1970-01-01T00:00:00+00:00"},
                      FormatCase{"beforeTheEpoch", -1, 0, "1969-12-31T23:59:59+00:00"},
                      // 15:00Z on 28 February 2000 is midnight of the leap day in Japan.
                      FormatCase{"leapDay", 951750000, 540, "2000-02-29T00:00:00+09:00"},
                      FormatCase{"intoTheNewYear", 946684800 - 1, 60, "2000-01-01T00:59:59+01:00"},
                      FormatCase{"centuryMarch", -2203891200, 0, "1900-03-01T00:00:00+00:00"},
                      FormatCase{"lastSecond", 253402300799, 0, "9999-12-31T23:59:59+00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IsoTime, FormattedTextParsesBackToTheSameInstant) {
    // The last is 9999-12-30T23:59:59Z: a day's margin for the offsets.
    for (const std::int64_t u :
         {std::int64_t{-2203891200}, std::int64_t{0}, kXmasEve, std::int64_t{253402214399}}) {
        for (const int offset : {-720, -330, 0, 345, 540, 840}) {
            const std::string text = FormatIsoTime(u, offset * 60).value_or("");
            const Parsed<TimeWithOffset> r = ParseIsoTime(text, nullptr);
            ASSERT_TRUE(r) << r.Reason();
            EXPECT_EQ(r.Value().unixSeconds, u) << text;
            EXPECT_EQ(r.Value().offsetSeconds, offset * 60) << text;
        }
    }
}

} // namespace
