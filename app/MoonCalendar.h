#pragma once
// The details window's month calendar: weeks in rows from the locale's first
// day of the week, each day's date and its Moon at 21:00 local time drawn as
// the gadget draws it, the principal phases with their local time, today
// highlighted, supermoons and lunar eclipses marked; buttons (and Page Up,
// Page Down, Home in the window) move between months. Beside it, the coming
// events with how long until each.

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/CalendarMonth.h"
#include "gfx/Bitmap.h"
#include "settings/GadgetSettings.h"
#include "sky/Ephemeris.h"

// One event under a day's picture: its name and local hour:minute.
struct CellEvent {
    QString name;
    QString time;
};

// The lines drawn under a day's picture, none wider than width in the
// metrics' font: each event on one line when it fits, else its name over its
// time while fewer than maxLines are used, else its name cut short with an
// ellipsis before the whole time. The time is never cut.
QStringList CellLines(const std::vector<CellEvent>& events, const QFontMetrics& metrics, int width,
                      int maxLines);

class CalendarGrid : public QWidget {
public:
    static constexpr int kPictureRadius = 10;
    static constexpr int kPictureSize = 2 * kPictureRadius + 2;
    static constexpr int kPictureTop = 16; // below the date, from the cell's top
    static constexpr int kCellWidth = 76;
    static constexpr int kCellHeight = 64;
    static constexpr int kHeaderHeight = 18;

    explicit CalendarGrid(QWidget* parent);
    // Pictures turn as seen from the place when the settings ask for it.
    void Show(CalendarMonth month, int firstWeekday, const GadgetSettings& settings,
              const std::optional<sky::Place>& place);

    const CalendarMonth& Month() const { return month_; }
    // Cell i counts from the top left, row by row.
    const Bitmap& Picture(int i) const { return pictures_[static_cast<std::size_t>(i)]; }
    // The events' full texts, one a line, as the tooltip also has them.
    QString Label(int i) const { return labels_.value(i); }
    // As drawn under the picture, in LabelFont within LabelRect(i).
    QStringList DrawnLines(int i) const;
    QFont LabelFont() const;
    QRect LabelRect(int i) const;
    QString Hint(int i) const { return hints_.value(i); }
    QString WeekdayText(int column) const { return weekdays_.value(column); }
    QRect CellRect(int i) const;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    CalendarMonth month_;
    std::vector<Bitmap> pictures_;
    QStringList labels_;
    std::vector<std::vector<CellEvent>> cellEvents_;
    QStringList hints_;
    QStringList weekdays_;
    Color formColor_ = 0;
};

// The coming events, each once and in time order: the next four principal
// phases, the next perigee and apogee, and beyond them the next supermoon and
// lunar eclipse (with whether it is seen from the place, when one is given).
std::vector<sky::MoonEvent> ComingEventList(Instant now, const std::optional<sky::Place>& place);

// The coming events with how long until each, one a row.
class ComingEvents : public QWidget {
public:
    static constexpr int kPhases = 4;
    // Four phases, perigee, apogee, a supermoon and an eclipse.
    static constexpr int kRows = kPhases + 4;

    explicit ComingEvents(QWidget* parent);
    // Searches again only when an event shown has passed, the local date
    // turned or the place moved; otherwise only the countdowns change.
    void Refresh(Instant now, const std::optional<sky::Place>& place);
    // One a line: name, local date (with the year outside now's) and time,
    // countdown.
    QStringList Lines() const;
    const std::vector<sky::MoonEvent>& Events() const { return events_; }
    int Searches() const { return searches_; }

private:
    std::vector<QLabel*> rows_;
    std::vector<sky::MoonEvent> events_;
    std::optional<sky::Place> place_;
    WallClockTime day_;
    int searches_ = 0;
};

class MoonCalendar : public QWidget {
public:
    explicit MoonCalendar(QWidget* parent);

    // Shows now's month the first time, then keeps the month being looked at.
    void Refresh(const GadgetSettings& settings, Instant now,
                 const std::optional<sky::Place>& place);
    void PreviousMonth() { Move(-1); }
    void NextMonth() { Move(1); }
    void ThisMonth();

    QString TitleText() const { return title_->text(); }
    const CalendarGrid* Grid() const { return grid_; }

private:
    void Move(int months);
    void Rebuild();

    QPushButton* previous_;
    QPushButton* next_;
    QLabel* title_;
    CalendarGrid* grid_;
    GadgetSettings settings_;
    Instant now_ = 0;
    std::optional<sky::Place> place_;
    int year_ = 0;
    int month_ = 0;
    bool shown_ = false;
};
