#pragma once
// The observer's place: picked from the time-zone table's cities, typed as
// latitude and longitude in the user's own number format, or taken from the
// system time zone. OK hands it to the owner; Cancel and Escape change
// nothing. Both fields empty leave the place unset (the time zone's is used).

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "settings/GadgetSettings.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScreen;

// A city of the zone table: its zone's name and its coordinates in degrees,
// north and east positive.
struct ListedPlace {
    QString zone;
    double latitude = 0.0;
    double longitude = 0.0;
};

// What the system time zone gives. zone is its name (empty when the system
// names none); place is set when the table has a city for it.
struct TimeZoneAnswer {
    QString zone;
    std::optional<ListedPlace> place;
};

class PlaceDialog : public QDialog {
    Q_OBJECT

public:
    // Gets the settings with the chosen place (the other fields as given).
    using ApplyHandler = std::function<void(const GadgetSettings&)>;

    // places is the zone table (empty when it could not be read, which
    // tablePath then names); timeZone is read once, when the dialog opens.
    PlaceDialog(QWidget* owner, const GadgetSettings& current, ApplyHandler apply,
                std::vector<ListedPlace> places, TimeZoneAnswer timeZone,
                const QString& tablePath = QString());

    QLabel* filterCaption = nullptr;
    QLineEdit* filterEdit = nullptr;
    QLabel* listCaption = nullptr;
    QListWidget* placeList = nullptr;
    // Why the list is empty, when it is.
    QLabel* listNote = nullptr;

    QLabel* latitudeCaption = nullptr;
    QLineEdit* latitudeEdit = nullptr;
    // The value read as north or south, or why it is refused.
    QLabel* latitudeNote = nullptr;
    QLabel* longitudeCaption = nullptr;
    QLineEdit* longitudeEdit = nullptr;
    QLabel* longitudeNote = nullptr;
    QLabel* signHint = nullptr;

    QPushButton* timeZoneButton = nullptr;
    // The zone's name, or in words why it gives no place.
    QLabel* timeZoneNote = nullptr;

    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Centred on the screen and no larger than its free area.
    void CenterOn(QScreen* screen);

private:
    struct Field;
    enum class Axis { Latitude, Longitude };
    // The field's number, nothing when empty; the reason when refused.
    struct Reading {
        std::optional<double> value;
        QString error;
    };

    void BuildList(std::vector<ListedPlace> places, const QString& tablePath);
    void BuildFields(const GadgetSettings& current);
    void BuildTimeZone(const TimeZoneAnswer& timeZone);
    void Filter(const QString& text);
    void Pick(double latitude, double longitude);
    Reading Read(Axis axis) const;
    // Shows the reading beside the field; errors only when asked, so that a
    // half-typed number is not scolded.
    void ShowReading(Axis axis, bool showErrors);
    void TryAccept();

    ApplyHandler apply_;
    GadgetSettings shown_;
    // The texts the fields opened with: unchanged, the stored numbers pass
    // through exactly.
    QString shownLatitude_;
    QString shownLongitude_;
};
