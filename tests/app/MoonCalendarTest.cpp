// The month calendar on the offscreen platform, in Tokyo's time zone (set by
// the test's environment): the week's first day by locale, a month with a
// supermoon and one with a lunar eclipse in Japanese and English, the
// pictures, today, the coming events and the keys.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "AppFixture.h"
#include "Pictures.h"
#include "app/MoonCalendar.h"
#include "app/MoonDetailsWindow.h"
#include "app/MoonLayout.h"
#include "clock/MinuteClock.h"
#include "gfx/Canvas.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"

namespace {

// 2026-12-17 14:43 in Tokyo (05:43 UTC).
const Instant kNow = FromTimeAtOffset({2026, 12, 17, 14, 43, 0}, 9 * 3600);
const sky::Place kTokyo{35.68, 139.69};

// The English texts, as the program installs them under an English locale.
class English {
public:
    English() {
        EXPECT_TRUE(
            translator_.load(QStringLiteral("qorva_en"), QStringLiteral(":/qorva/translations")));
        QCoreApplication::installTranslator(&translator_);
    }
    ~English() { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator translator_;
};

// Another built-in translation, installed while it lives.
class Translated {
public:
    explicit Translated(const QString& language) {
        EXPECT_TRUE(translator_.load(QStringLiteral("qorva_") + language,
                                     QStringLiteral(":/qorva/translations")))
            << language.toStdString();
        QCoreApplication::installTranslator(&translator_);
    }
    ~Translated() { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator translator_;
};

// The languages the labels are measured in: Japanese as written, English
// with the widest times (en_US: "10:48 PM"), English with German formats,
// and every other translation built in with its language's formats, so a
// new translation is measured as soon as it is there.
struct Shown {
    QString locale;   // of the formats
    QString language; // of the translation; empty for Japanese
};
std::vector<Shown> EveryLanguage() {
    std::vector<Shown> all{{"ja_JP", ""}, {"en_US", "en"}, {"de_DE", "en"}};
    const QStringList files =
        QDir(QStringLiteral(":/qorva/translations")).entryList({"qorva_*.qm"}, QDir::Files);
    for (const QString& file : files) {
        const QString language = file.mid(6, file.size() - 6 - 3);
        if (language != u"en")
            all.push_back({QLocale(language).name(), language});
    }
    return all;
}

class Calendar : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("ja_JP"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A calendar showing now's month, moved by months.
    std::unique_ptr<MoonCalendar> Make(int months = 0,
                                       GadgetSettings settings = GadgetSettings::Defaults()) {
        auto c = std::make_unique<MoonCalendar>(nullptr);
        c->Refresh(settings, kNow, kTokyo);
        for (int i = 0; i < months; ++i)
            c->NextMonth();
        for (int i = 0; i > months; --i)
            c->PreviousMonth();
        return c;
    }

    static int CellOf(const MoonCalendar& c, int month, int day) {
        const auto& days = c.Grid()->Month().days;
        for (std::size_t i = 0; i < days.size(); ++i)
            if (days[i].month == month && days[i].day == day)
                return static_cast<int>(i);
        ADD_FAILURE() << month << "/" << day << " not shown";
        return 0;
    }
};

// 2026-12-01 is a Tuesday (2026-01-01 was a Thursday; 334 days on is 47
// weeks and 5 days).
TEST_F(Calendar, TheWeekStartsOnTheLocalesFirstDay) {
    const struct {
        const char* locale;
        const char* firstColumn; // Japanese, the program's own language
        int columnOfTheFirst;
    } cases[] = {{"en_US", "日", 2}, {"ja_JP", "日", 2}, {"de_DE", "月", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const auto calendar = Make();
        EXPECT_EQ(calendar->Grid()->WeekdayText(0), QString::fromUtf8(c.firstColumn));
        EXPECT_EQ(CellOf(*calendar, 12, 1), c.columnOfTheFirst);
        const auto& days = calendar->Grid()->Month().days;
        ASSERT_EQ(days.size(), 42u);
        // Every date once, in order, across the months before and after.
        for (std::size_t i = 1; i < days.size(); ++i)
            EXPECT_TRUE(days[i].day == days[i - 1].day + 1 || days[i].day == 1) << i;
        EXPECT_EQ(std::count_if(days.begin(), days.end(), [](auto& d) { return d.inMonth; }), 31);
    }
}

// The full moon of 2026-12-24 01:28:45 UTC at 356,729 km (the reference's
// figures): 10:28:45 in Tokyo, a supermoon. Today, the 17th, is highlighted.
TEST_F(Calendar, AMonthWithASupermoonInJapaneseAndEnglish) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        std::unique_ptr<English> texts;
        if (english)
            texts = std::make_unique<English>();
        const auto c = Make();
        EXPECT_EQ(c->TitleText(), english ? "December 2026" : "2026年12月");
        const int full = CellOf(*c, 12, 24);
        const CalendarDay& day = c->Grid()->Month().days[static_cast<std::size_t>(full)];
        EXPECT_TRUE(day.supermoon);
        EXPECT_FALSE(day.eclipse);
        // To the nearest minute: 10:29 by the reference, give or take one.
        const QString label = c->Grid()->Label(full);
        const QString name = english ? "Full moon 10:" : "満月 10:";
        ASSERT_TRUE(label.startsWith(name)) << label.toStdString();
        EXPECT_NEAR(label.mid(name.size()).toInt(), 29, 1) << label.toStdString();
        EXPECT_TRUE(c->Grid()->Hint(full).contains(english ? "Supermoon" : "スーパームーン"));
        int supermoons = 0, todays = 0;
        for (const CalendarDay& d : c->Grid()->Month().days) {
            supermoons += d.supermoon;
            todays += d.today;
        }
        EXPECT_EQ(supermoons, 1);
        EXPECT_EQ(todays, 1);
        EXPECT_TRUE(c->Grid()->Month().days[static_cast<std::size_t>(CellOf(*c, 12, 17))].today);
        EXPECT_EQ(c->Grid()->WeekdayText(0), english ? "Sun" : "日");
    }
}

// The total eclipse of 2026-03-03, greatest at 11:33:40 UTC by the reference:
// 20:33 in Tokyo, with the full moon in the east, so seen from there.
TEST_F(Calendar, AMonthWithALunarEclipseInJapaneseAndEnglish) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        std::unique_ptr<English> texts;
        if (english)
            texts = std::make_unique<English>();
        const auto c = Make(-9);
        EXPECT_EQ(c->TitleText(), english ? "March 2026" : "2026年3月");
        const int cell = CellOf(*c, 3, 3);
        const CalendarDay& day = c->Grid()->Month().days[static_cast<std::size_t>(cell)];
        EXPECT_TRUE(day.eclipse);
        const QString label = c->Grid()->Label(cell);
        const QString eclipse = english ? "Total lunar eclipse 20:3" : "皆既月食 20:3";
        ASSERT_TRUE(label.contains(eclipse)) << label.toStdString();
        const int minute = label.mid(label.indexOf(eclipse) + eclipse.size(), 1).toInt();
        EXPECT_NEAR(minute, 3, 1) << label.toStdString();
        EXPECT_TRUE(c->Grid()->Hint(cell).contains(english ? "visible" : "見える"));
        int eclipses = 0;
        for (const CalendarDay& d : c->Grid()->Month().days)
            eclipses += d.eclipse && d.inMonth;
        EXPECT_EQ(eclipses, 1);
    }
}

