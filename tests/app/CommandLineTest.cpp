#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "UtcSeconds.h"
#include "app/CommandLine.h"
#include "app/CommandLineHelp.h"
#include "app/EventOutput.h"
#include "app/EventTexts.h"

namespace {

// Every test runs under the user's locale (a decimal comma under de_DE),
// with an application object that translators can be installed in.
class UserLocale : public ::testing::Environment {
public:
    void SetUp() override {
        app_ = new QCoreApplication(argc_, argv_);
        std::setlocale(LC_ALL, "");
    }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[16] = "test";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication* app_ = nullptr;
};
const auto* const userLocale = ::testing::AddGlobalTestEnvironment(new UserLocale);

// The program's texts in English, from the translation built into it, for
// as long as this lives; Japanese, the texts as written, otherwise.
class English {
public:
    explicit English(bool on = true) {
        if (!on)
            return;
        EXPECT_TRUE(translator_.load(QStringLiteral(":/qorva/translations/qorva_en.qm")));
        EXPECT_TRUE(QCoreApplication::installTranslator(&translator_));
    }
    ~English() { QCoreApplication::removeTranslator(&translator_); }
    English(const English&) = delete;
    English& operator=(const English&) = delete;

private:
    QTranslator translator_;
};

const QLocale kJapan(QLocale::Japanese, QLocale::Japan);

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

// The zones here are in minutes east, as offsets read; the command line
// takes seconds.
CommandLineResult Invoke(std::vector<const char*> args, LocalOffsetFunction offset = nullptr,
                         bool japanese = true, const QLocale& locale = kJapan) {
    const English english(!japanese);
    QStringList list{QStringLiteral("qorva")};
    for (const char* a : args)
        list << QString::fromUtf8(a);
    CommandLineContext context;
    context.now = kFirstQuarter20261217.t;
    if (!offset)
        offset = [](std::int64_t) { return kTokyo; };
    context.localOffset = [offset](std::int64_t t) { return offset(t) * 60; };
    context.locale = locale;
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
    EXPECT_EQ(ParsePhaseCount("1").Value(), 1);
    EXPECT_EQ(ParsePhaseCount("4").Value(), 4);
    EXPECT_EQ(ParsePhaseCount("10000").Value(), 10000);
    EXPECT_EQ(ParsePhaseCount("0012").Value(), 12);
    for (const char* bad : {"0", "10001", "abc", "", "-1", "+4", " 4", "4 ", "4x", "4.0", "1e3",
                            "99999999999999999999999"}) {
        const Parsed<int> r = ParsePhaseCount(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_FALSE(r.Reason().empty()) << bad;
        EXPECT_NE(r.Reason().find(std::string("\"") + bad + "\""), std::string::npos) << r.Reason();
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
        {kFullMoon20261224.t - 2 * 86400, 13.0250, 92, 97, "満月前の月", "Waxing gibbous"},
        {kFullMoon20261224.t, 15.0250, 100, 100, "満月", "Full moon"},
    };
    for (const Case& c : cases) {
        const AgeReport r = AgeReportAt(c.t);
        for (bool japanese : {true, false}) {
            const English english(!japanese);
            const std::string line = FormatAgeLine(r);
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
    EXPECT_EQ(Invoke({"--age"}).out, FormatAgeLine(AgeReportAt(kFirstQuarter20261217.t)));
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
    const std::string line = FormatAgeLine(AgeReportAt(kFullMoon20261224.t));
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

// The times of a JSON list.
std::vector<Stamp> JsonTimes(const std::string& text) {
    std::vector<Stamp> stamps;
    for (const QJsonValue& v : Json(text).array())
        stamps.push_back(ReadStamp(v.toObject()["time"].toString().toStdString()));
    return stamps;
}

TEST(Phases, LinesInTheLocalTimeOfEachPhaseAcrossAClockChange) {
    // The instants and offsets from the JSON list, the names from the lines.
    const std::vector<Stamp> stamps =
        JsonTimes(Invoke({"--phases", "--json", "--from", "2021-03-01T00:00:00Z", "--count", "6"},
                         NewYork2021)
                      .out);
    ASSERT_EQ(stamps.size(), std::size(kSpring2021));
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(stamps[i].t), static_cast<double>(kSpring2021[i].t), 120.0);
        EXPECT_EQ(stamps[i].offset, kSpring2021[i].t < Utc(2021, 3, 14, 7) ? -300 : -240);
    }
    for (bool japanese : {true, false}) {
        const CommandLineResult r = Invoke(
            {"--phases", "--from", "2021-03-01T00:00:00Z", "--count", "6"}, NewYork2021, japanese);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), std::size(kSpring2021));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const RefPhase& ref = kSpring2021[i];
            // "2021/03/06 1:30 last-quarter 下弦の月": the date and time, the key, the name.
            const std::size_t keyAt = lines[i].find(' ', lines[i].find(' ') + 1) + 1;
            const std::string key = lines[i].substr(keyAt, lines[i].find(' ', keyAt) - keyAt);
            EXPECT_EQ(key, ref.key) << lines[i];
            const std::string name = lines[i].substr(keyAt + key.size() + 1);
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
    const std::vector<Stamp> ny = JsonTimes(
        Invoke({"--phases", "--json", "--from", "2021-03-13", "--count", "1"}, NewYork2021).out);
    ASSERT_EQ(ny.size(), 1u);
    EXPECT_NEAR(static_cast<double>(ny[0].t), static_cast<double>(kSpring2021[1].t), 120.0);
    const std::vector<Stamp> tokyo =
        JsonTimes(Invoke({"--phases", "--json", "--from", "2021-03-14", "--count", "1"}).out);
    ASSERT_EQ(tokyo.size(), 1u);
    EXPECT_NEAR(static_cast<double>(tokyo[0].t), static_cast<double>(kSpring2021[2].t), 120.0);

    // Now is the first quarter of 2026-12-17: the full moon comes next.
    const std::vector<Stamp> now = JsonTimes(Invoke({"--phases", "--json"}).out);
    ASSERT_EQ(now.size(), 4u);
    EXPECT_NEAR(static_cast<double>(now[0].t), static_cast<double>(kFullMoon20261224.t), 120.0);
    const std::vector<std::string> lines = Lines(Invoke({"--phases"}).out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(" full-moon "), std::string::npos);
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
    const std::vector<Stamp> stamps = JsonTimes(
        Invoke({"--phases", "--json", "--count", "10000", "--from", "2000-01-01T00:00Z"}).out);
    ASSERT_EQ(stamps.size(), 10000u);
    const double days = (stamps.back().t - stamps.front().t) / 86400.0;
    EXPECT_NEAR(days, 9999 / 4.0 * 29.530589, 1.0);
}

// ---- --events ----

// The total eclipse of 2025-09-07 (greatest 18:11:41 UTC, half durations
// 163.65, 105.02 and 41.44 minutes by the reference) and the supermoons of
// 2025-11-05 (356966.9 km) and 2025-12-04 (357207.7 km).
const std::int64_t kEclipse20250907 = Utc(2025, 9, 7, 18, 11, 41);
const char* const kEventKeys[] = {"new-moon", "first-quarter", "full-moon",     "last-quarter",
                                  "perigee",  "apogee",        "lunar-eclipse", "solar-eclipse"};

TEST(Events, JsonListInTimeOrderWithTheDetailsOfEachKind) {
    const CommandLineResult r = Invoke({"--events", "--json", "--from", "2025-09-01T00:00:00Z",
                                        "--count", "30", "--place", "35.68,139.69"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    const QJsonArray list = Json(r.out).array();
    ASSERT_EQ(list.size(), 30);
    std::int64_t last = Utc(2025, 9, 1);
    int eclipses = 0;
    int solarEclipses = 0;
    int supermoons = 0;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const std::string event = o["event"].toString().toStdString();
        const Stamp s = ReadStamp(o["time"].toString().toStdString());
        EXPECT_GT(s.t, last) << event;
        EXPECT_EQ(s.offset, kTokyo);
        last = s.t;
        EXPECT_NE(std::find(std::begin(kEventKeys), std::end(kEventKeys), event),
                  std::end(kEventKeys))
            << event;
        QStringList keys{"event", "name", "time"};
        if (event == "full-moon" || event == "perigee" || event == "apogee") {
            keys << "distance";
            const double km = o["distance"].toDouble();
            EXPECT_GT(km, 356000.0);
            EXPECT_LT(km, 407000.0);
            if (event == "full-moon") {
                keys << "supermoon";
                EXPECT_EQ(o["supermoon"].toBool(), km < 360000.0);
                supermoons += o["supermoon"].toBool();
            }
        }
        if (event == "lunar-eclipse") {
            keys << "duration"
                 << "kind"
                 << "visible";
            ++eclipses;
            EXPECT_NEAR(static_cast<double>(s.t), static_cast<double>(kEclipse20250907), 120.0);
            EXPECT_EQ(o["kind"].toString(), "total");
            EXPECT_EQ(o["name"].toString(), "皆既月食");
            const QJsonObject d = o["duration"].toObject();
            EXPECT_EQ(d.keys(), (QStringList{"partial", "penumbral", "total"}));
            EXPECT_NEAR(d["penumbral"].toDouble(), 2 * 163.65, 3.0);
            EXPECT_NEAR(d["partial"].toDouble(), 2 * 105.02, 3.0);
            EXPECT_NEAR(d["total"].toDouble(), 2 * 41.44, 3.0);
            // 03:11 in Tokyo, the full moon high in the south-west.
            EXPECT_TRUE(o["visible"].toBool());
        }
        if (event == "solar-eclipse") {
            keys << "kind"
                 << "local";
            ++solarEclipses;
            // The partial eclipse of 2025-09-21 (greatest 19:41:48 UTC by the
            // reference list) falls on the far south: nothing of it is seen
            // from Tokyo, night there anyway (04:41).
            EXPECT_NEAR(static_cast<double>(s.t), static_cast<double>(Utc(2025, 9, 21, 19, 41, 48)),
                        120.0);
            EXPECT_EQ(o["kind"].toString(), "partial");
            EXPECT_TRUE(o["local"].isNull());
        }
        keys.sort();
        EXPECT_EQ(o.keys(), keys) << event;
    }
    EXPECT_EQ(solarEclipses, 1);
    EXPECT_EQ(eclipses, 1);
    EXPECT_EQ(supermoons, 2);
}

TEST(Events, LinesWithDetailsAndEnglishNamesAndTheDefaultCount) {
    // New York at 14:11: the Moon is below the horizon.
    const CommandLineResult r = Invoke(
        {"--events", "--from", "2025-09-07T12:00:00Z", "--count", "3", "--place", "40.71,-74.01"},
        NewYork2021, false);
    EXPECT_EQ(r.exitCode, 0);
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(" full-moon Full moon distance="), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" supermoon=false"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" lunar-eclipse Total lunar eclipse kind=total penumbral="),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[1].find(" visible=false"), std::string::npos) << lines[1];
    const std::vector<Stamp> stamps =
        JsonTimes(Invoke({"--events", "--json", "--from", "2025-09-07T12:00:00Z", "--count", "3",
                          "--place", "40.71,-74.01"},
                         NewYork2021)
                      .out);
    ASSERT_EQ(stamps.size(), 3u);
    EXPECT_NEAR(static_cast<double>(stamps[1].t), static_cast<double>(kEclipse20250907), 120.0);

    // Eight by default; no place, no visibility.
    const std::vector<std::string> eight =
        Lines(Invoke({"--events", "--from", "2025-09-07T12:00:00Z"}).out);
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_NE(eight[1].find(" lunar-eclipse 皆既月食 "), std::string::npos) << eight[1];
    EXPECT_EQ(eight[1].find("visible"), std::string::npos) << eight[1];
}

// ---- --format waybar ----

TEST(Waybar, OneJsonLineWithTheAgeThePhaseAndACountdown) {
    // 2026-12-17 14:43 in Tokyo: the age 8.20 at the first quarter, the full
    // moon on 12/24 at 10:28, seven local days on.
    for (bool japanese : {true, false}) {
        const CommandLineResult r =
            Invoke({"--age", "--format", "waybar", "--at", "2026-12-17T14:43"}, nullptr, japanese);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        ASSERT_EQ(Lines(r.out).size(), 1u);
        const QJsonObject o = Json(r.out).object();
        EXPECT_EQ(o.keys(), (QStringList{"alt", "class", "percentage", "text", "tooltip"}));
        EXPECT_EQ(o["text"].toString(), "8.20");
        EXPECT_EQ(o["alt"].toString(), "first-quarter");
        EXPECT_EQ(o["class"].toString(), "first-quarter");
        EXPECT_EQ(o["percentage"].toInt(), 50);
        EXPECT_EQ(o["tooltip"].toString(), japanese ? "上弦の月 50%\n満月 12/24 10:28（7日後）"
                                                    : "First quarter 50%\nFull moon 12/24 "
                                                      "10:28 (in 7 days)");
    }
}

// The date ("12/12", empty on the day of the report) and the minutes of
// "H:MM" after the first occurrence of label, as Japan writes them.
struct DayMinutes {
    QString date;
    int minutes = -1;
};
DayMinutes MinutesAfter(const QString& text, const QString& label) {
    const qsizetype i = text.indexOf(label);
    EXPECT_GE(i, 0) << text.toStdString();
    QString rest = text.mid(i + label.size());
    rest = rest.left(rest.indexOf(QRegularExpression(QStringLiteral("[　\\n]|$"))));
    DayMinutes r;
    if (const qsizetype space = rest.indexOf(u' '); space >= 0) {
        r.date = rest.left(space);
        rest = rest.mid(space + 1);
    }
    const QStringList hm = rest.split(u':');
    if (hm.size() == 2)
        r.minutes = hm[0].toInt() * 60 + hm[1].toInt();
    return r;
}

TEST(Waybar, MoonriseAndMoonsetWhenAPlaceIsKnown) {
    // Tokyo after 2027-12-11 10:35:53 UTC: moonset 20:00:26 UTC (05:00 JST)
    // and moonrise 05:53:20 UTC (14:53 JST) by the reference.
    const CommandLineResult r = Invoke(
        {"--age", "--format", "waybar", "--at", "2027-12-11T10:35:53Z", "--place", "35.68,139.69"});
    EXPECT_EQ(r.exitCode, 0);
    const QString tooltip = Json(r.out).object()["tooltip"].toString();
    // 19:35 on 12/11 in Tokyo: both come the next day, so they carry it.
    const DayMinutes rise = MinutesAfter(tooltip, "月の出 ");
    const DayMinutes set = MinutesAfter(tooltip, "月の入り ");
    EXPECT_EQ(rise.date, "12/12") << tooltip.toStdString();
    EXPECT_NEAR(rise.minutes, 14 * 60 + 53, 1) << tooltip.toStdString();
    EXPECT_EQ(set.date, "12/12") << tooltip.toStdString();
    EXPECT_NEAR(set.minutes, 5 * 60, 1) << tooltip.toStdString();
    EXPECT_EQ(tooltip.count('\n'), 2);
}

TEST(Waybar, TimesToTheNearestMinuteAsTheDetailsWindowShowsThem) {
    const auto tokyo = [](std::int64_t) { return kTokyo * 60; }; // seconds east
    StatusBarFacts facts;
    facts.nextPhase.quarter = 2;
    facts.nextPhase.unixSeconds = Utc(2026, 12, 24, 1, 28) + 30; // 10:28:30 in Tokyo
    facts.placeKnown = true;
    facts.rise = Utc(2026, 12, 17, 14, 59) + 48;                    // 23:59:48
    facts.set = Utc(2026, 12, 17, 20, 0) + 29;                      // 05:00:29 the next day
    const AgeReport report = AgeReportAt(Utc(2026, 12, 17, 5, 43)); // 14:43 in Tokyo
    const PeopleTimes times{tokyo, report.unixSeconds, kJapan};
    // Both round into the next day, so both carry their date.
    const QString ja = Json(FormatWaybar(report, facts, times)).object()["tooltip"].toString();
    EXPECT_TRUE(ja.contains("満月 12/24 10:29（")) << ja.toStdString();
    EXPECT_TRUE(ja.endsWith("\n月の出 12/18 0:00　月の入り 12/18 5:00")) << ja.toStdString();
    {
        const English english;
        const QString en =
            Json(FormatWaybar(report, facts, {tokyo, report.unixSeconds, QLocale("en_US")}))
                .object()["tooltip"]
                .toString();
        EXPECT_TRUE(en.contains("Full moon 12/24 10:29 AM (")) << en.toStdString();
        EXPECT_TRUE(en.endsWith("\nMoonrise 12/18 12:00 AM, moonset 12/18 5:00 AM"))
            << en.toStdString();
        // A rise later today, 19:00:10, goes without its date.
        facts.rise = Utc(2026, 12, 17, 10, 0) + 10;
        const QString gb =
            Json(FormatWaybar(report, facts, {tokyo, report.unixSeconds, QLocale("en_GB")}))
                .object()["tooltip"]
                .toString();
        EXPECT_TRUE(gb.contains("Full moon 24/12 10:29 (")) << gb.toStdString();
        EXPECT_TRUE(gb.endsWith("\nMoonrise 19:00, moonset 18/12 05:00")) << gb.toStdString();
    }
}

TEST(Countdown, LocalDaysThenHoursThenMinutes) {
    const auto tokyo = [](std::int64_t) { return kTokyo * 60; }; // seconds east
    const std::int64_t now = Utc(2026, 12, 17, 5, 43);           // 14:43 in Tokyo
    const struct {
        std::int64_t then;
        const char* ja;
        const char* en;
    } cases[] = {
        {Utc(2026, 12, 24, 1, 28), "7日後", "in 7 days"},
        {Utc(2026, 12, 17, 15, 0), "1日後", "in 1 day"}, // 00:00 the next day
        {Utc(2026, 12, 17, 14, 59), "9時間後", "in 9 hours"},
        {Utc(2026, 12, 17, 6, 43), "1時間後", "in 1 hour"},
        {Utc(2026, 12, 17, 6, 42), "59分後", "in 59 minutes"},
        {now + 1, "1分後", "in 1 minute"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Countdown(now, c.then, tokyo), QString::fromUtf8(c.ja));
        const English english;
        EXPECT_EQ(Countdown(now, c.then, tokyo), QString::fromUtf8(c.en));
    }
}

TEST(Phases, OneTimePerPhaseWhereverTheListStarts) {
    // 200 phases, then each asked for again from one second before its
    // time, from that time and from one second after: the same time and the
    // same next one, so paging by the last time never skips or repeats a
    // phase.
    const auto utc = [](std::int64_t) { return 0; };
    const auto times = [&](const char* from, const char* count) {
        std::vector<std::string> list;
        for (const QJsonValue& v :
             Json(Invoke({"--phases", "--json", "--from", from, "--count", count}, utc).out)
                 .array())
            list.push_back(v.toObject()["time"].toString().toStdString());
        return list;
    };
    const std::vector<std::string> all = times("2025-12-01T00:00:00Z", "200");
    ASSERT_EQ(all.size(), 200u);
    const auto zulu = [](std::int64_t t) {
        const std::time_t tt = static_cast<std::time_t>(t);
        std::tm f{};
        gmtime_r(&tt, &f);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &f);
        return std::string(text);
    };
    int failures = 0;
    for (std::size_t i = 0; i + 2 < all.size() && failures < 10; ++i) {
        const std::int64_t t = ReadStamp(all[i]).t;
        const struct {
            std::string from;
            std::vector<std::string> expected;
        } asks[] = {
            {zulu(t - 1), {all[i], all[i + 1]}},
            {all[i], {all[i + 1], all[i + 2]}},
            {zulu(t), {all[i + 1], all[i + 2]}},
            {zulu(t + 1), {all[i + 1], all[i + 2]}},
        };
        for (const auto& ask : asks) {
            const std::vector<std::string> got = times(ask.from.c_str(), "2");
            if (got != ask.expected) {
                ++failures;
                ADD_FAILURE() << "--from " << ask.from << " gave " << (got.empty() ? "" : got[0])
                              << ", expected " << ask.expected[0];
            }
        }
    }
}

