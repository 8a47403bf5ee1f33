#pragma once
// A small window with more about the Moon now: its age, its name, the lit
// fraction, the coming events with the month calendar, and the Moon from
// the observer's place. It only reads the settings. Its content scrolls
// when the window is smaller than it, so the window fits any screen.

#include <QLabel>
#include <QScrollArea>
#include <QWidget>
#include <optional>
#include <utility>

#include "app/MoonCalendar.h"
#include "app/MoonSnapshot.h"
#include "app/SkySection.h"
#include "clock/WallClock.h"
#include "settings/GadgetSettings.h"

class MoonDetailsWindow : public QWidget {
public:
    explicit MoonDetailsWindow(QWidget* gadget);

    // Shows the minute's Moon (made with its place) in the colours and the
    // view the settings name.
    void Refresh(const GadgetSettings& settings, const MinuteMoon& minute);
    // Shows the window wholly on the gadget's screen, or raises it.
    void Open();

    QString AgeText() const { return age_->text(); }
    QString PhaseText() const { return phase_->text(); }
    QString LitText() const { return lit_->text(); }
    const MoonCalendar* Calendar() const { return calendar_; }
    const ComingEvents* Coming() const { return coming_; }
    const SkySection* Sky() const { return sky_; }
    const QScrollArea* Scroller() const { return scroll_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString NameNow(Instant now, MoonPhase phase);

    QWidget* gadget_;
    QLabel* age_;
    QLabel* phase_;
    QLabel* lit_;
    MoonCalendar* calendar_;
    ComingEvents* coming_;
    SkySection* sky_;
    QScrollArea* scroll_;
    std::optional<std::pair<Instant, QString>> dayName_; // local midnight, its Moon's name
};
