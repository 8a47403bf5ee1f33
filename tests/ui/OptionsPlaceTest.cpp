// The options dialog's place group: where it sits, what it shows, what OK
// writes, the range checks, and the time zone's button.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

#include "settings/GadgetSettings.h"
#include "ui/OptionsDialog.h"

namespace {

struct Applied {
    std::optional<GadgetSettings> settings;
    OptionsDialog::ApplyHandler Handler() {
        return [this](const GadgetSettings& s) { settings = s; };
    }
};

TEST(OptionsPlace, BelowTheOtherControlsInTheSameStyle) {
    OptionsDialog dialog(nullptr, GadgetSettings::Defaults(), nullptr);
    EXPECT_EQ(dialog.placePanel->geometry(), QRect(7, 277, 214, 114));
    EXPECT_EQ(dialog.placeCaption->text(), QString::fromUtf8("場所"));
    EXPECT_EQ(dialog.placeCaption->pos(), QPoint(8, 0));
    EXPECT_EQ(dialog.placeRule->geometry().right(), 40 + 170 - 1);
    EXPECT_EQ(dialog.latitudeEdit->geometry(), QRect(70, 20, 70, 21));
    EXPECT_EQ(dialog.longitudeEdit->geometry(), QRect(70, 45, 70, 21));
    EXPECT_EQ(dialog.latitudeCaption->text(), QString::fromUtf8("緯度:"));
    EXPECT_EQ(dialog.longitudeCaption->text(), QString::fromUtf8("経度:"));
    // Nothing reaches past the panel or the dialog.
    for (QWidget* w :
         {static_cast<QWidget*>(dialog.latitudeHint), static_cast<QWidget*>(dialog.longitudeHint),
          static_cast<QWidget*>(dialog.timeZoneButton)})
        EXPECT_LE(w->geometry().right(), dialog.placePanel->width() - 1);
    EXPECT_LE(dialog.placePanel->geometry().bottom(), dialog.height() - 1);
    // Without a time zone place the button has nothing to fill in.
    EXPECT_FALSE(dialog.timeZoneButton->isEnabled());
    EXPECT_TRUE(dialog.latitudeEdit->text().isEmpty());
}

// Two numbers in range (a decimal comma read as a full stop) are the place;
// two empty fields leave it unset; anything else keeps the dialog open with
// the reason, and writes nothing.
TEST(OptionsPlace, RangeChecksOnOk) {
    const struct {
        const char* lat;
        const char* lon;
        bool accepted;
        std::optional<double> latitude, longitude;
        const char* error; // part of the reason shown
    } cases[] = {
        {"35.68", "139.69", true, 35.68, 139.69, nullptr},
        {" -33.87 ", "151,21", true, -33.87, 151.21, nullptr},
        {"90", "-180", true, 90.0, -180.0, nullptr},
        {"+0", "0", true, 0.0, 0.0, nullptr},
        {"", "", true, std::nullopt, std::nullopt, nullptr},
        {"90.01", "0", false, {}, {}, "緯度"},
        {"-91", "0", false, {}, {}, "緯度"},
        {"0", "180.5", false, {}, {}, "経度"},
        {"abc", "0", false, {}, {}, "緯度"},
        {"nan", "0", false, {}, {}, "緯度"},
        {"0", "inf", false, {}, {}, "経度"},
        {"35.68", "", false, {}, {}, "経度"},
        {"", "139", false, {}, {}, "緯度"},
        {"35.6.8", "0", false, {}, {}, "緯度"},
        {"３５", "0", false, {}, {}, "緯度"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lat) + " / " + c.lon);
        Applied applied;
        OptionsDialog dialog(nullptr, GadgetSettings::Defaults(), applied.Handler());
        dialog.latitudeEdit->setText(QString::fromUtf8(c.lat));
        dialog.longitudeEdit->setText(QString::fromUtf8(c.lon));
        dialog.okButton->click();
        EXPECT_EQ(applied.settings.has_value(), c.accepted);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(applied.settings->latitude, c.latitude);
            EXPECT_EQ(applied.settings->longitude, c.longitude);
            EXPECT_TRUE(dialog.placeError->text().isEmpty());
        } else {
            EXPECT_TRUE(dialog.placeError->text().contains(QString::fromUtf8(c.error)))
                << dialog.placeError->text().toStdString();
        }
    }
}

// The settings' place is shown as written and passes through OK unchanged;
// the button fills in the time zone's place; Cancel writes nothing.
TEST(OptionsPlace, ShownFilledAndKept) {
    GadgetSettings s = GadgetSettings::Defaults();
    s.latitude = -33.87;
    s.longitude = 151.21;
    Applied applied;
    OptionsDialog dialog(nullptr, s, applied.Handler(), [] {
        return std::optional<std::pair<double, double>>({35.0 + 39.0 / 60.0, 139.75});
    });
    EXPECT_EQ(dialog.latitudeEdit->text(), QStringLiteral("-33.87"));
    EXPECT_EQ(dialog.longitudeEdit->text(), QStringLiteral("151.21"));
    ASSERT_TRUE(dialog.timeZoneButton->isEnabled());
    dialog.timeZoneButton->click();
    EXPECT_EQ(dialog.latitudeEdit->text().toDouble(), 35.0 + 39.0 / 60.0);
    EXPECT_EQ(dialog.longitudeEdit->text(), QStringLiteral("139.75"));
    dialog.okButton->click();
    ASSERT_TRUE(applied.settings);
    EXPECT_EQ(applied.settings->latitude, 35.0 + 39.0 / 60.0);
    EXPECT_EQ(applied.settings->longitude, 139.75);

    Applied cancelled;
    OptionsDialog again(nullptr, s, cancelled.Handler());
    again.latitudeEdit->setText(QStringLiteral("1"));
    again.cancelButton->click();
    EXPECT_FALSE(cancelled.settings);
}

// What the dialog writes goes into the gadget's settings with the rest.
TEST(OptionsPlace, TheDialogsFieldsIncludeThePlace) {
    GadgetSettings chosen = GadgetSettings::Defaults();
    chosen.latitude = 10.5;
    chosen.longitude = -20.25;
    GadgetSettings to = GadgetSettings::Defaults();
    CopyDialogFields(chosen, to);
    EXPECT_EQ(to.latitude, 10.5);
    EXPECT_EQ(to.longitude, -20.25);
    chosen.latitude.reset();
    chosen.longitude.reset();
    CopyDialogFields(chosen, to);
    EXPECT_FALSE(to.latitude);
    EXPECT_FALSE(to.longitude);
}

} // namespace