// A zone at a fixed offset in seconds east.
CommandLineResult InvokeAtOffset(std::vector<const char*> args, int offsetSeconds) {
    QStringList list{QStringLiteral("qorva")};
    for (const char* a : args)
        list << QString::fromUtf8(a);
    CommandLineContext context;
    context.now = kFirstQuarter20261217.t;
    context.localOffset = [offsetSeconds](std::int64_t) { return offsetSeconds; };
    return ProcessCommandLine(list, context);
}

TEST(Phases, OffsetsWithoutAnIsoFormAreWrittenInUtc) {
    // Local mean time of old (+00:19:32, -00:44:30) and TZ=UTC+24: times in
    // UTC with Z, the same instants that Tokyo's +09:00 writes.
    const QJsonArray tokyo =
        Json(Invoke({"--phases", "--json", "--from", "2026-12-17T06:00:00Z", "--count", "1"}).out)
            .array();
    ASSERT_EQ(tokyo.size(), 1);
    const std::int64_t full = ReadStamp(tokyo[0].toObject()["time"].toString().toStdString()).t;
    EXPECT_NEAR(static_cast<double>(full), static_cast<double>(kFullMoon20261224.t), 120.0);
    for (const int offset : {19 * 60 + 32, -(44 * 60 + 30), -24 * 3600, 24 * 3600}) {
        SCOPED_TRACE(offset);
        const CommandLineResult r = InvokeAtOffset(
            {"--phases", "--json", "--from", "2026-12-17T06:00:00Z", "--count", "1"}, offset);
        EXPECT_EQ(r.exitCode, 0);
        const std::string time = Json(r.out).array()[0].toObject()["time"].toString().toStdString();
        ASSERT_EQ(time.size(), 20u) << time;
        EXPECT_EQ(time.back(), 'Z') << time;
        EXPECT_EQ(ReadStamp(time.substr(0, 19) + "+00:00").t, full) << time;

        const QJsonObject age =
            Json(InvokeAtOffset({"--age", "--json", "--at", "2026-12-24T01:28:45+09:00"}, offset)
                     .out)
                .object();
        EXPECT_EQ(age["time"].toString(), "2026-12-23T16:28:45Z");
        const QJsonArray phases = Json(InvokeAtOffset({"--phases", "--json", "--from",
                                                       "2026-12-17T06:00:00Z", "--count", "1"},
                                                      offset)
                                           .out)
                                      .array();
        ASSERT_EQ(phases.size(), 1);
        EXPECT_EQ(phases[0].toObject()["time"].toString().toStdString(), time);
    }
}