// The total solar eclipse of 2027-08-02, greatest at 10:06:34 UTC by the
// solar table: 19:06 in Tokyo (within its 2 minutes: 19:04 to 19:08), with
// the new moon of 10:05:25 UTC (19:05) the same day. Nothing of it is seen
// from Tokyo (the local table has no row), all of it from Luxor (total).
TEST_F(Calendar, AMonthWithASolarEclipseMarkedExplainedAndNamed) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        std::unique_ptr<English> texts;
        if (english)
            texts = std::make_unique<English>();
        const auto c = Make(8);
        EXPECT_EQ(c->TitleText(), english ? "August 2027" : "2027年8月");
        int solar = 0;
        for (const CalendarDay& d : c->Grid()->Month().days)
            solar += d.solarEclipse;
        EXPECT_EQ(solar, 1);
        const int cell = CellOf(*c, 8, 2);
        EXPECT_TRUE(c->Grid()->Month().days[static_cast<std::size_t>(cell)].solarEclipse);
        EXPECT_EQ(c->Grid()->MarkText(cell), "☀");
        const QString eclipse = english ? "Total solar eclipse 19:0" : "皆既日食 19:0";
        const QString label = c->Grid()->Label(cell);
        ASSERT_TRUE(label.contains(eclipse)) << label.toStdString();
        EXPECT_NEAR(label.mid(label.indexOf(eclipse) + eclipse.size(), 1).toInt(), 6, 2);
        EXPECT_TRUE(c->LegendText().contains(english ? "☀ solar eclipse" : "☀ 日食"))
            << c->LegendText().toStdString();
        ASSERT_TRUE(c->SelectDate(2027, 8, 2));
        const QStringList day = c->DayText().split('\n');
        SCOPED_TRACE(c->DayText().toStdString());
        ASSERT_EQ(day.size(), 3);
        EXPECT_TRUE(day[0].contains(eclipse));
        EXPECT_EQ(day[1], english ? "Not seen from here" : "ここからは見えない");
        EXPECT_EQ(day[2], english
                              ? "Never look at the Sun without proper eclipse glasses or a "
                                "solar filter."
                              : "太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。");
        c->SelectDate(2027, 8, 3);
        EXPECT_FALSE(c->DayText().contains('\n')) << c->DayText().toStdString();
    }
    MoonCalendar luxor(nullptr);
    luxor.Refresh(GadgetSettings::Defaults(), kNow, sky::Place{25.69, 32.64});
    ASSERT_TRUE(luxor.SelectDate(2027, 8, 2));
    EXPECT_TRUE(luxor.DayText().contains("\nここから：皆既食 100%、"))
        << luxor.DayText().toStdString();
}

// The legend's entries stand apart on screen as in its text: two spaces
// between them, which rich text would fold into one ("☀ solar eclipse
// Moons at 9:00 PM" read as one phrase). Japanese parts them with
// ideographic spaces, which stay.
TEST_F(Calendar, TheLegendsEntriesStayApartOnScreen) {
    const struct {
        const char* language; // empty for Japanese
        const char *before, *after;
    } cases[] = {
        {"", "日食", "各日"},
        {"en", "solar eclipse", "Moons at"},
        {"de", "Sonnenfinsternis", "Mond um"},
        {"ru", "солнечное затмение", "Луна в"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.language);
        std::unique_ptr<Translated> texts;
        if (*k.language)
            texts = std::make_unique<Translated>(QString::fromLatin1(k.language));
        const auto c = Make();
        const QLabel* legend = nullptr;
        for (const QLabel* l : c->findChildren<QLabel*>())
            if (l->accessibleName() == c->LegendText())
                legend = l;
        ASSERT_NE(legend, nullptr);
        QTextDocument shown;
        shown.setHtml(legend->text());
        const QString text = shown.toRawText();
        const qsizetype end = text.indexOf(QString::fromUtf8(k.before));
        const qsizetype next = text.indexOf(QString::fromUtf8(k.after));
        ASSERT_GE(end, 0) << text.toStdString();
        ASSERT_GT(next, end) << text.toStdString();
        const qsizetype after = end + QString::fromUtf8(k.before).size();
        const QString gap = text.mid(after, next - after);
        // Two spaces, or one ideographic space.
        EXPECT_TRUE(gap.size() >= 2 || gap == QStringLiteral("\u3000")) << text.toStdString();
        for (QChar ch : gap)
            EXPECT_TRUE(ch.isSpace()) << text.toStdString();
    }
}

// Each day's Moon is that date at 21:00 local time, drawn as the gadget draws
// its picture, on the gadget's colour, mirrored in the southern view.
TEST_F(Calendar, EachDayDrawnAt21InTheGadgetsColoursMirroredInTheSouth) {
    GadgetSettings settings = GadgetSettings::Defaults();
    settings.formColor = 0x123456;
    settings.moonColor = 0x00FFFF;
    settings.moonShadowColor = 0x303030;
    constexpr int r = CalendarGrid::kPictureRadius;
    constexpr int size = CalendarGrid::kPictureSize;
    for (int south : {0, 1}) {
        SCOPED_TRACE(south);
        settings.hemisphere = south;
        const auto c = Make(0, settings);
        for (int dayOfMonth : {1, 17, 24, 31}) {
            SCOPED_TRACE(dayOfMonth);
            const Instant evening = FromTimeAtOffset({2026, 12, dayOfMonth, 21, 0, 0}, 9 * 3600);
            const MoonState state = MoonStateAtInstant(evening);
            const MoonColors colors = ColorsForAge(state.age, state.principalPhase,
                                                   settings.moonColor, settings.moonShadowColor);
            Bitmap expected(size, size);
            Canvas canvas(expected);
            canvas.FillRect(0, 0, size, size, settings.formColor);
            DrawMoon(canvas, AdjustAgeForRadius(state.age, r), r, colors.lit, colors.shadow);
            EXPECT_TRUE(c->Grid()->Picture(CellOf(*c, 12, dayOfMonth)) ==
                        (south ? Mirrored(expected) : expected));
        }
    }
}

// The turn as seen from the place belongs to the Moon of now: a month of
// evenings stays upright, also where the Moon is below the horizon at 21:00.
TEST_F(Calendar, PicturesStayUprightWhenTheGadgetTurnsAsSeen) {
    GadgetSettings settings = GadgetSettings::Defaults();
    settings.moonColor = 0x00FFFF;
    const auto upright = Make(0, settings);
    settings.orientation = 1;
    ASSERT_TRUE(settings.TurnsAsSeen());
    const auto turned = Make(0, settings);
    for (int i = 0; i < CalendarGrid::kCells; ++i)
        EXPECT_TRUE(turned->Grid()->Picture(i) == upright->Grid()->Picture(i)) << i;
}

// From 2026-12-17 14:43: the full moon and supermoon of the 24th (seven
// local days on), the first quarter of 2027-01-25... and the next lunar
// eclipse, the penumbral one of 2027-02-20 23:12 UTC (the reference's),
// 2027-02-21 08:12 in Tokyo, in daylight there: not seen.
std::unique_ptr<ComingEvents> Coming() {
    auto c = std::make_unique<ComingEvents>(nullptr);
    c->Refresh(kNow, kTokyo);
    return c;
}

TEST_F(Calendar, TheComingEventsWithCountdowns) {
    const QStringList lines = Coming()->Lines();
    ASSERT_GE(lines.size(), 7) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("満月、スーパームーン  12/24 10:2") ||
                lines[0].startsWith("満月、スーパームーン  12/24 10:3"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("  7日後")) << lines[0].toStdString();
    const auto has = [&](const char* start, const char* end) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
            return l.startsWith(QString::fromUtf8(start)) && l.endsWith(QString::fromUtf8(end));
        });
    };
    EXPECT_TRUE(has("近地点  12/2", "日後"));
    EXPECT_TRUE(has("遠地点  ", "日後"));
    // In 2027, so with its year, in ja_JP's short format (yyyy/MM/dd, H:mm).
    EXPECT_TRUE(has("半影月食、見えない  2027/02/21 8:1", "66日後"))
        << lines.join('\n').toStdString();
    std::unique_ptr<English> texts = std::make_unique<English>();
    const QStringList english = Coming()->Lines();
    ASSERT_FALSE(english.isEmpty());
    EXPECT_TRUE(english[0].startsWith("Full moon, Supermoon  12/24 10:"))
        << english[0].toStdString();
    EXPECT_TRUE(english[0].endsWith("  in 7 days")) << english[0].toStdString();
}

