// The details window's sky section for a place, in Tokyo's time zone (set
// for this test): the days' events against the reference data, the polar
// days, and no place at all.

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTranslator>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>

#include "app/ObserverPlace.h"
#include "app/SkySection.h"
#include "settings/GadgetSettings.h"

namespace {

Instant Utc(int y, int mo, int d, int h, int mi) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    return timegm(&tm);
}

GadgetSettings At(double latitude, double longitude) {
    GadgetSettings s = GadgetSettings::Defaults();
    s.latitude = latitude;
    s.longitude = longitude;
    return s;
}

// The section as the window refreshes it: with the minute's Moon made for
// the settings' place (else the time zone's).
void Show(SkySection& section, const GadgetSettings& settings, Instant now) {
    section.Refresh(settings,
                    MinuteMoonAt(now, ChooseObserverPlace(settings, &SystemTimeZonePlace), true));
}

const QRegularExpression kDistance(QStringLiteral("^\\d{3},\\d{3} km$"));

// Tokyo, 2011-01-08 (local): the reference has the rise at 23:52:03 UTC the
// day before, the transit at 05:38:34 and the set at 11:31:57 UTC, that is
// 8:52, 14:39 and 20:32 in Tokyo.
TEST(SkySection, TheDaysEventsInLocalTime) {
    SkySection section(nullptr);
    Show(section, At(35.68, 139.69), Utc(2011, 1, 7, 15, 30)); // 00:30 in Tokyo
    EXPECT_EQ(section.PlaceText(), QString::fromUtf8("北緯35.68° 東経139.69°"));
    EXPECT_EQ(section.TodayText(), QString::fromUtf8("月の出 8:52  南中 14:39  月の入り 20:32"));
    // A lunar day is about 50 minutes longer: tomorrow's rise near 9:40.
    EXPECT_TRUE(section.TomorrowText().startsWith(QString::fromUtf8("月の出 9:")))
        << section.TomorrowText().toStdString();
    EXPECT_EQ(section.NowText(), QString::fromUtf8("地平線の下"));
    EXPECT_TRUE(kDistance.match(section.DistanceText()).hasMatch())
        << section.DistanceText().toStdString();

    // At the transit it is up in the south, high in a January sky.
    Show(section, At(35.68, 139.69), Utc(2011, 1, 8, 5, 38));
    const QRegularExpression up(QString::fromUtf8("^出ている、高度(\\d+)° 南$"));
    const auto m = up.match(section.NowText());
    ASSERT_TRUE(m.hasMatch()) << section.NowText().toStdString();
    EXPECT_GT(m.captured(1).toInt(), 20);
}

// Longyearbyen (78.2 N) around the polar night's full and new moons (see
// the sky tests for why it stays up, then below, all day).
TEST(SkySection, ThePolarDaysSayTheMoonStaysUpOrBelow) {
    SkySection section(nullptr);
    Show(section, At(78.22, 15.65), Utc(2026, 12, 23, 16, 0)); // 12-24 01:00 in Tokyo
    EXPECT_TRUE(section.TodayText().startsWith(QString::fromUtf8("一日中出ている")))
        << section.TodayText().toStdString();
    EXPECT_FALSE(section.TodayText().contains(QString::fromUtf8("月の出")));
    EXPECT_TRUE(section.NowText().startsWith(QString::fromUtf8("出ている")));
    EXPECT_EQ(section.PlaceText(), QString::fromUtf8("北緯78.22° 東経15.65°"));

    Show(section, At(78.22, 15.65), Utc(2027, 1, 6, 16, 0)); // 01-07 01:00 in Tokyo
    EXPECT_TRUE(section.TodayText().startsWith(QString::fromUtf8("一日中地平線の下")))
        << section.TodayText().toStdString();
    EXPECT_EQ(section.NowText(), QString::fromUtf8("地平線の下"));
}

// Without a place in the settings the time zone's is used and marked; in a
// zone without one (UTC) the section is one line that says how to set a
// place, with no empty rows.
TEST(SkySection, TheTimeZonesPlaceOrNone) {
    SkySection section(nullptr);
    Show(section, GadgetSettings::Defaults(), Utc(2026, 12, 17, 12, 0));
    EXPECT_EQ(section.PlaceText(),
              QString::fromUtf8("北緯35.65° 東経139.74°（タイムゾーンからの推定）"));
    EXPECT_FALSE(section.TodayText().isEmpty());

    // A place out of range in the file is not the user's place.
    Show(section, At(91.0, 10.0), Utc(2026, 12, 17, 12, 0));
    EXPECT_TRUE(section.PlaceText().endsWith(QString::fromUtf8("（タイムゾーンからの推定）")));

    const std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
    setenv("TZ", "UTC", 1);
    tzset();
    Show(section, GadgetSettings::Defaults(), Utc(2026, 12, 17, 12, 0));
    setenv("TZ", saved.c_str(), 1);
    tzset();
    // The name kept on one line by word joiners, which a screen reader skips.
    EXPECT_TRUE(
        section.NoPlaceText().remove(QChar(0x2060)).contains(QString::fromUtf8("「場所...」")))
        << section.NoPlaceText().toStdString();
    EXPECT_FALSE(section.RowsShown());
    EXPECT_TRUE(section.TodayText().isEmpty());
    EXPECT_TRUE(section.NowText().isEmpty());

    // A place again: the rows come back and the line goes.
    Show(section, At(35.68, 139.69), Utc(2026, 12, 17, 12, 0));
    EXPECT_TRUE(section.RowsShown());
    EXPECT_TRUE(section.NoPlaceText().isEmpty());
}

// Times and numbers in the locale's formats: Tokyo's 2011-01-08 (rise 8:52,
// transit 14:39, set 20:32, as above) read in the United States, Germany
// and Japan.
TEST(SkySection, TimesAndNumbersInTheLocalesFormats) {
    struct Case {
        const char* locale;
        const char* today;
        const char* place;
        const char* distance; // a pattern
    } cases[] = {
        {"en_US", "月の出 8:52 AM  南中 2:39 PM  月の入り 8:32 PM", "北緯35.68° 東経139.69°",
         "^\\d{3},\\d{3} km$"},
        {"de_DE", "月の出 08:52  南中 14:39  月の入り 20:32", "北緯35,68° 東経139,69°",
         "^\\d{3}\\.\\d{3} km$"},
        {"ja_JP", "月の出 8:52  南中 14:39  月の入り 20:32", "北緯35.68° 東経139.69°",
         "^\\d{3},\\d{3} km$"},
    };
    const QLocale saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        SkySection section(nullptr);
        Show(section, At(35.68, 139.69), Utc(2011, 1, 7, 15, 30));
        QLocale::setDefault(saved);
        EXPECT_EQ(section.TodayText().toStdString(), c.today);
        EXPECT_EQ(section.PlaceText().toStdString(), c.place);
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.distance))
                        .match(section.DistanceText())
                        .hasMatch())
            << section.DistanceText().toStdString();
    }
}

// A screen reader hears each value with its caption, and what the picture
// shows: the phase, the lit part and whether it is turned as seen from the
// place or mirrored for the south.
TEST(SkySection, ValuesAndThePictureNamedForAScreenReader) {
    SkySection section(nullptr);
    GadgetSettings s = At(35.68, 139.69);
    // 2026-12-24 12:00 in Tokyo: 1.5 hours after the full moon of 10:28.
    Show(section, s, Utc(2026, 12, 24, 3, 0));
    for (const QLabel* l : section.findChildren<QLabel*>()) {
        if (l->text() == section.TodayText()) {
            EXPECT_EQ(l->accessibleName(), QString::fromUtf8("今日: ") + section.TodayText());
        }
    }
    EXPECT_EQ(section.PictureLabel()->accessibleName(),
              QString::fromUtf8("月の絵: 満月、輝面比100%"));
    s.orientation = 1;
    Show(section, s, Utc(2026, 12, 24, 3, 0));
    EXPECT_EQ(section.PictureLabel()->accessibleName(),
              QString::fromUtf8("月の絵: 満月、輝面比100%、この場所から見た向き"));
    s.orientation = 0;
    s.hemisphere = 1;
    Show(section, s, Utc(2026, 12, 24, 3, 0));
    EXPECT_EQ(section.PictureLabel()->accessibleName(),
              QString::fromUtf8("月の絵: 満月、輝面比100%、南半球から見た向き"));
}

// Today's and tomorrow's events are searched once a local day and place:
// the minutes in between show the same lines, the turn of the date moves
// tomorrow's line up to today, and a new place searches again.
TEST(SkySection, TheDaysEventsAreSearchedOnceADayAndPlace) {
    SkySection section(nullptr);
    const GadgetSettings tokyo = At(35.68, 139.69);
    Show(section, tokyo, Utc(2011, 1, 7, 15, 30)); // 2011-01-08 00:30 in Tokyo
    EXPECT_EQ(section.DaySearches(), 1);
    const QString today = section.TodayText();
    const QString tomorrow = section.TomorrowText();
    Show(section, tokyo, Utc(2011, 1, 7, 15, 31));
    Show(section, tokyo, Utc(2011, 1, 8, 14, 59)); // 23:59 in Tokyo
    EXPECT_EQ(section.DaySearches(), 1);
    EXPECT_EQ(section.TodayText(), today);
    Show(section, tokyo, Utc(2011, 1, 8, 15, 0)); // 2011-01-09 00:00 in Tokyo
    EXPECT_EQ(section.DaySearches(), 2);
    EXPECT_EQ(section.TodayText(), tomorrow);
    Show(section, At(78.22, 15.65), Utc(2011, 1, 8, 15, 1));
    EXPECT_EQ(section.DaySearches(), 3);
    EXPECT_NE(section.TodayText(), tomorrow);
}

// Without a place, the line says where to set one, quoting the menu's item.
// Japanese, Chinese and Korean may break a line between any two characters,
// a French quote after its inner space: the quoted name must offer no break
// anywhere from its opening quote to its closing one.
TEST(SkySection, TheQuotedMenuItemIsNeverSplitAcrossLines) {
    const struct {
        const char* language; // empty: the Japanese of the sources
        const char* quoted;
    } cases[] = {
        {"", "「場所...」"},     {"en", "“Place...”"}, {"de", "„Ort...“"},
        {"fr", "« Lieu... »"},   {"es", "«Lugar...»"}, {"it", "«Luogo...»"},
        {"pt_BR", "“Local...”"}, {"ru", "«Место...»"}, {"zh_CN", "“位置...”"},
        {"ko", "“위치...”"},
    };
    const std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
    setenv("TZ", "UTC", 1);
    tzset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoted);
        QTranslator translator;
        if (*c.language) {
            ASSERT_TRUE(translator.load(QStringLiteral("qorva_") + QString::fromLatin1(c.language),
                                        QStringLiteral(":/qorva/translations")));
            QCoreApplication::installTranslator(&translator);
        }
        SkySection section(nullptr);
        Show(section, GadgetSettings::Defaults(), Utc(2026, 12, 17, 12, 0));
        QCoreApplication::removeTranslator(&translator);
        const QString text = section.NoPlaceText();
        const QString quoted = QString::fromUtf8(c.quoted);
        // The quote's ends in the shown text; between them, only the name
        // and what keeps it together.
        const qsizetype open = text.indexOf(quoted.front());
        ASSERT_GE(open, 0) << text.toStdString();
        const qsizetype close = text.indexOf(quoted.back(), open + 1);
        ASSERT_GT(close, open) << text.toStdString();
        QString name = text.mid(open, close - open + 1);
        name.remove(QChar(0x2060)).replace(QChar(0x00A0), QLatin1Char(' '));
        EXPECT_EQ(name, quoted) << text.toStdString();
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        for (qsizetype at = open + 1; at <= close; ++at) {
            lines.setPosition(at);
            EXPECT_FALSE(lines.isAtBoundary())
                << "a break before character " << at << " of " << text.toStdString();
        }
    }
    setenv("TZ", saved.c_str(), 1);
    tzset();
}

} // namespace
