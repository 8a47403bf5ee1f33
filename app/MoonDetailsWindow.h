#pragma once
// A small window with more about the Moon now: its age, the phase's name, the
// lit fraction, the next four principal phases in the machine's time zone, the
// month calendar with the coming events, and the Moon from the observer's
// place. It only reads the settings.

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <array>

#include "app/MoonCalendar.h"
#include "app/SkySection.h"
#include "clock/WallClock.h"
#include "gfx/Bitmap.h"
#include "settings/GadgetSettings.h"

class MoonDetailsWindow : public QWidget {
public:
    static constexpr int kPhaseCount = 4;

    explicit MoonDetailsWindow(QWidget* gadget);

    // Shows the Moon at now in the colours and the view the settings name.
    void Refresh(const GadgetSettings& settings, Instant now);
    // Shows the window in the middle of the gadget's screen, or raises it.
    void Open();

    QString AgeText() const { return age_->text(); }
    QString PhaseText() const { return phase_->text(); }
    QString LitText() const { return lit_->text(); }
    QString PrincipalNameText(int i) const { return principalNames_[i]->text(); }
    QString PrincipalTimeText(int i) const { return principalTimes_[i]->text(); }
    const MoonCalendar* Calendar() const { return calendar_; }
    const ComingEvents* Coming() const { return coming_; }
    const SkySection* Sky() const { return sky_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* gadget_;
    QLabel* age_;
    QLabel* phase_;
    QLabel* lit_;
    std::array<QLabel*, kPhaseCount> principalNames_{};
    std::array<QLabel*, kPhaseCount> principalTimes_{};
    MoonCalendar* calendar_;
    ComingEvents* coming_;
    SkySection* sky_;
};
