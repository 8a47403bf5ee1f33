#pragma once
// The details window's part about the Moon in the observer's sky: the place
// (marked when it is the time zone's), today's and tomorrow's rise, transit
// and set in local time (or that it stays up or below the horizon all day),
// where it is now and how far.

#include <QLabel>
#include <QWidget>

#include "clock/WallClock.h"
#include "gfx/Bitmap.h"
#include "settings/GadgetSettings.h"

class SkySection : public QWidget {
public:
    explicit SkySection(QWidget* parent);

    // Computes the sky for the settings' place (else the time zone's) at now.
    void Refresh(const GadgetSettings& settings, Instant now);

    QString PlaceText() const { return place_->text(); }
    QString TodayText() const { return today_->text(); }
    QString TomorrowText() const { return tomorrow_->text(); }
    QString NowText() const { return now_->text(); }
    QString DistanceText() const { return distance_->text(); }
    // The Moon now as the gadget draws it: turned as seen from the place when
    // the settings ask for that.
    const Bitmap& Picture() const { return picture_; }
    static constexpr int kPictureRadius = 20;

private:
    QLabel* place_ = nullptr;
    QLabel* today_ = nullptr;
    QLabel* tomorrow_ = nullptr;
    QLabel* now_ = nullptr;
    QLabel* distance_ = nullptr;
    QLabel* pictureLabel_ = nullptr;
    Bitmap picture_;
};