// Sets TZ for one scope.
class Zone {
public:
    explicit Zone(const char* zone) : saved_(getenv("TZ") ? getenv("TZ") : "") {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~Zone() {
        setenv("TZ", saved_.c_str(), 1);
        tzset();
    }

private:
    std::string saved_;
};

// Each event once, in time order, the dates in the locale's short format with
// the year outside now's. The reference list (the shared sky data, UTC):
// perigee 2026-12-24 08:32, last quarter 12-30 18:59, apogee 2027-01-07
// 08:08, new moon 01-07 20:24, first quarter 01-15 20:34, full moon 01-22
// 12:17 at 357,635 km (a supermoon, and the fourth phase: it was listed
// twice), the annular solar eclipse 02-06 15:59:32 (greatest eclipse, the
// solar table's), the penumbral eclipse 02-20 23:12; after 2027-01-25 the next full
// moon under 360,000 km is 2028-02-10 15:04 at 356,711 km (2028-01-12's is
// 360,257 km), 381 days on (365 to 2028-01-25, then 16).
TEST_F(Calendar, TheComingEventsEachOnceInTimeOrderWithTheYearOutsideThisOne) {
    using sky::EventKind;
    const auto utc = [](int y, int mo, int d, int h, int mi) {
        return FromTimeAtOffset({y, mo, d, h, mi, 0}, 0);
    };
    struct Expected {
        EventKind kind;
        Instant at;
        const char* date; // as ja_JP writes it in that time zone
    };
    const struct {
        const char* what;
        const char* zone;
        Instant now;
        std::optional<sky::Place> place;
        std::vector<Expected> rows;
        const char* eclipseSeen;
    } cases[] = {
        {"Tokyo, 2026-12-24 12:00",
         "Asia/Tokyo",
         utc(2026, 12, 24, 3, 0),
         kTokyo,
         {{EventKind::Perigee, utc(2026, 12, 24, 8, 32), "12/24 17:3"},
          {EventKind::LastQuarter, utc(2026, 12, 30, 18, 59), "12/31 "},
          {EventKind::Apogee, utc(2027, 1, 7, 8, 8), "2027/01/07 17:"},
          {EventKind::NewMoon, utc(2027, 1, 7, 20, 24), "2027/01/08 5:"},
          {EventKind::FirstQuarter, utc(2027, 1, 15, 20, 34), "2027/01/16 5:"},
          {EventKind::FullMoon, utc(2027, 1, 22, 12, 17), "2027/01/22 21:1"},
          // The annular eclipse of 2027-02-06 15:59:32 UTC: 00:59 or so on the 7th.
          {EventKind::SolarEclipse, utc(2027, 2, 6, 15, 59), "2027/02/07 "},
          {EventKind::LunarEclipse, utc(2027, 2, 20, 23, 12), "2027/02/21 8:1"}},
         // 08:12 in Tokyo: the full Moon has set in the west at sunrise.
         "見えない"},
        // In Tromsø (69.65° N, 18.96° E) at local noon the perigee has
        // passed: the next, 2027-01-21 21:47 UTC, comes before the full moon.
        {"Tromsø, 2026-12-24 12:00",
         "Europe/Oslo",
         utc(2026, 12, 24, 11, 0),
         sky::Place{69.65, 18.96},
         {{EventKind::LastQuarter, utc(2026, 12, 30, 18, 59), "12/30 "},
          {EventKind::Apogee, utc(2027, 1, 7, 8, 8), "2027/01/07 9:"},
          {EventKind::NewMoon, utc(2027, 1, 7, 20, 24), "2027/01/07 21:"},
          {EventKind::FirstQuarter, utc(2027, 1, 15, 20, 34), "2027/01/15 21:"},
          {EventKind::Perigee, utc(2027, 1, 21, 21, 47), "2027/01/21 22:4"},
          {EventKind::FullMoon, utc(2027, 1, 22, 12, 17), "2027/01/22 13:1"},
          {EventKind::SolarEclipse, utc(2027, 2, 6, 15, 59), "2027/02/06 1"},
          {EventKind::LunarEclipse, utc(2027, 2, 20, 23, 12), "2027/02/21 0:1"}},
         // 00:12 local, about local midnight: the full Moon opposite the Sun
         // (declination about +11°) stands near its highest, about
         // 90 - 69.65 + 11 = 31° up.
         "見える"},
        {"UTC, 2027-01-25",
         "UTC",
         utc(2027, 1, 25, 0, 0),
         std::nullopt,
         {{EventKind::LastQuarter, utc(2027, 1, 29, 10, 56), "01/29 10:5"},
          {EventKind::Apogee, utc(2027, 2, 3, 13, 31), "02/03 13:3"},
          {EventKind::NewMoon, utc(2027, 2, 6, 15, 56), "02/06 15:5"},
          {EventKind::SolarEclipse, utc(2027, 2, 6, 15, 59), "02/06 1"},
          {EventKind::FirstQuarter, utc(2027, 2, 14, 7, 59), "02/14 7:5"},
          {EventKind::Perigee, utc(2027, 2, 19, 7, 30), "02/19 7:3"},
          {EventKind::LunarEclipse, utc(2027, 2, 20, 23, 13), "02/20 23:1"},
          {EventKind::FullMoon, utc(2027, 2, 20, 23, 24), "02/20 23:2"},
          {EventKind::FullMoon, utc(2028, 2, 10, 15, 4), "2028/02/10 15:0"}},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Zone zone(c.zone);
        ComingEvents coming(nullptr);
        coming.Refresh(c.now, c.place);
        const auto& events = coming.Events();
        const QStringList lines = coming.Lines();
        SCOPED_TRACE(lines.join('\n').toStdString());
        ASSERT_EQ(events.size(), c.rows.size());
        ASSERT_EQ(lines.size(), static_cast<int>(c.rows.size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(events[i].kind, c.rows[i].kind);
            // Within the references' agreement and the searches' tolerance.
            EXPECT_NEAR(double(events[i].unixSeconds), double(c.rows[i].at), 600.0);
            EXPECT_TRUE(
                lines[static_cast<int>(i)].contains("  " + QString::fromUtf8(c.rows[i].date)));
            if (i > 0) {
                EXPECT_LT(events[i - 1].unixSeconds, events[i].unixSeconds);
            }
        }
        // No row twice, whatever it was chosen for.
        for (int i = 0; i < lines.size(); ++i)
            for (int j = i + 1; j < lines.size(); ++j)
                EXPECT_NE(lines[i], lines[j]);
        const auto eclipse = std::find_if(lines.begin(), lines.end(),
                                          [](const QString& l) { return l.contains("月食"); });
        ASSERT_NE(eclipse, lines.end());
        if (c.eclipseSeen) {
            EXPECT_TRUE(eclipse->contains(QString::fromUtf8(c.eclipseSeen)));
        } else {
            EXPECT_FALSE(eclipse->contains("見え"));
        }
    }
    const Zone zone("UTC");
    ComingEvents coming(nullptr);
    coming.Refresh(utc(2027, 1, 25, 0, 0), std::nullopt);
    EXPECT_TRUE(coming.Lines().last().startsWith("満月、スーパームーン  2028/02/10 15:0"));
    EXPECT_TRUE(coming.Lines().last().endsWith("  381日後"));
}

// The next solar eclipse's row names its kind for the Earth and, under it,
// what the place sees (from the solar tables: kind, obscuration within 0.02,
// first and last contact within 90 s, so within 2 minutes once rounded to
// the minute) or that it is not seen, and the safety line.
TEST_F(Calendar, TheNextSolarEclipseWithWhatThePlaceSeesAndTheSafetyLine) {
    const auto utc = [](int y, int mo, int d, int h, int mi, int s = 0) {
        return FromTimeAtOffset({y, mo, d, h, mi, s}, 0);
    };
    const struct {
        const char* what;
        const char* zone;
        Instant now;
        std::optional<sky::Place> place;
        const char* row;    // the row's start: global kind and local date
        const char* seen;   // the local kind; nullptr when not seen
        int percent;        // obscuration
        Instant begin, end; // first and last contact
        int offsetHours;    // of the zone then
        const char* rising; // 日出帯食, 日没帯食 or ""
    } cases[] = {
        // Total for the Earth (greatest 17:45:46 UTC), partial in Berlin,
        // 0.8478 covered, 17:15:22-18:58:46 UTC, the Sun at -2.99° at the
        // end: it sets eclipsed. CEST is UTC+2.
        {"Berlin", "Europe/Berlin", utc(2026, 8, 1, 0, 0), sky::Place{52.52, 13.4},
         "皆既日食  08/12 19:4", "部分食", 85, utc(2026, 8, 12, 17, 15, 22),
         utc(2026, 8, 12, 18, 58, 46), 2, "日没帯食"},
        // Partial (greatest 19:41:48 UTC, 05:41 AEST on the 22nd), 0.5438
        // covered in Sydney, 17:58:23-19:50:43 UTC, the Sun at -22.23° at
        // first contact: it rises eclipsed.
        {"Sydney", "Australia/Sydney", utc(2025, 9, 1, 0, 0), sky::Place{-33.87, 151.21},
         "部分日食  09/22 5:4", "部分食", 54, utc(2025, 9, 21, 17, 58, 23),
         utc(2025, 9, 21, 19, 50, 43), 10, "日出帯食"},
        // Total in Luxor, 08:40:09-11:26:23 UTC, the Sun high throughout;
        // shown in UTC.
        {"Luxor", "UTC", utc(2027, 7, 1, 0, 0), sky::Place{25.69, 32.64}, "皆既日食  08/02 10:",
         "皆既食", 100, utc(2027, 8, 2, 8, 40, 9), utc(2027, 8, 2, 11, 26, 23), 0, ""},
        // 2027-02-06 15:59 UTC is past midnight in Tokyo: nothing seen.
        {"Tokyo", "Asia/Tokyo", kNow, kTokyo, "金環日食  2027/02/07 ", nullptr, 0, 0, 0, 9, ""},
        {"no place", "UTC", kNow, std::nullopt, "金環日食  2027/02/06 1", nullptr, 0, 0, 0, 0, ""},
    };
    const QString safety = "太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Zone zone(c.zone);
        ComingEvents coming(nullptr);
        coming.Refresh(c.now, c.place);
        const QStringList lines = coming.Lines();
        int row = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (coming.Events()[static_cast<std::size_t>(i)].kind == sky::EventKind::SolarEclipse) {
                EXPECT_EQ(row, -1) << "two solar eclipses";
                row = i;
            } else {
                EXPECT_EQ(coming.Note(i), QString()) << i;
            }
        }
        ASSERT_GE(row, 0) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[row].startsWith(QString::fromUtf8(c.row))) << lines[row].toStdString();
        const QStringList note = coming.Note(row).split('\n');
        SCOPED_TRACE(coming.Note(row).toStdString());
        ASSERT_EQ(note.size(), c.place ? 2 : 1);
        EXPECT_EQ(note.last(), safety);
        if (!c.place)
            continue;
        if (!c.seen) {
            EXPECT_EQ(note[0], "ここからは見えない");
            continue;
        }
        // "ここから：部分食 85%、19:15〜20:59、日没帯食"
        const QRegularExpression form(
            "^ここから：(\\S+) (\\d+)%、(\\d+):(\\d\\d)〜(\\d+):(\\d\\d)(、(\\S+))?$");
        const QRegularExpressionMatch m = form.match(note[0]);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1), QString::fromUtf8(c.seen));
        EXPECT_NEAR(m.captured(2).toInt(), c.percent, 2);
        // Minutes of the local day, the contacts' from the table.
        const auto minuteOfDay = [&](Instant t) {
            return (((t + c.offsetHours * 3600) % 86400) + 86400) % 86400 / 60.0;
        };
        EXPECT_NEAR(m.captured(3).toInt() * 60 + m.captured(4).toInt(), minuteOfDay(c.begin), 2);
        EXPECT_NEAR(m.captured(5).toInt() * 60 + m.captured(6).toInt(), minuteOfDay(c.end), 2);
        EXPECT_EQ(m.captured(8), QString::fromUtf8(c.rising));
    }
    // In English, as the user reads it.
    const English english;
    const Zone zone("Europe/Berlin");
    ComingEvents coming(nullptr);
    coming.Refresh(utc(2026, 8, 1, 0, 0), sky::Place{52.52, 13.4});
    QString note;
    for (int i = 0; i < ComingEvents::kRows; ++i)
        note += coming.Note(i);
    EXPECT_TRUE(note.startsWith("From here: partial, 85%")) << note.toStdString();
    EXPECT_TRUE(note.contains(", at sunset\nNever look at the Sun")) << note.toStdString();
}

