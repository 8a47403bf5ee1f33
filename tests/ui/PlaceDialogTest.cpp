// The place dialog: the numbers it reads in the user's locale, what OK
// writes, the list of cities and its filter, the time zone's button and its
// reasons, and the keys that end it.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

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

// The list: sorted by name, filtered as typed, and a pick fills both fields
// to two decimals (about a kilometre).
TEST(PlaceDialog, PickingAListedPlace) {
    LocaleScope locale("en_US");
    Applied applied;
    PlaceDialog dialog(nullptr, GadgetSettings::Defaults(), applied.Handler(), TwoCities(),
                       Tokyo());
    ASSERT_EQ(dialog.placeList->count(), 2);
    EXPECT_EQ(dialog.placeList->item(0)->text(), QStringLiteral("Asia/Tokyo"));
    EXPECT_EQ(dialog.placeList->item(1)->text(), QStringLiteral("Australia/Sydney"));
    EXPECT_FALSE(dialog.listNote->isVisibleTo(&dialog));

    QTest::keyClicks(dialog.filterEdit, QStringLiteral("syd"));
    EXPECT_TRUE(dialog.placeList->item(0)->isHidden());
    EXPECT_FALSE(dialog.placeList->item(1)->isHidden());
    // Tabbing into the list makes a row current but picks nothing.
    dialog.placeList->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(dialog.latitudeEdit->text().isEmpty());

    dialog.placeList->item(1)->setSelected(true);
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
    EXPECT_EQ(other.placeList->item(0)->text(), QStringLiteral("America/New York"));
    other.filterEdit->setText(QStringLiteral("new_y"));
    EXPECT_FALSE(other.placeList->item(0)->isHidden());
}

// The time zone's button fills in its city to two decimals; without one it
// is greyed and the reason stands beside it in words.
TEST(PlaceDialog, TheTimeZonesPlaceOrWhyNot) {
    LocaleScope locale("en_US");
    PlaceDialog tokyo(nullptr, GadgetSettings::Defaults(), nullptr, TwoCities(), Tokyo());
    ASSERT_TRUE(tokyo.timeZoneButton->isEnabled());
    EXPECT_TRUE(tokyo.timeZoneNote->text().contains(QStringLiteral("Asia/Tokyo")));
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
