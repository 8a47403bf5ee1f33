#pragma once
// The details window's part about the Moon in the observer's sky: the place
// (marked when it is the time zone's), today's and tomorrow's rise, transit
// and set in local time (or that it stays up or below the horizon all day),
// where it is now and how far; without a place, one line saying how to set
// one. Each value's accessible name carries its caption.

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <optional>

#include "app/MoonSnapshot.h"
#include "clock/WallClock.h"
#include "gfx/Bitmap.h"
#include "settings/GadgetSettings.h"

class SkySection : public QWidget {
public:
    explicit SkySection(QWidget* parent);

    // Shows the sky of the minute's Moon, from the place it was made for.
    void Refresh(const GadgetSettings& settings, const MinuteMoon& minute);

    QString PlaceText() const { return place_->text(); }
    QString TodayText() const { return today_->text(); }
    QString TomorrowText() const { return tomorrow_->text(); }
    QString NowText() const { return now_->text(); }
    QString DistanceText() const { return distance_->text(); }
    // Without a place: the line that says how to set one, shown instead of
    // the rows; empty while there is a place.
    QString NoPlaceText() const { return noPlace_->isHidden() ? QString() : noPlace_->text(); }
    bool RowsShown() const { return !rows_->isHidden(); }
    // The Moon now as the gadget draws it: turned as seen from the place when
    // the settings ask for that.
    const Bitmap& Picture() const { return picture_; }
    const QLabel* PictureLabel() const { return pictureLabel_; }
    static constexpr int kPictureRadius = 20;

    // The value labels in reading order, for the window's focus chain.
    QList<QWidget*> FocusChain() const;
    // How often today's and tomorrow's events were searched, for tests.
    int DaySearches() const { return daySearches_; }

private:
    QLabel* place_ = nullptr;
    QLabel* today_ = nullptr;
    QLabel* tomorrow_ = nullptr;
    QLabel* now_ = nullptr;
    QLabel* distance_ = nullptr;
    QLabel* noPlace_ = nullptr;
    QWidget* rows_ = nullptr;
    QLabel* pictureLabel_ = nullptr;
    Bitmap picture_;
    QImage shownImage_; // the picture as the label has it
    // Today's and tomorrow's lines for a local day (its midnight) and place.
    struct Days {
        Instant midnight;
        sky::Place place;
        QString today, tomorrow;
    };
    std::optional<Days> days_;
    int daySearches_ = 0;
};

// A value label named for a screen reader by its caption and its text
// ("Today: Moonrise 8:52 ..."), and shown with its caption beside it.
void SetCaptionedText(QLabel* value, const QString& caption, const QString& text);
// A label for a value: plain text, selectable and reachable with the
// keyboard so that Tab stops on it and a screen reader reads it.
QLabel* NewValueLabel(QWidget* parent);