// The events are searched again only when one has passed, the date turns or
// the place moves; the countdowns follow every minute.
TEST_F(Calendar, TheComingEventsAreSearchedOnlyWhenTheyCanChange) {
    ComingEvents coming(nullptr);
    coming.Refresh(kNow, kTokyo);
    EXPECT_EQ(coming.Searches(), 1);
    // The next event is the full moon of 12-24 10:28 in Tokyo.
    const Instant next = coming.Events().front().unixSeconds;
    coming.Refresh(kNow + 60, kTokyo);
    coming.Refresh(kNow + 3600, kTokyo);
    EXPECT_EQ(coming.Searches(), 1);
    coming.Refresh(kNow + 3600, sky::Place{-33.87, 151.21});
    EXPECT_EQ(coming.Searches(), 2);
    // 2026-12-18 00:00 in Tokyo: a new date.
    const Instant midnight = FromTimeAtOffset({2026, 12, 18, 0, 0, 0}, 9 * 3600);
    coming.Refresh(midnight - 60, sky::Place{-33.87, 151.21});
    EXPECT_EQ(coming.Searches(), 2);
    coming.Refresh(midnight, sky::Place{-33.87, 151.21});
    EXPECT_EQ(coming.Searches(), 3);
    // Six hours before the full moon the countdown is in hours, a minute
    // after it the full moon is gone.
    coming.Refresh(next - 6 * 3600, sky::Place{-33.87, 151.21});
    const int before = coming.Searches();
    EXPECT_TRUE(coming.Lines().front().endsWith("6時間後")) << coming.Lines().front().toStdString();
    coming.Refresh(next + 60, sky::Place{-33.87, 151.21});
    EXPECT_EQ(coming.Searches(), before + 1);
    EXPECT_GT(coming.Events().front().unixSeconds, next + 60);
}

// The rules of the lines under a day's picture, in the calendar's own font,
// at widths measured from the texts themselves: a line that fits stays
// whole, one that does not puts its time on a line of its own while lines
// remain, and otherwise keeps its time whole after a shortened name.
TEST_F(Calendar, CellLinesSplitThenShortenTheNameButNeverTheTime) {
    const CalendarGrid grid(nullptr);
    const QFontMetrics m(grid.LabelFont());
    const CellEvent full{"Full moon", "18:30", {}};
    const CellEvent eclipse{"Penumbral lunar eclipse", "18:43", {}};
    const int fullWidth = m.horizontalAdvance("Full moon 18:30");
    const int eclipseWidth = m.horizontalAdvance("Penumbral lunar eclipse 18:43");
    const int shortWidth = m.horizontalAdvance("Penumbral");
    ASSERT_LT(shortWidth, m.horizontalAdvance("Penumbral lunar eclipse"));
    ASSERT_GT(shortWidth, m.horizontalAdvance("18:43"));
    const struct {
        const char* what;
        std::vector<CellEvent> events;
        int width, maxLines;
        // "…" marks a name cut short there or sooner; the time after it
        // keeps its space.
        std::vector<const char*> expected;
    } cases[] = {
        {"fits", {full}, fullWidth, 2, {"Full moon 18:30"}},
        {"fits in one line of one", {full}, fullWidth, 1, {"Full moon 18:30"}},
        {"split", {full}, fullWidth - 1, 2, {"Full moon", "18:30"}},
        {"shortened on its line", {full}, fullWidth - 1, 1, {"Full moon…18:30"}},
        {"split, the name shortened", {eclipse}, shortWidth, 3, {"Penumbral…", "18:43"}},
        {"both fit",
         {full, eclipse},
         eclipseWidth,
         2,
         {"Full moon 18:30", "Penumbral lunar eclipse 18:43"}},
        {"the first split, the second shortened",
         {full, eclipse},
         fullWidth - 1,
         3,
         {"Full moon", "18:30", "Penumbral lunar eclipse…18:43"}},
        {"both shortened",
         {full, eclipse},
         fullWidth - 1,
         2,
         {"Full moon…18:30", "Penumbral lunar eclipse…18:43"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = CellLines(c.events, m, c.width, c.maxLines);
        ASSERT_EQ(lines.size(), static_cast<int>(c.expected.size()))
            << lines.join('|').toStdString();
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            const QString line = lines[static_cast<int>(k)];
            const QString expected = QString::fromUtf8(c.expected[k]);
            SCOPED_TRACE(line.toStdString());
            EXPECT_LE(m.horizontalAdvance(line), c.width);
            const int cut = expected.indexOf(QStringLiteral("…"));
            if (cut < 0) {
                EXPECT_EQ(line, expected);
                continue;
            }
            // A shortened name: some of its start, the ellipsis, the rest whole.
            const int ellipsis = line.indexOf(QStringLiteral("…"));
            ASSERT_GT(ellipsis, 0);
            EXPECT_TRUE(expected.startsWith(line.left(ellipsis)));
            const QString rest = expected.mid(cut + 1);
            EXPECT_EQ(line.mid(ellipsis + 1), rest.isEmpty() ? QString() : " " + rest);
        }
    }
}

// Every event a cell names, on a day of its own and a full moon with an
// eclipse on one day, in Japanese and English: each line drawn fits the
// cell's width in the calendar's font, the lines fit under the picture, the
// time is whole on a line, and the tooltip has the whole text. Japanese fits
// as it always did, one line an event. Perigee and apogee are only in the
// tooltip.
TEST_F(Calendar, EveryEventsTextFitsItsCellInJapaneseAndEnglish) {
    using sky::EclipseKind;
    using sky::EventKind;
    const struct {
        EventKind kind;
        EclipseKind eclipse;
        bool supermoon;
        const char* japanese;
        const char* english;
    } kinds[] = {
        {EventKind::NewMoon, {}, false, "新月", "New moon"},
        {EventKind::FirstQuarter, {}, false, "上弦の月", "First quarter"},
        {EventKind::FullMoon, {}, false, "満月", "Full moon"},
        {EventKind::FullMoon, {}, true, "満月", "Full moon"},
        {EventKind::LastQuarter, {}, false, "下弦の月", "Last quarter"},
        {EventKind::LunarEclipse, EclipseKind::Penumbral, false, "半影月食",
         "Penumbral lunar eclipse"},
        {EventKind::LunarEclipse, EclipseKind::Partial, false, "部分月食", "Partial lunar eclipse"},
        {EventKind::LunarEclipse, EclipseKind::Total, false, "皆既月食", "Total lunar eclipse"},
        {EventKind::Perigee, {}, false, "近地点", "Perigee"},
        {EventKind::Apogee, {}, false, "遠地点", "Apogee"},
    };
    constexpr int kKinds = static_cast<int>(std::size(kinds));
    // Day k+1 of 2020-12 holds kinds[k] at 18:3k Tokyo time, the last day the
    // full moon at 18:30 and the total eclipse at 18:48.
    const auto at = [](int day, int minute) {
        return FromTimeAtOffset({2020, 12, day, 18, minute, 0}, 9 * 3600);
    };
    const auto event = [&](int k, int day, int minute) {
        sky::MoonEvent e;
        e.kind = kinds[k].kind;
        e.eclipse.kind = kinds[k].eclipse;
        e.supermoon = kinds[k].supermoon;
        e.unixSeconds = at(day, minute);
        return e;
    };
    CalendarMonth month{2020, 12, {}};
    for (int i = 0; i < 42; ++i) {
        CalendarDay d;
        d.year = 2020;
        d.month = 12;
        d.day = i + 1;
        d.inMonth = true;
        d.evening = at(i + 1, 0);
        if (i < kKinds)
            d.events = {event(i, i + 1, 30 + i)};
        month.days.push_back(d);
    }
    const int both = kKinds;
    month.days[both].events = {event(2, both + 1, 30), event(7, both + 1, 48)};

    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        std::unique_ptr<English> texts;
        if (english)
            texts = std::make_unique<English>();
        CalendarGrid grid(nullptr);
        grid.Show(month, 7, GadgetSettings::Defaults());
        const QFontMetrics m(grid.LabelFont());
        // Two lines under the picture are what a name over its time needs.
        ASSERT_GE(grid.LabelRect(0).height(), m.lineSpacing() + m.height());
        const auto name = [&](int k) {
            return QString::fromUtf8(english ? kinds[k].english : kinds[k].japanese);
        };
        const auto check = [&](int cell, std::vector<std::pair<int, int>> shown,
                               std::vector<std::pair<int, int>> hinted) {
            SCOPED_TRACE(cell);
            const QStringList lines = grid.DrawnLines(cell);
            const QRect r = grid.LabelRect(cell);
            SCOPED_TRACE(lines.join('|').toStdString());
            EXPECT_EQ(lines.isEmpty(), shown.empty());
            for (const QString& line : lines)
                EXPECT_LE(m.horizontalAdvance(line), r.width());
            EXPECT_LE((lines.size() - 1) * m.lineSpacing() + m.height(), r.height());
            QStringList whole;
            for (auto [k, minute] : shown) {
                const QString time = QStringLiteral("18:%1").arg(minute);
                whole << name(k) + ' ' + time;
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
                    return l == time || l.endsWith(' ' + time);
                })) << time.toStdString();
            }
            for (auto [k, minute] : hinted)
                EXPECT_TRUE(
                    grid.Hint(cell).contains(name(k) + QStringLiteral(" 18:%1").arg(minute)))
                    << grid.Hint(cell).toStdString();
            if (!english) {
                EXPECT_EQ(lines, whole);
            }
        };
        for (int k = 0; k < kKinds; ++k) {
            const bool shown =
                kinds[k].kind != EventKind::Perigee && kinds[k].kind != EventKind::Apogee;
            check(k, shown ? std::vector{std::pair{k, 30 + k}} : std::vector<std::pair<int, int>>{},
                  {{k, 30 + k}});
        }
        check(both, {{2, 30}, {7, 48}}, {{2, 30}, {7, 48}});
    }
}

// Each label drawn in a day's cell, measured against the cell at the default
// font, in every language (EveryLanguage): no line wider than the cell, none below
// it, no name cut short. The months hold every kind of eclipse, each beside
// its full moon in one cell (2026-03-03 total, 2026-08-28 partial, 2027-02-21
// penumbral in Tokyo) and a total solar eclipse (2027-08-02), and a made-up
// month holds every kind of event at 22:48, an eclipse and a full moon
// together, each kind of solar eclipse beside its new moon. The marks sit in their own
// cell beside the day's number, clear of the picture, and the eclipse's is
// big enough to read.
TEST_F(Calendar, NoLabelIsCutAndTheMarksSitInTheirOwnCells) {
    using sky::EclipseKind;
    using sky::EventKind;
    CalendarMonth madeUp{2020, 12, {}};
    const auto event = [](EventKind kind, EclipseKind eclipse, bool supermoon, int day,
                          sky::SolarEclipseKind solar = {}) {
        sky::MoonEvent e;
        e.kind = kind;
        e.eclipse.kind = eclipse;
        e.solarEclipse.kind = solar;
        e.supermoon = supermoon;
        e.visible = true;
        e.unixSeconds = FromTimeAtOffset({2020, 12, day, 22, 48, 0}, 9 * 3600);
        return e;
    };
    std::vector<std::vector<sky::MoonEvent>> days = {
        {event(EventKind::NewMoon, {}, false, 1)},
        {event(EventKind::FirstQuarter, {}, false, 2)},
        {event(EventKind::LastQuarter, {}, false, 3)},
        {event(EventKind::FullMoon, {}, true, 4)},
        {event(EventKind::LunarEclipse, EclipseKind::Penumbral, false, 5)},
        {event(EventKind::LunarEclipse, EclipseKind::Partial, false, 6),
         event(EventKind::FullMoon, {}, true, 6)},
        {event(EventKind::FullMoon, {}, true, 7),
         event(EventKind::LunarEclipse, EclipseKind::Penumbral, false, 7)},
        {event(EventKind::LunarEclipse, EclipseKind::Total, false, 8),
         event(EventKind::FullMoon, {}, false, 8), event(EventKind::Perigee, {}, false, 8)},
    };
    days.push_back({event(EventKind::SolarEclipse, {}, false, 9, sky::SolarEclipseKind::Partial)});
    for (const auto solar : {sky::SolarEclipseKind::Partial, sky::SolarEclipseKind::Annular,
                             sky::SolarEclipseKind::Total, sky::SolarEclipseKind::Hybrid}) {
        const int day = static_cast<int>(days.size()) + 1;
        days.push_back({event(EventKind::NewMoon, {}, false, day),
                        event(EventKind::SolarEclipse, {}, false, day, solar),
                        event(EventKind::Apogee, {}, false, day)});
    }
    for (int i = 0; i < 42; ++i) {
        CalendarDay d;
        d.year = 2020;
        d.month = 12;
        d.day = i % 31 + 1;
        d.inMonth = true;
        if (i < static_cast<int>(days.size())) {
            d.events = days[static_cast<std::size_t>(i)];
            for (const auto& e : d.events) {
                d.supermoon = d.supermoon || (e.kind == EventKind::FullMoon && e.supermoon);
                d.eclipse = d.eclipse || e.kind == EventKind::LunarEclipse;
                d.solarEclipse = d.solarEclipse || e.kind == EventKind::SolarEclipse;
            }
        }
        madeUp.days.push_back(d);
    }
    const QString ellipsis = QStringLiteral("…");
    for (const Shown& shown : EveryLanguage()) {
        SCOPED_TRACE((shown.locale + u' ' + shown.language).toStdString());
        QLocale::setDefault(QLocale(shown.locale));
        std::unique_ptr<Translated> texts;
        if (!shown.language.isEmpty())
            texts = std::make_unique<Translated>(shown.language);
        std::vector<std::unique_ptr<MoonCalendar>> calendars;
        calendars.push_back(Make(-9)); // 2026-03
        calendars.push_back(Make(-4)); // 2026-08
        calendars.push_back(Make(2));  // 2027-02
        calendars.push_back(Make(8));  // 2027-08
        CalendarGrid grid(nullptr);
        grid.Show(madeUp, 7, GadgetSettings::Defaults());
        std::vector<const CalendarGrid*> grids{&grid};
        for (const auto& c : calendars)
            grids.push_back(c->Grid());
        int eclipses = 0, twoEvents = 0, solarEclipses = 0;
        for (const CalendarGrid* g : grids) {
            SCOPED_TRACE(g->Month().month);
            const QFontMetrics m(g->LabelFont());
            for (int i = 0; i < CalendarGrid::kCells; ++i) {
                SCOPED_TRACE(i);
                const QStringList lines = g->DrawnLines(i);
                SCOPED_TRACE(lines.join('|').toStdString());
                const QRect r = g->LabelRect(i);
                ASSERT_TRUE(g->CellRect(i).contains(r));
                for (const QString& line : lines) {
                    EXPECT_LE(m.horizontalAdvance(line), r.width());
                    EXPECT_FALSE(line.contains(ellipsis));
                }
                if (!lines.isEmpty()) {
                    EXPECT_LE((lines.size() - 1) * m.lineSpacing() + m.height(), r.height());
                }
                const CalendarDay& d = g->Month().days[static_cast<std::size_t>(i)];
                twoEvents += lines.size() > 1 && (d.eclipse || d.solarEclipse);
                // The day's number and its marks left of the picture.
                const QRect date = g->DateRect(i);
                EXPECT_TRUE(g->CellRect(i).contains(date));
                EXPECT_FALSE(date.intersects(g->PictureRect(i)));
                EXPECT_TRUE(g->CellRect(i).contains(g->PictureRect(i)));
                EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(QString::number(d.day)),
                          date.width());
                if (!d.supermoon && !d.eclipse && !d.solarEclipse) {
                    EXPECT_TRUE(g->MarkText(i).isEmpty());
                    continue;
                }
                EXPECT_EQ(g->MarkText(i).contains("★"), d.supermoon);
                EXPECT_EQ(g->MarkText(i).contains("◐"), d.eclipse);
                EXPECT_EQ(g->MarkText(i).contains("☀"), d.solarEclipse);
                solarEclipses += d.solarEclipse;
                EXPECT_TRUE(date.contains(g->MarkRect(i)))
                    << g->MarkRect(i).x() << "+" << g->MarkRect(i).width();
                eclipses += d.eclipse;
            }
        }
        EXPECT_GE(eclipses, 3 + 4);
        // Five made up; 2026-08-12, 2027-02-06 and 2027-08-02.
        EXPECT_EQ(solarEclipses, 5 + 3);
        EXPECT_GT(twoEvents, 0);
        // The eclipses' marks at least 8 pixels across: readable, not a
        // ring of a few pixels.
        for (const char* mark : {"◐", "☀"}) {
            const QRect glyph = QFontMetrics(grid.MarkFont()).tightBoundingRect(mark);
            EXPECT_GE(glyph.width(), 8) << mark;
            EXPECT_GE(glyph.height(), 8) << mark;
        }
        // The weekdays' names fit their columns.
        for (int c = 0; c < 7; ++c)
            EXPECT_LE(QFontMetrics(grid.font()).horizontalAdvance(grid.WeekdayText(c)),
                      CalendarGrid::kCellWidth - 2);
    }
}

// On a Japanese desktop the windows' font is a Japanese Gothic, whose half
// disc is a speck of 3 by 5 pixels at the calendar's size; the marks must
// still be at least 8 pixels across there, in the cells and in the legend,
// which draws them in the cells' face.
TEST_F(Calendar, TheMarksStayReadableBesideAJapaneseGothic) {
    CalendarGrid grid(nullptr);
    QFont gothic = grid.font();
    gothic.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")});
    grid.setFont(gothic);
    ASSERT_EQ(QFontInfo(grid.font()).family(), QStringLiteral("IPAGothic"));
    for (const char* mark : {"★", "◐", "☀"}) {
        const QRect glyph = QFontMetrics(grid.MarkFont()).tightBoundingRect(mark);
        EXPECT_GE(glyph.width(), 8) << mark << " " << glyph.width() << "x" << glyph.height();
        EXPECT_GE(glyph.height(), 8) << mark << " " << glyph.width() << "x" << glyph.height();
    }
}

// The cells' times, the tooltips' dates and the coming events' dates in the
// locale's short formats: the full moon of 2026-12-24 01:28:45 UTC is 10:29
// in Tokyo (the reference's time; 10:28 or 10:29 by ours).
TEST_F(Calendar, DatesAndTimesInTheLocalesShortFormats) {
    const struct {
        const char* locale;
        const char *hintDate, *time1, *time2, *comingDate;
    } cases[] = {
        {"de_DE", "24.12. ", "10:28", "10:29", "24.12. 10:2"},
        {"en_GB", "24/12 ", "10:28", "10:29", "24/12 10:2"},
        {"en_US", "12/24 ", "10:28 AM", "10:29 AM", "12/24 10:2"},
        {"ja_JP", "12/24 ", "10:28", "10:29", "12/24 10:2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const auto calendar = Make();
        const int full = CellOf(*calendar, 12, 24);
        const QString label = calendar->Grid()->Label(full);
        EXPECT_TRUE(label == QString("満月 ") + c.time1 || label == QString("満月 ") + c.time2)
            << label.toStdString();
        EXPECT_TRUE(calendar->Grid()->Hint(full).startsWith(c.hintDate))
            << calendar->Grid()->Hint(full).toStdString();
        const QStringList coming = Coming()->Lines();
        ASSERT_FALSE(coming.isEmpty());
        EXPECT_TRUE(coming[0].contains(QString("  ") + c.comingDate)) << coming[0].toStdString();
    }
}

// A calendar in a window of its own, with the keyboard.
class ShownCalendar : public Calendar {
protected:
    void SetUp() override {
        Calendar::SetUp();
        Open();
    }
    // Shown in the language installed now, the calendar has the keyboard.
    void Open() {
        calendar = Make();
        calendar->show();
        QApplication::setActiveWindow(calendar.get());
        calendar->activateWindow();
        calendar->Grid()->setFocus();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(calendar->Grid(), static_cast<Qt::Key>(key), modifiers);
    }
    std::string Selected() const {
        const MoonCalendar::Date d = calendar->SelectedDate();
        return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
    }
    std::unique_ptr<MoonCalendar> calendar;
};

// From today, 2026-12-17 (a Thursday), the keys move the selected day and,
// past the month's ends, the month; the day's line follows.
TEST_F(ShownCalendar, KeysSelectADay) {
    EXPECT_EQ(Selected(), "2026-12-17");
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* selected;
        const char* title;
    } steps[] = {
        {Qt::Key_Right, {}, "2026-12-18", "2026年12月"},
        {Qt::Key_Left, {}, "2026-12-17", "2026年12月"},
        {Qt::Key_Down, {}, "2026-12-24", "2026年12月"},
        {Qt::Key_Down, {}, "2026-12-31", "2026年12月"},
        {Qt::Key_Right, {}, "2027-1-1", "2027年1月"},
        {Qt::Key_Up, {}, "2026-12-25", "2026年12月"},
        {Qt::Key_Home, {}, "2026-12-1", "2026年12月"},
        {Qt::Key_End, {}, "2026-12-31", "2026年12月"},
        // February has no 31st: the month's last day.
        {Qt::Key_PageDown, {}, "2027-1-31", "2027年1月"},
        {Qt::Key_PageDown, {}, "2027-2-28", "2027年2月"},
        {Qt::Key_PageUp, {}, "2027-1-28", "2027年1月"},
        {Qt::Key_Return, {}, "2027-1-28", "2027年1月"},
        {Qt::Key_Home, Qt::ControlModifier, "2026-12-17", "2026年12月"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.selected);
        Key(s.key, s.modifiers);
        EXPECT_EQ(Selected(), s.selected);
        EXPECT_EQ(calendar->TitleText(), QString::fromUtf8(s.title));
        const int cell = calendar->Grid()->Selected();
        ASSERT_GE(cell, 0);
        const CalendarDay& d = calendar->Grid()->Month().days[static_cast<std::size_t>(cell)];
        EXPECT_EQ(std::to_string(d.year) + "-" + std::to_string(d.month) + "-" +
                      std::to_string(d.day),
                  s.selected);
        EXPECT_TRUE(calendar->DayText().startsWith(calendar->Grid()->CellName(cell)));
    }
    // A click selects the day under it.
    const int cell = CellOf(*calendar, 12, 24);
    QTest::mouseClick(calendar->Grid(), Qt::LeftButton, {},
                      calendar->Grid()->CellRect(cell).center());
    EXPECT_EQ(Selected(), "2026-12-24");
    EXPECT_TRUE(calendar->DayText().contains("満月 10:2")) << calendar->DayText().toStdString();
    EXPECT_TRUE(calendar->DayText().contains("スーパームーン"));
}

