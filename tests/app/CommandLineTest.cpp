#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Language.h"

namespace {

// Every test runs under the user's locale (a decimal comma under de_DE).
class UserLocale : public ::testing::Environment {
public:
    void SetUp() override { std::setlocale(LC_ALL, ""); }
};
const auto* const userLocale = ::testing::AddGlobalTestEnvironment(new UserLocale);

// Unix seconds of a UTC date and time, by the days-from-civil arithmetic.
std::int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    y -= mo <= 2;
    const std::int64_t era = y / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t days = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
    return days * 86400 + h * 3600 + mi * 60 + s;
}

// Principal phases from the full ephemeris (principal-phases.csv).
struct RefPhase {
    std::int64_t t;
    const char* key;
};
const RefPhase kNewMoon20261209{Utc(2026, 12, 9, 0, 52, 31), "new-moon"};
const RefPhase kFirstQuarter20261217{Utc(2026, 12, 17, 5, 43, 14), "first-quarter"};
const RefPhase kFullMoon20261224{Utc(2026, 12, 24, 1, 28, 45), "full-moon"};
// 2021-03-06 .. 2021-04-12, across the start of daylight saving time in New
// York on 2021-03-14 07:00 UTC.
const RefPhase kSpring2021[] = {
    {Utc(2021, 3, 6, 1, 30, 47), "last-quarter"},   {Utc(2021, 3, 13, 10, 21, 49), "new-moon"},
    {Utc(2021, 3, 21, 14, 41, 7), "first-quarter"}, {Utc(2021, 3, 28, 18, 48, 41), "full-moon"},
    {Utc(2021, 4, 4, 10, 3, 3), "last-quarter"},    {Utc(2021, 4, 12, 2, 31, 34), "new-moon"},
};

constexpr int kTokyo = 9 * 60;

// New York's rule for 2021, enough for the spans used here.
int NewYork2021(std::int64_t t) {
    return t >= Utc(2021, 3, 14, 7) && t < Utc(2021, 11, 7, 6) ? -4 * 60 : -5 * 60;
}

CommandLineResult Invoke(std::vector<const char*> args, LocalOffsetFunction offset = nullptr,
                         bool japanese = true) {
    QStringList list{QStringLiteral("qorva")};
    for (const char* a : args)
        list << QString::fromUtf8(a);
    CommandLineContext context;
    context.now = kFirstQuarter20261217.t;
    context.localOffset = offset ? offset : [](std::int64_t) { return kTokyo; };
    context.japanese = japanese;
    return ProcessCommandLine(list, context);
}

// "2026-12-24T10:28:45+09:00" read back by hand: the UTC instant and the
// offset in minutes.
struct Stamp {
    std::int64_t t = 0;
    int offset = 0;
};
Stamp ReadStamp(const std::string& text) {
    int y, mo, d, h, mi, s, oh, om;
    char sign;
    EXPECT_EQ(std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d:%2d", &y, &mo, &d, &h, &mi,
                          &s, &sign, &oh, &om),
              9)
        << text;
    EXPECT_TRUE(sign == '+' || sign == '-') << text;
    const int offset = (sign == '-' ? -1 : 1) * (oh * 60 + om);
    return {Utc(y, mo, d, h, mi, s) - offset * 60, offset};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    EXPECT_EQ(start, text.size()) << "the last line has no line feed";
    return lines;
}

QJsonDocument Json(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return doc;
}

// ---- Which arguments start the gadget ----

TEST(StartsGadget, OnlyTheToolkitsOwnOptionsWithTheirValues) {
    using Args = std::vector<std::string_view>;
    const struct {
        Args args;
        bool gadget;
    } cases[] = {
        {{}, true},
        {{"-session", "1234abcd"}, true},
        {{"--display", ":1", "-reverse"}, true},
        {{"-platform", "offscreen", "-style", "fusion"}, true},
        {{"-session"}, false}, // its value is missing
        {{"--age"}, false},
        {{"-session", "x", "--age"}, false},
        {{"--help"}, false},
        {{"session", "x"}, false},
        {{"-"}, false},
        {{""}, false},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (auto a : c.args)
            shown += std::string(a) + " ";
        EXPECT_EQ(StartsGadget(c.args), c.gadget) << shown;
    }
}