TEST(Usage, TimesOutsideTheYearsFourDigitsWriteExitTwo) {
    const English english;
    const struct {
        std::vector<const char*> args;
        int offsetSeconds;
        const char* says; // null: succeeds
    } cases[] = {
        // A phase early in December 9999; ten run into the year 10000.
        {{"--phases", "--from", "9999-12-01T00:00Z", "--count", "1"}, 9 * 3600, nullptr},
        {{"--phases", "--from", "9999-12-01T00:00Z", "--count", "10"},
         9 * 3600,
         "--count: 10 phases after \"9999-12-01T00:00Z\" run past the year 9999"},
        // Whatever comes after the last second of 9999 lies in the year 10000.
        {{"--phases", "--from", "9999-12-31T23:59:59Z"},
         0,
         "--from: the phases after \"9999-12-31T23:59:59Z\" fall after the year 9999"},
        {{"--events", "--from", "9999-12-31T23:59:59Z"},
         0,
         "--from: the events after \"9999-12-31T23:59:59Z\" fall after the year 9999"},
        // 23:00 UTC on the last day is the year 10000 in Tokyo, not in UTC.
        {{"--age", "--at", "9999-12-31T23:00:00Z"}, 0, nullptr},
        {{"--age", "--at", "9999-12-31T23:00:00Z"},
         9 * 3600,
         "--at: \"9999-12-31T23:00:00Z\" falls outside the years 0000 to 9999"},
        {{"--age", "--json", "--at", "0000-01-01T00:00:00Z"},
         -5 * 3600,
         "--at: \"0000-01-01T00:00:00Z\" falls outside the years 0000 to 9999"},
    };
    for (const auto& c : cases) {
        const CommandLineResult r = InvokeAtOffset(c.args, c.offsetSeconds);
        SCOPED_TRACE(std::string(c.args[2]) + " " + std::to_string(c.offsetSeconds));
        if (!c.says) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.out.find("10000"), std::string::npos) << r.out;
            continue;
        }
        EXPECT_EQ(r.exitCode, kExitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(Texts, PhaseNamesAreTheMoonsOwnAsSourceTexts) {
    // The table lupdate reads and moon/'s names must not drift apart: a
    // name changed in one place alone loses its translation.
    for (int i = 0; i < 8; ++i) {
        const auto phase = static_cast<MoonPhase>(i);
        EXPECT_EQ(PhaseName(phase).toStdString(), PhaseJapaneseName(phase)) << i;
        const English english;
        EXPECT_EQ(PhaseName(phase).toStdString(), PhaseEnglishName(phase)) << i;
    }
}

// ---- Dates and numbers for people ----

TEST(Dates, PhaseLinesInTheLocalesShortFormats) {
    // 2026-12-24 01:28:10 UTC is 10:28 in Tokyo, this year; 2027-01-07
    // 20:24 UTC is 05:24 on 2027-01-08, next year, so it carries its year.
    std::vector<sky::PrincipalPhase> phases(2);
    phases[0].quarter = 2;
    phases[0].unixSeconds = Utc(2026, 12, 24, 1, 28) + 10;
    phases[1].quarter = 0;
    phases[1].unixSeconds = Utc(2027, 1, 7, 20, 24);
    const auto tokyo = [](std::int64_t) { return kTokyo * 60; };
    const std::int64_t now = Utc(2026, 12, 17, 5, 43);
    const struct {
        QLocale locale;
        bool english;
        const char* lines;
    } cases[] = {
        {kJapan, false, "12/24 10:28 full-moon 満月\n2027/01/08 5:24 new-moon 新月\n"},
        {QLocale::c(), false, "12/24 10:28 full-moon 満月\n2027/01/08 5:24 new-moon 新月\n"},
        {QLocale("de_DE"), true,
         "24.12. 10:28 full-moon Full moon\n08.01.2027 05:24 new-moon New moon\n"},
        {QLocale("en_GB"), true,
         "24/12 10:28 full-moon Full moon\n08/01/2027 05:24 new-moon New moon\n"},
        {QLocale("en_US"), true,
         "12/24 10:28 AM full-moon Full moon\n1/8/2027 5:24 AM new-moon New moon\n"},
    };
    for (const auto& c : cases) {
        const English english(c.english);
        EXPECT_EQ(FormatPhaseLines(phases, {tokyo, now, c.locale}), c.lines)
            << c.locale.name().toStdString();
    }
}

TEST(Dates, SkyLinesKeepTheirOrderAndNumbersFollowTheLocale) {
    // Tokyo at 2026-12-24 12:00: the set (07:57 the next day, by the
    // reference within a minute) comes after the transit and the rise, but
    // the order is fixed whatever comes first.
    const CommandLineResult r =
        Invoke({"--sky", "--at", "2026-12-24T03:00:00Z", "--place", "35.68,139.69"}, nullptr, false,
               QLocale("de_DE"));
    EXPECT_EQ(r.exitCode, 0);
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 6u) << r.out;
    EXPECT_EQ(lines[0], "Place: 35,68° N, 139,69° E");
    EXPECT_EQ(lines[1].rfind("Moonrise: 24.12. ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("Transit: 25.12. ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("Moonset: 25.12. ", 0), 0u) << lines[3];
    // Between 356,000 and 407,000 km, grouped as Germany groups: 3xx.xxx km.
    EXPECT_NE(lines[5].find(" km"), std::string::npos) << lines[5];
    EXPECT_EQ(lines[5].substr(std::string("Distance: ").size() + 3, 1), ".") << lines[5];
}

TEST(Json, NumbersNeverInExponentNotation) {
    // 9:00 on 2027-01-08 in Tokyo, just after the new moon: 0.02 % lit,
    // once printed as 2e-04.
    const std::string age = Invoke({"--age", "--json", "--at", "2027-01-08T09:00:00+09:00"}).out;
    EXPECT_NE(age.find("\"illumination\":0.0002,"), std::string::npos) << age;
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0002, "0.0002"}, {1e-7, "0.0000001"}, {384400.0, "384400"},
        {-0.25, "-0.25"},   {15.03, "15.03"},    {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonText(QJsonObject{{"x", c.value}}), std::string("{\"x\":") + c.text + "}\n");
    // Illumination with four decimals: 0.12346 is 0.1235; 0.00004 is 0.
    AgeReport report = AgeReportAt(kFullMoon20261224.t);
    report.illumination = 0.12346;
    EXPECT_NE(
        FormatAgeJson(report, [](std::int64_t) { return 0; }).find("\"illumination\":0.1235,"),
        std::string::npos);
    report.illumination = 0.00004;
    EXPECT_NE(FormatAgeJson(report, [](std::int64_t) { return 0; }).find("\"illumination\":0,"),
              std::string::npos);
    // Strings as the toolkit escapes them.
    EXPECT_EQ(JsonText(QJsonArray{QStringLiteral("a\"b\\c\n満")}), "[\"a\\\"b\\\\c\\n満\"]\n");
}

