#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "moon/MoonAge.h"

namespace {

// Every test runs under the user's locale (a decimal comma under de_DE), as the
// program does once the toolkit has started.
class UserLocale : public ::testing::Environment {
public:
    void SetUp() override { std::setlocale(LC_ALL, ""); }
};
const auto* const userLocale = ::testing::AddGlobalTestEnvironment(new UserLocale);

TEST(Locale, TheRequestedLocaleIsInEffect) {
    // Otherwise the run under another locale would prove nothing.
    const char* wanted = std::getenv("LC_ALL");
    if (!wanted || !*wanted)
        GTEST_SKIP() << "LC_ALL not set";
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), wanted);
}

// ---- Dates and times ----

struct DateCase {
    const char* name;
    double year, month, day;
    double mjd;
};

class DateToMjdTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateToMjdTest, GivesTheModifiedJulianDateAtMidnight) {
    const DateCase& c = GetParam();
    EXPECT_EQ(DateToMjd(c.year, c.month, c.day), c.mjd);
}

INSTANTIATE_TEST_SUITE_P(MoonAge, DateToMjdTest,
                         ::testing::Values(DateCase{"origin", 1858, 11, 17, 0},
                                           DateCase{"y2000", 2000, 1, 1, 51544},
                                           DateCase{"dec2020", 2020, 12, 17, 59200},
                                           // January counts as month 13 of 2020.
                                           DateCase{"jan2021", 2021, 1, 1, 59215},
                                           DateCase{"leapDay2024", 2024, 2, 29, 60369}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LocalTimeCase {
    const char* name;
    double hour, minute, second;
    double offsetFromDate; // days, added to the date's MJD
};

class LocalTimeToMjdTest : public ::testing::TestWithParam<LocalTimeCase> {};

TEST_P(LocalTimeToMjdTest, ReadsTheClockAsUtcPlusNine) {
    const LocalTimeCase& c = GetParam();
    EXPECT_NEAR(LocalTimeToMjd(59200, c.hour, c.minute, c.second), 59200 + c.offsetFromDate, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(MoonAge, LocalTimeToMjdTest,
                         ::testing::Values(LocalTimeCase{"nineIsMidnightUt", 9, 0, 0, 0},
                                           LocalTimeCase{"midnightIsThePreviousDay", 0, 0, 0,
                                                         -0.375},
                                           LocalTimeCase{"ninePm", 21, 0, 0, 0.5},
                                           // 30 min 36 s = 1836 s = 0.02125 days
                                           LocalTimeCase{"minutesAndSeconds", 9, 30, 36, 0.02125}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Moon age and principal phases ----

struct MomentCase {
    const char* name;
    struct {
        int year, month, day, hour, minute, second;
    } local; // Japan Standard Time
    std::optional<double> age;
    // Ages are given to two decimals (four for the first two cases): a
    // correct result lies within half a unit of the last digit.
    double ageTolerance;
    std::int32_t principalPhase;
    // Plain elongation |moon - sun|; given as a whole number of degrees, so
    // within half a degree (the flag's band is one degree each side).
    std::optional<double> elongation;
};

class MoonStateTest : public ::testing::TestWithParam<MomentCase> {};

TEST_P(MoonStateTest, GivesAgeAndFlagForTheJapanTime) {
    const MomentCase& c = GetParam();
    const double t = LocalTimeToMjd(DateToMjd(c.local.year, c.local.month, c.local.day),
                                    c.local.hour, c.local.minute, c.local.second);
    const MoonState state = MoonStateAt(t);
    EXPECT_EQ(state.principalPhase, c.principalPhase == 1);
    EXPECT_EQ(state.age, MoonAgeAt(t));
    if (c.age) {
        EXPECT_NEAR(state.age, *c.age, c.ageTolerance);
    }
    if (c.elongation) {
        EXPECT_NEAR(std::fabs(MoonLongitude(t) - SunLongitude(t)), *c.elongation, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MoonAge, MoonStateTest,
    ::testing::Values(
        MomentCase{"ordinaryDay", {2020, 12, 17, 12, 0, 0}, 2.4469, 0.00005, 0, {}},
        MomentCase{"newMoon", {2020, 12, 15, 1, 17, 0}, 0.0004, 0.00005, 1, {}},
        // 17 minutes before: still the old lunation, and within the band.
        MomentCase{"justBeforeNewMoon", {2020, 12, 15, 1, 0, 0}, 29.45, 0.005, 1, {}},
        MomentCase{"justAfterNewMoon", {2020, 12, 15, 1, 30, 0}, 0.01, 0.005, 1, {}},
        MomentCase{"fullMoon", {2020, 12, 30, 12, 28, 0}, 15.47, 0.005, 1, 180.0},
        // Sun just past 270, Moon just past 0: the quarter shows as 270.
        MomentCase{"firstQuarter", {2020, 12, 22, 8, 41, 0}, 7.31, 0.005, 1, 270.0},
        // Last quarter at 09:37 UT by the almanac; Sun near 286, Moon near 196.
        MomentCase{"lastQuarter", {2021, 1, 6, 18, 37, 0}, {}, 0, 1, 90.0},
        // New moons with the Sun near 0 degrees. 1.15 days before new moon the
        // elongation is about 14 degrees, 4.7 days after about 57: no flag.
        MomentCase{"beforeEquinoxNewMoon", {2023, 4, 19, 12, 0, 0}, 28.40, 0.005, 0, {}},
        MomentCase{"afterEquinoxNewMoon", {2034, 3, 25, 12, 0, 0}, 4.70, 0.005, 0, {}},
        // That lunation began 2034-03-20 10:14 UT, four hours before the
        // equinox: 45 minutes later the Sun is still just short of 360 and the
        // Moon just past 0, so the new-moon band shows from the 360 side.
        MomentCase{"newMoonAcrossZero", {2034, 3, 20, 20, 0, 0}, {}, 0, 1, 359.5},
        // Band edges. The Moon moves 11.8 to 15.3 degrees a day along the
        // ecliptic and the Sun 0.95 to 1.02, so the elongation changes by 10.8
        // to 14.4 degrees a day: 90 minutes (1/16 day) from a principal instant
        // it is 0.68 to 0.90 degrees off (inside the band), 150 minutes (0.104
        // day) from it 1.13 to 1.50 (outside). Instants are the almanac's in
        // UT plus nine hours.
        // New moon 2020-12-14 16:17:08 UT, Sun near 263: e rises from 0 both ways.
        MomentCase{"newMoonMinus150", {2020, 12, 14, 22, 47, 8}, {}, 0, 0, {}},
        MomentCase{"newMoonMinus90", {2020, 12, 14, 23, 47, 8}, {}, 0, 1, {}},
        MomentCase{"newMoonPlus90", {2020, 12, 15, 2, 47, 8}, {}, 0, 1, {}},
        MomentCase{"newMoonPlus150", {2020, 12, 15, 3, 47, 8}, {}, 0, 0, {}},
        // New moon 2015-03-20 09:36:47 UT, 13.1 hours before the equinox
        // (22:45 UT): the Sun is near 359.46 and moves 0.041 degrees an hour.
        // Afterwards the Moon is past 0 and the Sun not yet, so e = 360 minus
        // the true elongation: 359.10 to 359.32 (inside), 358.50 to 358.87.
        MomentCase{"newMoonPlus90FromBelow360", {2015, 3, 20, 20, 6, 47}, {}, 0, 1, {}},
        MomentCase{"newMoonPlus150FromBelow360", {2015, 3, 20, 21, 6, 47}, {}, 0, 0, {}},
        // New moon 2004-03-20 22:42:01 UT, 15.9 hours after the equinox (06:49
        // UT): beforehand the Sun is past 0 (0.55 to 0.59) and the Moon not yet.
        MomentCase{"newMoonMinus150FromBelow360", {2004, 3, 21, 5, 12, 1}, {}, 0, 0, {}},
        MomentCase{"newMoonMinus90FromBelow360", {2004, 3, 21, 6, 12, 1}, {}, 0, 1, {}},
        // Last quarter 2021-01-06 09:37:48 UT, Sun near 286 and Moon near 196:
        // e falls through 91 and 89.
        MomentCase{"lastQuarterMinus150", {2021, 1, 6, 16, 7, 48}, {}, 0, 0, {}},
        MomentCase{"lastQuarterMinus90", {2021, 1, 6, 17, 7, 48}, {}, 0, 1, {}},
        MomentCase{"lastQuarterPlus90", {2021, 1, 6, 20, 7, 48}, {}, 0, 1, {}},
        MomentCase{"lastQuarterPlus150", {2021, 1, 6, 21, 7, 48}, {}, 0, 0, {}},
        // Full moon 2020-12-30 03:28:52 UT, Sun near 278 and Moon near 98: e
        // falls through 181 and 179.
        MomentCase{"fullMoonMinus150", {2020, 12, 30, 9, 58, 52}, {}, 0, 0, {}},
        MomentCase{"fullMoonMinus90", {2020, 12, 30, 10, 58, 52}, {}, 0, 1, {}},
        MomentCase{"fullMoonPlus90", {2020, 12, 30, 13, 58, 52}, {}, 0, 1, {}},
        MomentCase{"fullMoonPlus150", {2020, 12, 30, 14, 58, 52}, {}, 0, 0, {}},
        // First quarter 2021-01-20 21:02:19 UT, Sun near 301 and Moon near 31:
        // e = Sun - Moon falls through 271 and 269.
        MomentCase{"firstQuarterMinus150", {2021, 1, 21, 3, 32, 19}, {}, 0, 0, {}},
        MomentCase{"firstQuarterMinus90", {2021, 1, 21, 4, 32, 19}, {}, 0, 1, {}},
        MomentCase{"firstQuarterPlus90", {2021, 1, 21, 7, 32, 19}, {}, 0, 1, {}},
        MomentCase{"firstQuarterPlus150", {2021, 1, 21, 8, 32, 19}, {}, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstQuarter, SunJustPast270AndMoonJustPast0) {
    const double t = LocalTimeToMjd(DateToMjd(2020, 12, 22), 8, 41, 0);
    const double sun = SunLongitude(t), moon = MoonLongitude(t);
    EXPECT_GE(sun, 270.0);
    EXPECT_LT(sun, 271.0);
    EXPECT_GE(moon, 0.0);
    EXPECT_LT(moon, 1.0);
}

TEST(Longitudes, StayInRangeLongBeforeTheEpoch) {
    // Before J2000.0 the series go negative before they are reduced.
    for (double t : {0.0, 15000.0, 33000.0, 51544.5 - 36525.0, 51544.5}) {
        const double sun = SunLongitude(t), moon = MoonLongitude(t);
        EXPECT_GE(sun, 0.0) << t;
        EXPECT_LT(sun, 360.0) << t;
        EXPECT_GE(moon, 0.0) << t;
        EXPECT_LT(moon, 360.0) << t;
    }
}

TEST(MoonAgeAt, RisesOneDayPerDayForTenYears) {
    // Hourly from 2020-01-01 00:00 local for 3653 days (2020-2029, three leap
    // years). Each new-moon instant is fixed to within 0.0001 degrees of
    // elongation, which grows by at least 10 degrees a day: each age is off by
    // at most 1e-5 days, a difference of two by at most 2e-5.
    constexpr double kHour = 1.0 / 24.0;
    constexpr double kTolerance = 2e-5;
    const double start = LocalTimeToMjd(DateToMjd(2020, 1, 1), 0, 0, 0);
    constexpr int kHours = 3653 * 24;
    int newMoons = 0;
    int failures = 0;
    double previous = MoonAgeAt(start);
    for (int h = 1; h <= kHours && failures < 10; ++h) {
        const double t = start + h * kHour;
        const double age = MoonAgeAt(t);
        const double sun = SunLongitude(t), moon = MoonLongitude(t);
        bool ok =
            age >= 0.0 && age <= 29.9 && sun >= 0.0 && sun < 360.0 && moon >= 0.0 && moon < 360.0;
        if (age < previous) {
            // Back near 0 at a new moon, from the end of a lunation (the
            // shortest is longer than 29.2 days).
            ++newMoons;
            ok = ok && age < kHour + kTolerance && previous > 29.2;
        } else {
            ok = ok && std::fabs(age - previous - kHour) <= kTolerance;
        }
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "hour " << h << " (t = " << t << "): age " << previous << " -> " << age
                          << ", sun " << sun << ", moon " << moon;
        }
        previous = age;
    }
    // 3653 / 29.53 = 123.7 lunations.
    EXPECT_GE(newMoons, 123);
    EXPECT_LE(newMoons, 124);
}

// ---- Instants, whatever the machine's time zone ----

struct InstantCase {
    const char* name;
    std::int64_t unixSeconds;
    int year, month, day, hour, minute, second; // the same instant in Japan time (UTC+9)
};

// Each instant plus nine hours gives its Japan fields.
constexpr InstantCase kInstants[] = {
    {"ordinaryDay", 1797465600, 2026, 12, 17, 9, 0, 0}, // 2026-12-17 00:00 UTC
    // Either side of the United States' spring change (07:00 UTC) ...
    {"beforeUsSpring", 1772953199, 2026, 3, 8, 15, 59, 59},
    {"afterUsSpring", 1772953200, 2026, 3, 8, 16, 0, 0},
    // ... of Europe's autumn change (01:00 UTC) ...
    {"beforeEuAutumn", 1792889999, 2026, 10, 25, 9, 59, 59},
    {"afterEuAutumn", 1792890000, 2026, 10, 25, 10, 0, 0},
    // ... and of Lord Howe Island's half-hour change (15:00 UTC).
    {"beforeLordHowe", 1775314799, 2026, 4, 4, 23, 59, 59},
    {"afterLordHowe", 1775314800, 2026, 4, 5, 0, 0, 0},
};

// The instant's time argument is divided out once; the Japan fields sum
// four rounded terms. They agree to a few units in the last place (7e-12 day
// at these dates), and so do the ages from them: 1e-10 day is 9
// microseconds, where a wrong field or zone is a second or more.
constexpr double kRounding = 1e-10;

TEST(MoonStateAtInstant, IsTheJapanTimeStateInEveryTimeZone) {
    const char* saved = std::getenv("TZ");
    const std::string previous = saved ? saved : "";
    std::vector<MoonState> first;
    for (const char* zone : {"Asia/Tokyo", "UTC", "America/New_York", "Europe/Berlin",
                             "Asia/Kolkata", "Australia/Lord_Howe"}) {
        setenv("TZ", zone, 1);
        tzset();
        for (std::size_t i = 0; i < std::size(kInstants); ++i) {
            const InstantCase& c = kInstants[i];
            SCOPED_TRACE(std::string(zone) + " " + c.name);
            const double t =
                LocalTimeToMjd(DateToMjd(c.year, c.month, c.day), c.hour, c.minute, c.second);
            EXPECT_NEAR(TimeArgumentAt(c.unixSeconds), t, kRounding);
            const MoonState expected = MoonStateAt(t);
            const MoonState got = MoonStateAtInstant(c.unixSeconds);
            EXPECT_NEAR(got.age, expected.age, kRounding);
            EXPECT_EQ(got.principalPhase, expected.principalPhase);
            // And to the last bit the same in every zone.
            if (first.size() <= i)
                first.push_back(got);
            EXPECT_EQ(got.age, first[i].age);
        }
    }
    if (saved)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace
