// The place dialog: the numbers it reads in the user's locale, what OK
// writes, the list of cities and its filter, the time zone's button and its
// reasons, and the keys that end it.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <optional>

#include "EnglishTexts.h"
#include "Modal.h"
#include "settings/GadgetSettings.h"
#include "ui/PlaceDialog.h"

namespace {

struct Applied {
    std::optional<GadgetSettings> settings;
    PlaceDialog::ApplyHandler Handler() {
        return [this](const GadgetSettings& s) { settings = s; };
    }
};

// Sets the default locale for one test and puts the old one back.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) : saved_(QLocale()) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

// Two lines of the zone table as tzdata writes them: Tokyo +353916+1394441
// is 35 + 39/60 + 16/3600 = 35.654444 N, 139 + 44/60 + 41/3600 = 139.744722
// E; Sydney -3352+15113 is 33.866667 S, 151.216667 E.
constexpr double kTokyoLat = 35 + 39 / 60.0 + 16 / 3600.0;
constexpr double kTokyoLon = 139 + 44 / 60.0 + 41 / 3600.0;
std::vector<ListedPlace> TwoCities() {
    return {{QStringLiteral("Australia/Sydney"), -(33 + 52 / 60.0), 151 + 13 / 60.0},
            {QStringLiteral("Asia/Tokyo"), kTokyoLat, kTokyoLon}};
}

TimeZoneAnswer Tokyo() {
    return {QStringLiteral("Asia/Tokyo"),
            ListedPlace{QStringLiteral("Asia/Tokyo"), kTokyoLat, kTokyoLon}};
}

// Typed numbers in the locale's own form; anything else refused with the
// reason beside the field, and nothing written.
TEST(PlaceDialog, NumbersInTheUsersLocale) {
    const struct {
        const char* locale;
        const char* lat;
        const char* lon;
        std::optional<double> latitude, longitude; // both unset and no error: accepted unset
        bool accepted;
        const char* error; // part of the reason beside the wrong field
    } cases[] = {
        {"en_US", "35.68", "139.69", 35.68, 139.69, true, nullptr},
        {"en_US", " -33.87 ", "+151.21", -33.87, 151.21, true, nullptr},
        {"en_US", "90", "-180", 90.0, -180.0, true, nullptr},
        {"en_US", "", "", std::nullopt, std::nullopt, true, nullptr},
        // A comma is no decimal sign here, and no thousands either.
        {"en_US", "35,139", "139", {}, {}, false, "「.」"},
        {"en_US", "35", "1,390", {}, {}, false, "「.」"},
        {"de_DE", "35,139", "139,5", 35.139, 139.5, true, nullptr},
        {"de_DE", "-33,87", "151", -33.87, 151.0, true, nullptr},
        // A full stop groups thousands under de_DE: refused, not 35139.
        {"de_DE", "35.139", "139", {}, {}, false, "「,」"},
        {"ja_JP", "35.68", "139.69", 35.68, 139.69, true, nullptr},
        {"C", "35,68", "139", {}, {}, false, "「.」"},
        {"en_US", "90.01", "0", {}, {}, false, "緯度は -90〜90"},
        {"en_US", "-91", "0", {}, {}, false, "緯度は -90〜90"},
        {"en_US", "0", "180.5", {}, {}, false, "経度は -180〜180"},
        {"en_US", "abc", "0", {}, {}, false, "数として読めません"},
        {"en_US", "nan", "0", {}, {}, false, "数として読めません"},
        {"en_US", "0", "inf", {}, {}, false, "数として読めません"},
        {"en_US", "1e1", "0", {}, {}, false, "数として読めません"},
        {"en_US", "35.6.8", "0", {}, {}, false, "数として読めません"},
        {"en_US", "３５", "0", {}, {}, false, "数として読めません"},
        {"en_US", "35.68", "", {}, {}, false, "経度も"},
        {"en_US", "", "139", {}, {}, false, "緯度も"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.lat + " / " + c.lon);
        LocaleScope locale(c.locale);
        Applied applied;
        PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), applied.Handler(), TwoCities(),
                           Tokyo());
        dialog.latitudeEdit->setText(QString::fromUtf8(c.lat));
        dialog.longitudeEdit->setText(QString::fromUtf8(c.lon));
        dialog.okButton->click();
        EXPECT_EQ(applied.settings.has_value(), c.accepted);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(applied.settings->latitude, c.latitude);
            EXPECT_EQ(applied.settings->longitude, c.longitude);
        } else {
            const QString shown = dialog.latitudeNote->text() + u'|' + dialog.longitudeNote->text();
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.error))) << shown.toStdString();
        }
    }
}

// Beside each field, how the number reads: north or south, east or west.
TEST(PlaceDialog, NorthSouthEastWestMadePlain) {
    LocaleScope locale("de_DE");
    PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr, TwoCities(), Tokyo());
    const struct {
        const char* lat;
        const char* lon;
        const char* latNote;
        const char* lonNote;
    } cases[] = {
        {"35,5", "139,25", "北緯 35,5°", "東経 139,25°"},
        {"-33,87", "-70", "南緯 33,87°", "西経 70°"},
        {"0", "0", "北緯 0°", "東経 0°"},
    };
    for (const auto& c : cases) {
        QTest::keyClick(dialog.latitudeEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.latitudeEdit, QString::fromUtf8(c.lat));
        QTest::keyClick(dialog.longitudeEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.longitudeEdit, QString::fromUtf8(c.lon));
        EXPECT_EQ(dialog.latitudeNote->text(), QString::fromUtf8(c.latNote));
        EXPECT_EQ(dialog.longitudeNote->text(), QString::fromUtf8(c.lonNote));
        // What a screen reader hears about the field.
        EXPECT_EQ(dialog.latitudeEdit->accessibleDescription(), QString::fromUtf8(c.latNote));
    }
}

// A stored place shows in the locale's form and passes through OK
// unchanged, to the last bit, when its fields are not touched.
TEST(PlaceDialog, AStoredPlaceIsKeptExactly) {
    LocaleScope locale("de_DE");
    GadgetSettings s = GadgetSettings::Defaults();
    s.latitude = kTokyoLat; // 35.654444444444444...
    s.longitude = -0.1;
    Applied applied;
    PlaceDialog dialog(nullptr, s, applied.Handler(), TwoCities(), Tokyo());
    EXPECT_TRUE(dialog.latitudeEdit->text().startsWith(QStringLiteral("35,6544")));
    EXPECT_EQ(dialog.longitudeEdit->text(), QStringLiteral("-0,1"));
    dialog.okButton->click();
    ASSERT_TRUE(applied.settings);
    EXPECT_EQ(applied.settings->latitude, kTokyoLat);
    EXPECT_EQ(applied.settings->longitude, -0.1);
    // Every other field as it came.
    GadgetSettings expected = s;
    EXPECT_EQ(applied.settings->moonHeight, expected.moonHeight);
    EXPECT_EQ(applied.settings->formColor, expected.formColor);
}

// The list: sorted by city, filtered as typed, and a pick fills both fields
// to two decimals (about a kilometre).
TEST(PlaceDialog, PickingAListedPlace) {
    LocaleScope locale("en_US");
    Applied applied;
    PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), applied.Handler(), TwoCities(),
                       Tokyo());
    ASSERT_EQ(dialog.placeList->count(), 2);
    EXPECT_EQ(dialog.placeList->item(0)->text(), QString::fromUtf8("Sydney — Australia"));
    EXPECT_EQ(dialog.placeList->item(1)->text(), QString::fromUtf8("Tokyo — Asia"));
    EXPECT_FALSE(dialog.listNote->isVisibleTo(&dialog));

    QTest::keyClicks(dialog.filterEdit, QStringLiteral("syd"));
    EXPECT_FALSE(dialog.placeList->item(0)->isHidden());
    EXPECT_TRUE(dialog.placeList->item(1)->isHidden());
    // Tabbing into the list makes a row current but picks nothing.
    dialog.placeList->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(dialog.latitudeEdit->text().isEmpty());

    dialog.placeList->item(0)->setSelected(true);
    // -33.866667 and 151.216667 to two decimals.
    EXPECT_EQ(dialog.latitudeEdit->text(), QStringLiteral("-33.87"));
    EXPECT_EQ(dialog.longitudeEdit->text(), QStringLiteral("151.22"));
    EXPECT_EQ(dialog.latitudeNote->text(), QString::fromUtf8("南緯 33.87°"));
    dialog.okButton->click();
    ASSERT_TRUE(applied.settings);
    EXPECT_EQ(applied.settings->latitude, -33.87);
    EXPECT_EQ(applied.settings->longitude, 151.22);

    // Spaces stand for the table's underscores in the filter too.
    PlaceDialog other(nullptr, GadgetSettings::Defaults(), nullptr,
                      {{QStringLiteral("America/New_York"), 40.7, -74.0}}, Tokyo());
    EXPECT_EQ(other.placeList->item(0)->text(), QString::fromUtf8("New York — America"));
    other.filterEdit->setText(QStringLiteral("new_y"));
    EXPECT_FALSE(other.placeList->item(0)->isHidden());
}

std::vector<ListedPlace> Zones(std::initializer_list<const char*> ids) {
    std::vector<ListedPlace> places;
    for (const char* id : ids)
        places.push_back({QString::fromLatin1(id), 0.0, 0.0});
    return places;
}

QStringList Shown(const PlaceDialog& dialog) {
    QStringList rows;
    for (int i = 0; i < dialog.placeList->count(); ++i)
        if (!dialog.placeList->item(i)->isHidden())
            rows << dialog.placeList->item(i)->text();
    return rows;
}

// Rows read as places: the city as written, then the region that makes it
// one zone; the filter finds a city or a zone, with or without underscores.
TEST(PlaceDialog, RowsNameTheCityAndItsRegion) {
    LocaleScope locale("en_US");
    const struct {
        const char* zone;
        const char* shown;
    } names[] = {
        {"Africa/Abidjan", "Abidjan — Africa"},
        {"America/Argentina/Buenos_Aires", "Buenos Aires — America/Argentina"},
        {"America/Argentina/Cordoba", "Cordoba — America/Argentina"},
        {"America/North_Dakota/New_Salem", "New Salem — America/North Dakota"},
        {"America/Port-au-Prince", "Port-au-Prince — America"},
        {"Antarctica/DumontDUrville", "DumontDUrville — Antarctica"},
        {"UTC", "UTC"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.zone);
        PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr, Zones({n.zone}), Tokyo());
        ASSERT_EQ(dialog.placeList->count(), 1);
        EXPECT_EQ(dialog.placeList->item(0)->text(), QString::fromUtf8(n.shown));
    }

    PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr,
                       Zones({"America/Argentina/Buenos_Aires", "America/Argentina/Cordoba",
                              "America/Buenos_Aires", "Asia/Tokyo"}),
                       Tokyo());
    // One city in two zones goes by region: "America" before its longer
    // "America/Argentina".
    const struct {
        const char* typed;
        QStringList shown;
    } filters[] = {
        {"buenos", {"Buenos Aires — America", "Buenos Aires — America/Argentina"}},
        {"Buenos_Aires", {"Buenos Aires — America", "Buenos Aires — America/Argentina"}},
        {"BUENOS AIRES — AMERICA/", {"Buenos Aires — America/Argentina"}},
        {"argentina", {"Buenos Aires — America/Argentina", "Cordoba — America/Argentina"}},
        {"america/argentina/buenos_aires", {"Buenos Aires — America/Argentina"}},
        {"  tokyo ", {"Tokyo — Asia"}},
        {"asia/tok", {"Tokyo — Asia"}},
        {"Paris", {}},
    };
    for (const auto& f : filters) {
        SCOPED_TRACE(f.typed);
        dialog.filterEdit->setText(QString::fromUtf8(f.typed));
        EXPECT_EQ(Shown(dialog), f.shown);
    }
    dialog.filterEdit->clear();
    EXPECT_EQ(Shown(dialog).size(), 4);
}

// Sorted by city in the language's order, not by zone: "Asia/Tokyo" comes
// after "Australia/Sydney", New York before Tokyo whatever its region. Word
// by word: "Fort Nelson" before "Fortaleza", "Port Moresby" before "Port of
// Spain" (case aside, m before o), a space before a hyphen before a letter.
TEST(PlaceDialog, SortedByCityInTheLocalesOrder) {
    const std::vector<ListedPlace> zones =
        Zones({"Asia/Tokyo", "Australia/Sydney", "America/Sao_Paulo", "America/St_Johns",
               "America/Santiago", "Pacific/Port_Moresby", "America/Port_of_Spain",
               "America/Port-au-Prince", "America/Porto_Velho", "America/Fortaleza",
               "America/Fort_Nelson", "America/New_York", "America/North_Dakota/New_Salem",
               "America/Argentina/Buenos_Aires", "Africa/Abidjan"});
    const QStringList expected = {
        "Abidjan — Africa",
        "Buenos Aires — America/Argentina",
        "Fort Nelson — America",
        "Fortaleza — America",
        "New Salem — America/North Dakota",
        "New York — America",
        "Port Moresby — Pacific",
        "Port of Spain — America",
        "Port-au-Prince — America",
        "Porto Velho — America",
        "Santiago — America",
        "Sao Paulo — America",
        "St Johns — America",
        "Sydney — Australia",
        "Tokyo — Asia",
    };
    for (const char* name : {"ja_JP", "de_DE", "en_US"}) {
        SCOPED_TRACE(name);
        LocaleScope locale(name);
        PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr, zones, Tokyo());
        EXPECT_EQ(Shown(dialog), expected);
    }
}

// The time zone's city in English, as the list writes it.
TEST(PlaceDialog, TheTimeZonesCityInEnglish) {
    LocaleScope locale("en_US");
    English english;
    ASSERT_TRUE(english.Loaded()) << "qorva_en.qm not found in QORVA_QM_DIR";
    PlaceDialog dialog(
        nullptr, GadgetSettings::Defaults(), nullptr, TwoCities(),
        {QStringLiteral("America/Argentina/Buenos_Aires"),
         ListedPlace{QStringLiteral("America/Argentina/Buenos_Aires"), -34.6, -58.45}});
    EXPECT_EQ(dialog.timeZoneNote->text(),
              QStringLiteral("Buenos Aires (approximately), from the time zone "
                             "America/Argentina/Buenos_Aires"));
    EXPECT_EQ(dialog.placeList->item(0)->text(), QString::fromUtf8("Sydney — Australia"));
}

// The time zone's button fills in its city to two decimals; without one it
// is greyed and the reason stands beside it in words.
TEST(PlaceDialog, TheTimeZonesPlaceOrWhyNot) {
    LocaleScope locale("en_US");
    PlaceDialog tokyo(nullptr, GadgetSettings::Defaults(), nullptr, TwoCities(), Tokyo());
    ASSERT_TRUE(tokyo.timeZoneButton->isEnabled());
    EXPECT_TRUE(tokyo.timeZoneNote->text().contains(QStringLiteral("Asia/Tokyo")));
    EXPECT_EQ(tokyo.timeZoneNote->text(),
              QString::fromUtf8("Tokyo（概略）、タイムゾーン Asia/Tokyo から"));
    tokyo.timeZoneButton->click();
    // 35.654444 and 139.744722 to two decimals.
    EXPECT_EQ(tokyo.latitudeEdit->text(), QStringLiteral("35.65"));
    EXPECT_EQ(tokyo.longitudeEdit->text(), QStringLiteral("139.74"));

    const struct {
        TimeZoneAnswer zone;
        std::vector<ListedPlace> table;
        const char* reason;
    } cases[] = {
        {{QStringLiteral("UTC"), std::nullopt}, TwoCities(), "タイムゾーン UTC には都市がない"},
        {{QStringLiteral("JST-9"), std::nullopt}, TwoCities(), "タイムゾーン JST-9 には都市がない"},
        {{QString(), std::nullopt}, TwoCities(), "タイムゾーンが決まっていない"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr, c.table, c.zone);
        EXPECT_FALSE(dialog.timeZoneButton->isEnabled());
        EXPECT_TRUE(dialog.timeZoneNote->text().contains(QString::fromUtf8(c.reason)))
            << dialog.timeZoneNote->text().toStdString();
        EXPECT_EQ(dialog.timeZoneButton->accessibleDescription(), dialog.timeZoneNote->text());
    }

    // An unreadable table: an empty list that says why, naming the file.
    PlaceDialog empty(nullptr, GadgetSettings::Defaults(), nullptr, {}, Tokyo(),
                      QStringLiteral("/nowhere/zone1970.tab"));
    EXPECT_EQ(empty.placeList->count(), 0);
    EXPECT_TRUE(empty.listNote->isVisibleTo(&empty));
    EXPECT_TRUE(empty.listNote->text().contains(QStringLiteral("/nowhere/zone1970.tab")));
}

// Enter accepts from a field, Escape cancels; a bad value keeps the dialog
// open on Enter, with the reason beside the field and the focus in it.
TEST(PlaceDialog, EnterAndEscape) {
    LocaleScope locale("en_US");
    {
        Applied applied;
        PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), applied.Handler(), TwoCities(),
                           Tokyo());
        WhenModal([&](QWidget*) {
            dialog.latitudeEdit->setFocus();
            QTest::keyClicks(dialog.latitudeEdit, QStringLiteral("10.5"));
            QTest::keyClicks(dialog.longitudeEdit, QStringLiteral("-20.25"));
            QTest::keyClick(dialog.longitudeEdit, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        ASSERT_TRUE(applied.settings);
        EXPECT_EQ(applied.settings->latitude, 10.5);
        EXPECT_EQ(applied.settings->longitude, -20.25);
    }
    {
        Applied applied;
        PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), applied.Handler(), TwoCities(),
                           Tokyo());
        bool stayedOpen = false;
        QString reason;
        WhenModal([&](QWidget*) {
            QTest::keyClicks(dialog.latitudeEdit, QStringLiteral("95"));
            QTest::keyClicks(dialog.longitudeEdit, QStringLiteral("0"));
            QTest::keyClick(dialog.longitudeEdit, Qt::Key_Return);
            // The default button clicks a moment after the key.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return !dialog.latitudeNote->text().isEmpty() && dialog.latitudeEdit->hasFocus();
            }));
            stayedOpen = dialog.isVisible();
            reason = dialog.latitudeNote->text();
            QTest::keyClick(dialog.latitudeEdit, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(reason.contains(QString::fromUtf8("緯度は -90〜90"))) << reason.toStdString();
        EXPECT_FALSE(applied.settings);
    }
}

} // namespace
