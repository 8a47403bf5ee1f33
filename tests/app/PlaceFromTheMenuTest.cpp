// The place dialog opened from the window's menu: OK without a change keeps
// the settings file's bytes; a typed place is saved with the rest.

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "AppFixture.h"
#include "Modal.h"
#include "ui/PlaceDialog.h"

namespace {

class PlaceFromTheMenu : public AppFixture {};

TEST_F(PlaceFromTheMenu, OkKeepsTheBytesAndATypedPlaceIsSaved) {
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    Start();
    Close(); // the file as the defaults write it
    const std::string defaults = ReadIniBytes();
    ASSERT_FALSE(defaults.empty());

    Start();
    WhenModal([&](QWidget* modal) {
        auto* place = dynamic_cast<PlaceDialog*>(modal);
        ASSERT_NE(place, nullptr);
        EXPECT_TRUE(place->latitudeEdit->text().isEmpty());
        place->okButton->click();
    });
    window->Actions().place->trigger();
    Close();
    EXPECT_EQ(ReadIniBytes(), defaults);

    Start();
    WhenModal([&](QWidget* modal) {
        auto* place = dynamic_cast<PlaceDialog*>(modal);
        ASSERT_NE(place, nullptr);
        place->latitudeEdit->setText(QStringLiteral("-33,87"));
        place->longitudeEdit->setText(QStringLiteral("151,21"));
        place->okButton->click();
    });
    window->Actions().place->trigger();
    EXPECT_EQ(window->Settings().latitude, -33.87);
    EXPECT_EQ(window->Settings().longitude, 151.21);
    Close();
    // Written with a full stop whatever the locale, after the other keys.
    const std::string placeLines =
        SavedFileBytes({u"Latitude=-33.87", u"Longitude=151.21"}).substr(2);
    EXPECT_EQ(ReadIniBytes(), defaults + placeLines);

    // Cancel changes nothing.
    Start();
    WhenModal([&](QWidget* modal) {
        auto* place = dynamic_cast<PlaceDialog*>(modal);
        ASSERT_NE(place, nullptr);
        place->latitudeEdit->clear();
        place->longitudeEdit->clear();
        place->cancelButton->click();
    });
    window->Actions().place->trigger();
    Close();
    EXPECT_EQ(ReadIniBytes(), defaults + placeLines);
    QLocale::setDefault(QLocale::c());
}

} // namespace