// ---- Times outside the years known to the minute ----

TEST(DeltaT, OneNoteWithItsSizeOutside1600To2500) {
    // The standard error of deltaT is 0.8 s times the square of the
    // centuries from 1820: in 1000, 0.8 x 8.2^2 = 54 s, 1 minute; in 5000,
    // 0.8 x 31.8^2 = 809 s, 13 minutes; at the end of 9999, 0.8 x 81.8^2 =
    // 5353 s, 89 minutes.
    const English english;
    const char* const kNote = "times before 1600 and after 2500 are uncertain by at least ";
    const struct {
        std::vector<const char*> args;
        const char* minutes; // null: no note
    } cases[] = {
        {{"--phases", "--from", "1000-01-01T00:00Z", "--count", "100"}, "1 minute:"},
        {{"--events", "--from", "5000-06-01T00:00Z", "--count", "3"}, "13 minutes:"},
        {{"--events", "--json", "--from", "9999-11-01T00:00Z", "--count", "3"}, "89 minutes:"},
        {{"--sky", "--at", "1200-01-01T00:00Z", "--place", "35,139"}, "1 minute:"},
        {{"--phases", "--from", "1599-12-20T00:00Z", "--count", "2"}, "1 minute:"},
        {{"--phases", "--from", "1600-01-01T00:00Z", "--count", "2"}, nullptr},
        {{"--phases", "--from", "2500-12-01T00:00Z", "--count", "1"}, nullptr},
        {{"--phases", "--from", "2500-12-25T00:00Z", "--count", "2"}, "1 minute:"},
        {{"--events", "--from", "2026-01-01T00:00Z"}, nullptr},
        {{"--age", "--at", "1000-01-01T00:00Z"}, nullptr},
    };
    for (const auto& c : cases) {
        const CommandLineResult r = Invoke(c.args, nullptr, false);
        SCOPED_TRACE(std::string(c.args[0]) + " " + c.args[2]);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_FALSE(r.out.empty());
        if (!c.minutes) {
            EXPECT_EQ(r.err, "");
            continue;
        }
        // Once, on one line, whatever the count.
        EXPECT_EQ(r.err.rfind(std::string("qorva: ") + kNote + c.minutes, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// ---- Help, version and usage errors ----

TEST(Help, WrapsAtSpacesAndBetweenChineseOrJapaneseCharacters) {
    // Kana, kanji and Hangul take two columns each, letters one.
    const struct {
        const char* text;
        int width;
        std::vector<const char*> lines;
    } cases[] = {
        {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {"あいうえお", 6, {"あいう", "えお"}},
        // No line starts with a full stop: "い" goes down with it.
        {"あい。うえ", 4, {"あ", "い。", "うえ"}},
        // None ends with an opening bracket.
        {"あ（い）", 6, {"あ", "（い）"}},
        // Letters in Japanese text stay one word.
        {"月の--place指定", 10, {"月の", "--place指", "定"}},
        // Korean breaks at its spaces only.
        {"한국어 문장입니다", 8, {"한국어", "문장입니", "다"}},
        // A word wider than the line is cut; a line feed ends a line.
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        {"a\nb c", 10, {"a", "b c"}},
    };
    for (const auto& c : cases) {
        QStringList expected;
        for (const char* line : c.lines)
            expected << QString::fromUtf8(line);
        EXPECT_EQ(WrapForTerminal(QString::fromUtf8(c.text), c.width), expected) << c.text;
    }
    EXPECT_EQ(TerminalColumns(QStringLiteral("a月한Ａé")), 1 + 2 + 2 + 2 + 1);
}

TEST(Usage, HelpAndVersionPrintAndSucceed) {
    for (const char* h : {"--help", "-h"}) {
        const CommandLineResult r = Invoke({h}, nullptr, false);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        for (const char* word : {"Usage: qorva", "--age", "--at TIME", "--phases", "--from TIME",
                                 "--count N", "--json", "10000", "ISO 8601", "--events",
                                 "--place LAT,LON", "--format waybar", "lunar-eclipse"})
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
        {{"--json"}, "--age, --phases, --events or --sky"},
        {{"--at", "2026-01-01"}, "--age, --phases, --events or --sky"},
        {{"--age", "--phases"}, "cannot be used together"},
        {{"--events", "--phases"}, "cannot be used together"},
        {{"--age", "--from", "2026-01-01"}, "--from and --count go with --phases"},
        {{"--age", "--count", "3"}, "--from and --count go with --phases"},
        {{"--phases", "--at", "2026-01-01"}, "--at goes with --age"},
        {{"--events", "--at", "2026-01-01"}, "--at goes with --age"},
        {{"--events", "--count", "0"}, "--count: \"0\""},
        {{"--events", "--count", "10001"}, "--count: \"10001\""},
        {{"--events", "--from", "2026-13-01"}, "--from: \"2026-13-01\""},
        {{"--events", "--place", "north"}, "--place: \"north\" is not LAT,LON"},
        {{"--events", "--place", "91,0"}, "--place: \"91,0\""},
        {{"--events", "--place", "35,181"}, "--place: \"35,181\""},
        {{"--events", "--place", "1,2", "--place", "3,4"}, "--place is given more than once"},
        {{"--phases", "--place", "35,139"}, "--place goes with --sky, --events"},
        {{"--age", "--place", "35,139"}, "--place goes with --sky, --events"},
        {{"--age", "--format", "xml"}, "--format: \"xml\" is not a known format (waybar)"},
        {{"--age", "--format", "Waybar"}, "--format: \"Waybar\""},
        {{"--age", "--format", ""}, "--format: \"\""},
        {{"--events", "--format", "waybar"}, "--format: \"waybar\" is not a known format (ics)"},
        {{"--phases", "--format", "ics"}, "--format goes with --age (waybar) and --events (ics)"},
        {{"--age", "--format", "ics"}, "--format: \"ics\" is not a known format (waybar)"},
        {{"--events", "--format", "ics", "--json"}, "--format and --json cannot be used together"},
        {{"--events", "--format", "ics", "--count", "0"}, "--count: \"0\""},
        {{"--events", "--format", "ics", "--from", "2026-13-01"}, "--from: \"2026-13-01\""},
        {{"--events", "--format", "ics", "--place", "91,0"}, "--place: \"91,0\""},
        {{"--age", "--format", "waybar", "--json"}, "--format and --json cannot be used together"},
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
        // The toolkit's own options, given where they do not go, are named.
        {{"--age", "-platform", "offscreen"}, "-platform is an option of the toolkit"},
        {{"--phases", "--display", ":0"}, "--display is an option of the toolkit"},
        {{"-display", ":0", "--json"}, "-display is an option of the toolkit"},
        {{"-reverse", "--age"}, "-reverse is an option of the toolkit"},
        {{"-session"}, "-session is missing its value"},
        {{"--phases", "--from", "-display"}, "--from: \"-display\""},
        // Years of five digits or with a sign.
        {{"--phases", "--from", "10000-01-01"},
         "\"10000-01-01\": the year is outside 0000 to 9999"},
        {{"--age", "--at", "-0001-12-31T00:00Z"}, "the year is outside 0000 to 9999"},
    };
    for (const auto& c : cases) {
        const CommandLineResult r = Invoke(c.args, nullptr, false);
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

} // namespace