// The selected day's moonrise and moonset in Tokyo: the reference's rise
// 2011-01-07 23:52:03 UTC and set 2011-01-08 11:31:57 UTC are 08:52 and
// 20:32 on the 8th in Tokyo (ja_JP's H:mm; ours within a minute).
TEST_F(ShownCalendar, TheSelectedDaysLineHoldsMoonriseAndMoonset) {
    ASSERT_TRUE(calendar->SelectDate(2011, 1, 8));
    EXPECT_EQ(calendar->TitleText(), "2011年1月");
    const QString line = calendar->DayText();
    SCOPED_TRACE(line.toStdString());
    EXPECT_TRUE(line.startsWith("1月8日 土曜日"));
    EXPECT_TRUE(line.contains("月の出 8:52") || line.contains("月の出 8:51") ||
                line.contains("月の出 8:53"));
    EXPECT_TRUE(line.contains("月の入り 20:32") || line.contains("月の入り 20:31") ||
                line.contains("月の入り 20:33"));
    // The legend says what the marks and the discs are.
    EXPECT_TRUE(calendar->LegendText().contains("★ スーパームーン"));
    EXPECT_TRUE(calendar->LegendText().contains("◐ 月食"));
    EXPECT_TRUE(calendar->LegendText().contains("21:00"));
}

// The set follows the rise after a comma, mid-sentence, so where the
// language capitalises only a sentence's start it is written lower-case.
// Tokyo, 2002-05-18 (JST): searched from 12:11 the first set is 00:04 on
// the 19th, and the one before is a day's turn (24 h 50 min, never under
// 24 h) earlier, on the 17th: no set that day, a rise in the morning.
// 2011-01-08: the set at 20:32 (the reference's 11:31:57 UTC).
TEST_F(ShownCalendar, TheMoonsetAfterTheMoonriseIsWrittenMidSentence) {
    const struct {
        const char* locale;
        const char* language;
        const char* noSet;
        const char* set;
    } cases[] = {
        {"de_DE", "de", ", kein Monduntergang", ", Monduntergang 20:3"},
        {"fr_FR", "fr", ", pas de coucher de la Lune", ", coucher de la Lune 20:3"},
        {"es_ES", "es", ", la Luna no se pone", ", puesta de la Luna 20:3"},
        {"it_IT", "it", ", la Luna non tramonta", ", tramonto della Luna 20:3"},
        {"pt_BR", "pt_BR", ", sem ocaso da Lua", ", ocaso da Lua 20:3"},
        {"ru_RU", "ru", ", нет захода Луны", ", заход Луны 20:3"},
        {"en_GB", "en", ", no moonset", ", moonset 20:3"},
        {"ja_JP", "ja", "、月の入りなし", "、月の入り 20:3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        std::unique_ptr<Translated> texts;
        if (QString::fromLatin1(c.language) != QStringLiteral("ja"))
            texts = std::make_unique<Translated>(QString::fromLatin1(c.language));
        Open();
        ASSERT_TRUE(calendar->SelectDate(2002, 5, 18));
        EXPECT_TRUE(calendar->DayText().contains(QString::fromUtf8(c.noSet)))
            << calendar->DayText().toStdString();
        ASSERT_TRUE(calendar->SelectDate(2011, 1, 8));
        EXPECT_TRUE(calendar->DayText().contains(QString::fromUtf8(c.set)))
            << calendar->DayText().toStdString();
    }
    QLocale::setDefault(QLocale(QStringLiteral("ja_JP")));
}

// Beside a day number a Russian month takes the genitive (a dictionary's
// "8 января", "24 декабря"; the standalone "январь" only heads the month),
// and the weekday is the dictionary's "суббота": 2011-01-01 was a Saturday,
// so the 8th is. English texts on Russian formats keep their own month.
TEST_F(ShownCalendar, ARussianDateTakesTheGenitiveBesideTheDay) {
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    {
        Translated russian(QStringLiteral("ru"));
        Open();
        ASSERT_TRUE(calendar->SelectDate(2011, 1, 8));
        EXPECT_EQ(calendar->TitleText(), "Январь 2011");
        EXPECT_TRUE(calendar->DayText().startsWith("суббота, 8 января"))
            << calendar->DayText().toStdString();
        ASSERT_TRUE(calendar->SelectDate(2026, 12, 24));
        EXPECT_TRUE(calendar->DayText().startsWith("четверг, 24 декабря"))
            << calendar->DayText().toStdString();
    }
    English english;
    Open();
    ASSERT_TRUE(calendar->SelectDate(2011, 1, 8));
    EXPECT_TRUE(calendar->DayText().startsWith("Saturday 8 January"))
        << calendar->DayText().toStdString();
}

// To assistive technology the calendar is a table of six weeks of seven
// named days, the selected one focused and moving with the arrow keys; the
// month buttons are named; Tab reaches the calendar.
TEST_F(ShownCalendar, TheCalendarIsATableOfNamedDays) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        std::unique_ptr<English> texts;
        if (english)
            texts = std::make_unique<English>();
        Open();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(calendar->Grid());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->role(), QAccessible::Table);
        EXPECT_EQ(table->text(QAccessible::Name), english ? "December 2026" : "2026年12月");
        ASSERT_GE(table->childCount(), 28);
        QAccessibleTableInterface* cells = table->tableInterface();
        ASSERT_NE(cells, nullptr);
        EXPECT_EQ(cells->rowCount(), 6);
        EXPECT_EQ(cells->columnCount(), 7);
        EXPECT_EQ(cells->columnDescription(0), english ? "Sunday" : "日曜日");
        int named = 0;
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* day = table->child(i);
            ASSERT_NE(day, nullptr);
            EXPECT_EQ(day->role(), QAccessible::Cell);
            named += !day->text(QAccessible::Name).isEmpty();
            EXPECT_EQ(day->parent(), table);
            EXPECT_EQ(table->indexOfChild(day), i);
        }
        EXPECT_EQ(named, table->childCount());
        // 2026-12-24, a Thursday (the 17th is), in the fifth column of the
        // fourth week (the 1st is a Tuesday, the third column).
        QAccessibleInterface* full = cells->cellAt(3, 4);
        ASSERT_NE(full, nullptr);
        const QString name = full->text(QAccessible::Name);
        EXPECT_TRUE(name.startsWith(english ? "Thursday 24 December: Full moon 10:2"
                                            : "12月24日 木曜日: 満月 10:2"))
            << name.toStdString();
        EXPECT_TRUE(name.contains(english ? ", Supermoon" : "、スーパームーン"))
            << name.toStdString();
        // Today selected and focused; the arrow keys move the focus.
        QAccessibleInterface* today = cells->cellAt(2, 4);
        EXPECT_TRUE(today->state().selected);
        EXPECT_TRUE(today->state().focused);
        EXPECT_EQ(table->focusChild(), today);
        Key(Qt::Key_Down);
        EXPECT_FALSE(today->state().focused);
        EXPECT_TRUE(full->state().focused);
        EXPECT_EQ(table->focusChild(), full);
        EXPECT_EQ(cells->selectedCells(), QList<QAccessibleInterface*>{full});
        // The buttons by what they do.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(
                      const_cast<QPushButton*>(calendar->PreviousButton()))
                      ->text(QAccessible::Name),
                  english ? "Previous month" : "前の月");
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(const_cast<QPushButton*>(calendar->NextButton()))
                ->text(QAccessible::Name),
            english ? "Next month" : "次の月");
    }
    // Tab from the first button reaches the calendar.
    const_cast<QPushButton*>(calendar->PreviousButton())->setFocus();
    bool reached = false;
    for (int i = 0; i < 4 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = calendar->Grid()->hasFocus();
    }
    EXPECT_TRUE(reached);
}