// ---- --count ----

TEST(PhaseCount, WholeNumbersFromOneToTenThousand) {
    EXPECT_EQ(ParsePhaseCount("1").count, 1);
    EXPECT_EQ(ParsePhaseCount("4").count, 4);
    EXPECT_EQ(ParsePhaseCount("10000").count, 10000);
    EXPECT_EQ(ParsePhaseCount("0012").count, 12);
    for (const char* bad : {"0", "10001", "abc", "", "-1", "+4", " 4", "4 ", "4x", "4.0", "1e3",
                            "99999999999999999999999"}) {
        const CountResult r = ParsePhaseCount(bad);
        EXPECT_FALSE(r.error.empty()) << bad;
        EXPECT_NE(r.error.find(std::string("\"") + bad + "\""), std::string::npos) << r.error;
    }
}

// ---- --age ----

TEST(Age, AtAFullMoonOfTheEphemeris) {
    const AgeReport r = AgeReportAt(kFullMoon20261224.t);
    // The days since the new moon before it, within the series' 2 minutes.
    const double expected = (kFullMoon20261224.t - kNewMoon20261209.t) / 86400.0;
    EXPECT_NEAR(r.age, expected, 2.0 / 1440.0);
    EXPECT_TRUE(r.principal);
    EXPECT_EQ(r.phase, MoonPhase::FullMoon);
    EXPECT_GT(r.illumination, 0.9999);
}

TEST(Age, LineShowsAgeNameAndPercent) {
    // Ages are the days since the new moon of 2026-12-09 00:52:31 UTC. The
    // lit part is (1 - cos e) / 2 of the elongation e: 0 %, 50 %, 100 % at
    // the principal phases; 2 days before full moon the elongation has
    // moved back 2 × 11 to 2 × 15.4 degrees (the Moon's slowest and fastest
    // pace), so 149 to 158 degrees: 92.9 to 96.4 %.
    struct Case {
        std::int64_t t;
        double age;
        int minPercent, maxPercent;
        const char* ja;
        const char* en;
    } cases[] = {
        {kNewMoon20261209.t + 3600, 1.0 / 24.0, 0, 0, "新月", "New moon"},
        {kFirstQuarter20261217.t, 8.2019, 50, 50, "上弦の月", "First quarter"},
        {kFullMoon20261224.t - 2 * 86400, 13.0250, 92, 97, "十三夜月", "Waxing gibbous"},
        {kFullMoon20261224.t, 15.0250, 100, 100, "満月", "Full moon"},
    };
    for (const Case& c : cases) {
        const AgeReport r = AgeReportAt(c.t);
        for (bool japanese : {true, false}) {
            const std::string line = FormatAgeLine(r, japanese);
            // Read without the locale: the line has a full stop whatever it is.
            double age = -1;
            const std::size_t first = line.find(' ');
            ASSERT_NE(first, std::string::npos) << line;
            std::from_chars(line.data(), line.data() + first, age);
            const std::size_t last = line.rfind(' ');
            const std::string name = line.substr(first + 1, last - first - 1);
            int percent = -1;
            ASSERT_EQ(std::sscanf(line.c_str() + last, " %d%%", &percent), 1) << line;
            EXPECT_EQ(line.back(), '\n');
            EXPECT_NEAR(age, c.age, 0.006) << line;
            EXPECT_EQ(name, japanese ? c.ja : c.en) << line;
            EXPECT_GE(percent, c.minPercent) << line;
            EXPECT_LE(percent, c.maxPercent) << line;
        }
    }
}

TEST(Age, TimeTakenLocallyOrWithAnOffsetIsTheSameInstant) {
    const std::string utc = Invoke({"--age", "--at", "2026-12-24T01:28:45Z"}).out;
    EXPECT_EQ(Invoke({"--age", "--at", "2026-12-24T10:28:45"}).out, utc);
    EXPECT_EQ(Invoke({"--age", "--at", "2026-12-23T20:28:45-05:00"}).out, utc);
    EXPECT_EQ(Invoke({"--age", "--at", "2026-12-24T10:28:45+0900"}).out, utc);
    // Without --at: now.
    EXPECT_EQ(Invoke({"--age"}).out, FormatAgeLine(AgeReportAt(kFirstQuarter20261217.t), true));
    EXPECT_NE(Invoke({"--age"}).out, utc);
}

TEST(Age, JsonHasEveryFieldAndTheLocalTime) {
    const CommandLineResult r =
        Invoke({"--json", "--age", "--at", "2026-12-24T01:28:45Z"}, NewYork2021);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    const QJsonObject o = Json(r.out).object();
    EXPECT_EQ(o.keys(), (QStringList{"age", "illumination", "name", "phase", "principal", "time"}));
    EXPECT_EQ(o["time"].toString(), "2026-12-23T20:28:45-05:00");
    EXPECT_NEAR(o["age"].toDouble(), 15.025, 0.006);
    // Two decimals, as shown: a whole number of hundredths.
    const double hundredths = o["age"].toDouble() * 100;
    EXPECT_NEAR(hundredths, std::round(hundredths), 1e-9);
    // Exactly as the line shows it.
    char shown[16];
    const auto end =
        std::to_chars(shown, shown + sizeof shown, o["age"].toDouble(), std::chars_format::fixed, 2)
            .ptr;
    const std::string line = FormatAgeLine(AgeReportAt(kFullMoon20261224.t), true);
    EXPECT_EQ(line.rfind(std::string(shown, end) + " ", 0), 0u) << line;
    EXPECT_EQ(o["phase"].toString(), "full-moon");
    EXPECT_EQ(o["name"].toString(), QString::fromUtf8("満月"));
    EXPECT_TRUE(o["principal"].isBool() && o["principal"].toBool());
    EXPECT_GE(o["illumination"].toDouble(), 0.999);
    EXPECT_LE(o["illumination"].toDouble(), 1.0);
}

TEST(Age, PrincipalExactlyWhileThePhaseIsAPrincipalOne) {
    // Every 10 minutes from 3 hours before a first quarter to 3 after: the
    // band of about two hours either side starts and ends in between.
    int principal = 0;
    for (std::int64_t t = kFirstQuarter20261217.t - 3 * 3600;
         t <= kFirstQuarter20261217.t + 3 * 3600; t += 600) {
        const AgeReport r = AgeReportAt(t);
        const bool quarter = r.phase == MoonPhase::FirstQuarter;
        EXPECT_EQ(r.principal, quarter) << t;
        EXPECT_TRUE(quarter || r.phase == MoonPhase::WaxingCrescent ||
                    r.phase == MoonPhase::WaxingGibbous)
            << t;
        principal += r.principal;
    }
    // About 4 hours of 6.
    EXPECT_GT(principal, 18);
    EXPECT_LT(principal, 30);
}

// ---- --phases ----

TEST(Phases, LinesInTheLocalTimeOfEachPhaseAcrossAClockChange) {
    for (bool japanese : {true, false}) {
        const CommandLineResult r = Invoke(
            {"--phases", "--from", "2021-03-01T00:00:00Z", "--count", "6"}, NewYork2021, japanese);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), std::size(kSpring2021));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const RefPhase& ref = kSpring2021[i];
            const Stamp s = ReadStamp(lines[i]);
            EXPECT_NEAR(static_cast<double>(s.t), static_cast<double>(ref.t), 120.0) << lines[i];
            EXPECT_EQ(s.offset, ref.t < Utc(2021, 3, 14, 7) ? -300 : -240) << lines[i];
            const std::string key = lines[i].substr(26, lines[i].find(' ', 26) - 26);
            EXPECT_EQ(key, ref.key) << lines[i];
            const std::string name = lines[i].substr(27 + key.size());
            const char* expected = nullptr;
            if (key == "new-moon")
                expected = japanese ? "新月" : "New moon";
            else if (key == "first-quarter")
                expected = japanese ? "上弦の月" : "First quarter";
            else if (key == "full-moon")
                expected = japanese ? "満月" : "Full moon";
            else
                expected = japanese ? "下弦の月" : "Last quarter";
            EXPECT_EQ(name, expected) << lines[i];
        }
    }
}

TEST(Phases, FromALocalDateAndByDefaultFourFromNow) {
    // Local midnight of 2021-03-13 in New York is 05:00 UTC, before that
    // day's new moon at 10:21 UTC; in Tokyo it is 15:00 UTC the day before.
    const std::vector<std::string> ny =
        Lines(Invoke({"--phases", "--from", "2021-03-13", "--count", "1"}, NewYork2021).out);
    ASSERT_EQ(ny.size(), 1u);
    EXPECT_NEAR(static_cast<double>(ReadStamp(ny[0]).t), static_cast<double>(kSpring2021[1].t),
                120.0);
    const std::vector<std::string> tokyo =
        Lines(Invoke({"--phases", "--from", "2021-03-14", "--count", "1"}).out);
    ASSERT_EQ(tokyo.size(), 1u);
    EXPECT_NEAR(static_cast<double>(ReadStamp(tokyo[0]).t), static_cast<double>(kSpring2021[2].t),
                120.0);

    // Now is the first quarter of 2026-12-17: the full moon comes next.
    const std::vector<std::string> now = Lines(Invoke({"--phases"}).out);
    ASSERT_EQ(now.size(), 4u);
    EXPECT_NEAR(static_cast<double>(ReadStamp(now[0]).t), static_cast<double>(kFullMoon20261224.t),
                120.0);
    EXPECT_NE(now[0].find(" full-moon "), std::string::npos);
}

TEST(Phases, JsonListReadsBack) {
    const CommandLineResult r =
        Invoke({"--phases", "--json", "--from", "2021-03-01T00:00:00Z", "--count", "6"},
               NewYork2021, false);
    EXPECT_EQ(r.exitCode, 0);
    const QJsonArray list = Json(r.out).array();
    ASSERT_EQ(list.size(), static_cast<qsizetype>(std::size(kSpring2021)));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject o = list[i].toObject();
        EXPECT_EQ(o.keys(), (QStringList{"name", "phase", "time"}));
        EXPECT_EQ(o["phase"].toString().toStdString(), kSpring2021[i].key);
        const Stamp s = ReadStamp(o["time"].toString().toStdString());
        EXPECT_NEAR(static_cast<double>(s.t), static_cast<double>(kSpring2021[i].t), 120.0);
        EXPECT_EQ(s.offset, kSpring2021[i].t < Utc(2021, 3, 14, 7) ? -300 : -240);
    }
    EXPECT_EQ(list[1].toObject()["name"].toString(), "New moon");
}

TEST(Phases, TenThousandInOrderEachAQuarterOn) {
    const std::vector<std::string> lines =
        Lines(Invoke({"--phases", "--count", "10000", "--from", "2000-01-01T00:00Z"}).out);
    ASSERT_EQ(lines.size(), 10000u);
    const char* keys[] = {"new-moon", "first-quarter", "full-moon", "last-quarter"};
    // The first after 2000-01-01 is the new moon of 2000-01-06.
    for (std::size_t i = 0; i < lines.size(); i += 997)
        EXPECT_NE(lines[i].find(std::string(" ") + keys[i % 4] + " "), std::string::npos)
            << i << ": " << lines[i];
    // 2500 synodic months of 29.530589 days, give or take a day of the
    // variation of a single month.
    const double days = (ReadStamp(lines.back()).t - ReadStamp(lines.front()).t) / 86400.0;
    EXPECT_NEAR(days, 9999 / 4.0 * 29.530589, 1.0);
}

// ---- Help, version and usage errors ----

TEST(Usage, HelpAndVersionPrintAndSucceed) {
    for (const char* h : {"--help", "-h"}) {
        const CommandLineResult r = Invoke({h});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        for (const char* word : {"Usage: qorva", "--age", "--at TIME", "--phases", "--from TIME",
                                 "--count N", "--json", "10000", "ISO 8601"})
            EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
    for (const char* v : {"--version", "-v"}) {
        const CommandLineResult r = Invoke({v});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, "qorva 0.3\n");
    }
}

TEST(Usage, BadOptionsAndValuesAreNamedAndExitTwo) {
    const struct {
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {{"--bogus"}, "'bogus'"},
        {{"--age", "--bogus"}, "'bogus'"},
        {{"stray"}, "\"stray\""},
        {{"--age", "stray"}, "\"stray\""},
        {{"--json"}, "--age or --phases"},
        {{"--at", "2026-01-01"}, "--age or --phases"},
        {{"--age", "--phases"}, "cannot be used together"},
        {{"--age", "--from", "2026-01-01"}, "--from and --count go with --phases"},
        {{"--age", "--count", "3"}, "--from and --count go with --phases"},
        {{"--phases", "--at", "2026-01-01"}, "--at goes with --age"},
        {{"--age", "--at"}, "Missing value"},
        {{"--age", "--at", "2026-01-01", "--at", "2026-01-02"}, "--at is given more than once"},
        {{"--phases", "--count", "2", "--count", "3"}, "--count is given more than once"},
        {{"--age", "--at", "2026-02-30"}, "--at: \"2026-02-30\": day 30 does not exist"},
        {{"--age", "--at", "garbage"}, "--at: \"garbage\""},
        {{"--age", "--at", ""}, "--at: \"\""},
        {{"--phases", "--from", "2026-12-24T25:00"}, "--from: \"2026-12-24T25:00\": hour 25"},
        {{"--phases", "--count", "0"}, "--count: \"0\""},
        {{"--phases", "--count", "10001"}, "--count: \"10001\""},
        {{"--phases", "--count", "abc"}, "--count: \"abc\""},
        {{"--phases", "--count=-1"}, "--count: \"-1\""},
        // Control characters are shown, not sent to the terminal.
        {{"--age", "stray\x1b[2J"}, "\"stray\\x1B[2J\""},
        {{"--bogus\x07"}, "'bogus\\x07'"},
        {{"--phases", "--count", "1\r"}, "\"1\\x0D\""},
    };
    for (const auto& c : cases) {
        const CommandLineResult r = Invoke(c.args);
        std::string shown;
        for (const char* a : c.args)
            shown += std::string(a) + " ";
        EXPECT_EQ(r.exitCode, kExitUsage) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err.rfind("qorva: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << shown << "-> " << r.err;
        EXPECT_NE(r.err.find("qorva --help"), std::string::npos) << r.err;
        EXPECT_EQ(std::count_if(r.err.begin(), r.err.end(),
                                [](char c) { return (c >= 0 && c < 0x20) || c == 0x7F; }),
                  2)
            << "only the two line feeds: " << r.err;
    }
}

// ---- The language ----

TEST(Language, JapaneseUnderJapaneseAndTheCLocale) {
    EXPECT_TRUE(IsJapaneseLocale("ja_JP"));
    EXPECT_TRUE(IsJapaneseLocale("C"));
    EXPECT_FALSE(IsJapaneseLocale("en_US"));
    EXPECT_FALSE(IsJapaneseLocale("de_DE"));
    EXPECT_FALSE(IsJapaneseLocale("zh_CN"));
}

} // namespace
