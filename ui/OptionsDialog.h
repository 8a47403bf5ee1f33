#pragma once
// The options dialog: whether the age is shown, the moon size, whether the
// window stays on top, and the background and text colours. OK hands the
// choices to the owner at once; Cancel and the close box change nothing.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "gfx/Color.h"
#include "settings/GadgetSettings.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScreen;
class ShadedButton;

// The product's notice line in the user's language.
QString NoticeText();

class OptionsDialog : public QDialog {
public:
    using ApplyHandler = std::function<void(const GadgetSettings&)>;
    // The time zone's place (latitude, longitude in degrees), if it has one.
    using TimeZonePlace = std::function<std::optional<std::pair<double, double>>()>;

    // apply runs on OK, before the dialog closes. timeZonePlace fills the
    // place fields from the time zone; without one the button is disabled.
    OptionsDialog(QWidget* owner, const GadgetSettings& current, ApplyHandler apply,
                  TimeZonePlace timeZonePlace = nullptr);
    ~OptionsDialog() override;

    QLabel* productLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* noticeLabel = nullptr;

    QFrame* generalPanel = nullptr;
    QLabel* generalCaption = nullptr;
    QFrame* generalRule = nullptr;
    QCheckBox* showAgeCheck = nullptr;
    // Made but never shown.
    QLabel* fontCaption = nullptr;
    QComboBox* fontList = nullptr;
    QLabel* sizeCaption = nullptr;
    QComboBox* sizeList = nullptr;
    QCheckBox* topMostCheck = nullptr;

    QFrame* colorPanel = nullptr;
    QLabel* colorCaption = nullptr;
    QFrame* colorRule = nullptr;
    QLabel* formColorCaption = nullptr;
    QLabel* textColorCaption = nullptr;
    // Both exist only while the dialog is open.
    ShadedButton* formColorSwatch = nullptr;
    ShadedButton* textColorSwatch = nullptr;

    // The observer's place, below the rest: both fields empty leave it unset.
    QFrame* placePanel = nullptr;
    QLabel* placeCaption = nullptr;
    QFrame* placeRule = nullptr;
    QLabel* latitudeCaption = nullptr;
    QLineEdit* latitudeEdit = nullptr;
    QLabel* latitudeHint = nullptr;
    QLabel* longitudeCaption = nullptr;
    QLineEdit* longitudeEdit = nullptr;
    QLabel* longitudeHint = nullptr;
    QPushButton* timeZoneButton = nullptr;
    // Why OK did not close the dialog; empty while the fields are fine.
    QLabel* placeError = nullptr;

    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // The Tag of each colour swatch.
    static constexpr int kFormSwatchTag = 0;
    static constexpr int kTextSwatchTag = 1;

    void done(int result) override;

    // Centred on the primary screen at first; the owner moves it to its own.
    void CenterOn(QScreen* screen);

private:
    void ShowVersion();
    void BuildSwatches(const GadgetSettings& current);
    void ShowSettings(const GadgetSettings& current);
    void ChooseColor(ShadedButton* sender);
    void BuildPlace();
    // Reads the place fields into s; false (with the reason shown) when they
    // hold something else than two numbers in range or nothing.
    bool ReadPlace(GadgetSettings& s);
    bool ApplyChoices();
    void DropSwatches();

    ApplyHandler apply_;
    TimeZonePlace timeZonePlace_;
    // The settings the dialog opened with.
    GadgetSettings shown_;
};