// At the change of day the shown month follows today, unless the user paged
// away; the month is built again only when the date, the month, the settings
// or the place change.
TEST_F(Calendar, TheMonthFollowsTheDateUnlessPagedAway) {
    const Instant lastMinute = FromTimeAtOffset({2026, 12, 31, 23, 59, 0}, 9 * 3600);
    const Instant newYear = lastMinute + 60;
    MoonCalendar c(nullptr);
    c.Refresh(GadgetSettings::Defaults(), lastMinute, kTokyo);
    EXPECT_EQ(c.TitleText(), "2026年12月");
    const int builds = c.Builds();
    c.Refresh(GadgetSettings::Defaults(), lastMinute + 30, kTokyo);
    EXPECT_EQ(c.Builds(), builds);
    c.Refresh(GadgetSettings::Defaults(), newYear, kTokyo);
    EXPECT_EQ(c.Builds(), builds + 1);
    EXPECT_EQ(c.TitleText(), "2027年1月");
    EXPECT_EQ(c.SelectedDate(), (MoonCalendar::Date{2027, 1, 1}));
    EXPECT_TRUE(c.Grid()->Month().days[static_cast<std::size_t>(CellOf(c, 1, 1))].today);
    c.Refresh(GadgetSettings::Defaults(), newYear + 60, kTokyo);
    EXPECT_EQ(c.Builds(), builds + 1);
    GadgetSettings south = GadgetSettings::Defaults();
    south.hemisphere = 1;
    c.Refresh(south, newYear + 120, kTokyo);
    EXPECT_EQ(c.Builds(), builds + 2);
    c.Refresh(south, newYear + 180, sky::Place{-33.87, 151.21});
    EXPECT_EQ(c.Builds(), builds + 3);

    // Paged away to March: the next day keeps March, today's mark moves.
    c.NextMonth();
    c.NextMonth();
    EXPECT_EQ(c.TitleText(), "2027年3月");
    c.Refresh(south, newYear + 86400, sky::Place{-33.87, 151.21});
    EXPECT_EQ(c.TitleText(), "2027年3月");
    c.ThisMonth();
    EXPECT_EQ(c.TitleText(), "2027年1月");
    EXPECT_TRUE(c.Grid()->Month().days[static_cast<std::size_t>(CellOf(c, 1, 2))].today);
}

// The calendar pages within the years 0000 to 9999, as the command line
// reads them, and writes every year with four digits.
TEST_F(Calendar, PagesOnlyWithinTheYears0000To9999) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        std::unique_ptr<English> texts;
        if (english)
            texts = std::make_unique<English>();
        MoonCalendar c(nullptr);
        c.Refresh(GadgetSettings::Defaults(), kNow, kTokyo);
        ASSERT_TRUE(c.SelectDate(95, 12, 24));
        EXPECT_EQ(c.TitleText(), english ? "December 0095" : "0095年12月");
        ASSERT_TRUE(c.SelectDate(9999, 12, 31));
        EXPECT_EQ(c.TitleText(), english ? "December 9999" : "9999年12月");
        EXPECT_FALSE(c.NextMonth());
        EXPECT_FALSE(c.NextButton()->isEnabled());
        EXPECT_TRUE(c.PreviousButton()->isEnabled());
        QTest::keyClick(c.Grid(), Qt::Key_Right);
        QTest::keyClick(c.Grid(), Qt::Key_PageDown);
        EXPECT_EQ(c.TitleText(), english ? "December 9999" : "9999年12月");
        EXPECT_EQ(c.SelectedDate(), (MoonCalendar::Date{9999, 12, 31}));
        ASSERT_TRUE(c.SelectDate(0, 1, 1));
        EXPECT_EQ(c.TitleText(), english ? "January 0000" : "0000年1月");
        EXPECT_FALSE(c.PreviousMonth());
        EXPECT_FALSE(c.PreviousButton()->isEnabled());
        QTest::keyClick(c.Grid(), Qt::Key_Left);
        QTest::keyClick(c.Grid(), Qt::Key_Up);
        EXPECT_EQ(c.TitleText(), english ? "January 0000" : "0000年1月");
        EXPECT_FALSE(c.SelectDate(-1, 12, 31));
        EXPECT_FALSE(c.SelectDate(10000, 1, 1));
        EXPECT_EQ(c.TitleText(), english ? "January 0000" : "0000年1月");
    }
}

class DetailsKeys : public AppFixture {};

TEST_F(DetailsKeys, PageUpPageDownAndHomeMoveBetweenMonths) {
    SetClock(2026, 12, 17, 14, 43, 0);
    Start();
    window->Actions().details->trigger();
    MoonDetailsWindow* d = window->Details();
    ASSERT_NE(d, nullptr);
    const MoonCalendar* c = d->Calendar();
    EXPECT_EQ(c->TitleText(), "2026年12月");
    QTest::keyClick(d, Qt::Key_PageDown);
    EXPECT_EQ(c->TitleText(), "2027年1月");
    QTest::keyClick(d, Qt::Key_PageUp);
    QTest::keyClick(d, Qt::Key_PageUp);
    EXPECT_EQ(c->TitleText(), "2026年11月");
    // The minute's refresh keeps the month being looked at.
    window->Clock().OnTimer();
    EXPECT_EQ(c->TitleText(), "2026年11月");
    QTest::keyClick(d, Qt::Key_Home);
    EXPECT_EQ(c->TitleText(), "2026年12月");
    for (int i = 0; i < 13; ++i)
        QTest::keyClick(d, Qt::Key_PageUp);
    EXPECT_EQ(c->TitleText(), "2025年11月");
}

// Not a test but a camera: QORVA_SHOT=details.png (and QORVA_SHOT_MONTHS=
// month.png) saves the window as the offscreen platform draws it. Reported
// as skipped without it, so it never passes for a test that ran.
TEST(Shot, Details) {
    if (!getenv("QORVA_SHOT"))
        GTEST_SKIP() << "QORVA_SHOT names no file";
    QLocale::setDefault(QLocale(QStringLiteral("ja_JP")));
    MoonDetailsWindow w(nullptr);
    w.Refresh(GadgetSettings::Defaults(),
              MinuteMoonAt(kNow, ObserverPlace{kTokyo, PlaceSource::TimeZone}, true));
    w.adjustSize();
    ASSERT_TRUE(w.grab().save(getenv("QORVA_SHOT"))) << getenv("QORVA_SHOT");
    if (getenv("QORVA_SHOT_MONTHS")) {
        // QORVA_SHOT_LOCALE=en_US: in English, with that locale's formats.
        std::unique_ptr<English> texts;
        if (const char* locale = getenv("QORVA_SHOT_LOCALE")) {
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            texts = std::make_unique<English>();
        }
        MoonCalendar c(nullptr);
        c.Refresh(GadgetSettings::Defaults(), kNow, kTokyo);
        c.SelectDate(2026, 3, 3);
        c.Grid()->setFocus();
        c.adjustSize();
        EXPECT_TRUE(c.grab().save(getenv("QORVA_SHOT_MONTHS"))) << getenv("QORVA_SHOT_MONTHS");
    }
}

} // namespace
