#pragma once
// The details window's month calendar: weeks in rows from the locale's first
// day of the week, each day's date with its marks (★ supermoon, ◐ lunar
// eclipse, ☀ solar eclipse) and its Moon at 21:00 local time drawn upright as the gadget draws
// it, the principal phases and eclipses with their local time, today
// highlighted; a legend, and a line with the selected day's events, moonrise
// and moonset. Buttons, Page Up and Page Down move between months within the
// years 0000 to 9999; arrow keys, Home and End move the selected day. To
// assistive technology the days are a table of named cells. Beside it, the
// coming events with how long until each.

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/CalendarMonth.h"
#include "gfx/Bitmap.h"
#include "settings/GadgetSettings.h"
#include "sky/Ephemeris.h"
#include "sky/Events.h"

// One event under a day's picture: its name and local time; shortName, when
// given, stands for the name where the name leaves no room ("◐" for a lunar
// eclipse, "☀" for a solar one, which the legend explains).
struct CellEvent {
    QString name;
    QString time;
    QString shortName;
};

// The lines drawn under a day's picture, none wider than width in the
// metrics' font and at most maxLines of them: each event whole on one line
// where that fits, else its name wrapped at spaces with its time after it,
// else its short name with its time; only when even that leaves no room, its
// name cut short with an ellipsis before the whole time. The time is never
// cut, and names are kept whole before any is cut.
QStringList CellLines(const std::vector<CellEvent>& events, const QFontMetrics& metrics, int width,
                      int maxLines);

class CalendarGrid : public QWidget {
public:
    static constexpr int kPictureRadius = 10;
    static constexpr int kPictureSize = 2 * kPictureRadius + 2;
    // The date, its marks and the picture share the cell's top row.
    static constexpr int kTopRow = kPictureSize + 2;
    static constexpr int kCellWidth = 76;
    static constexpr int kCellHeight = 64;
    static constexpr int kHeaderHeight = 18;
    static constexpr int kCells = kCalendarWeeks * 7;

    explicit CalendarGrid(QWidget* parent);
    // The pictures stay upright: the turn as seen from the place belongs to
    // the Moon of now, not to a month of evenings.
    void Show(CalendarMonth month, int firstWeekday, const GadgetSettings& settings);
    // The selected cell (-1 none): drawn framed, focused for assistive
    // technology.
    void SetSelected(int cell);
    int Selected() const { return selected_; }

    const CalendarMonth& Month() const { return month_; }
    // Cell i counts from the top left, row by row.
    const Bitmap& Picture(int i) const { return pictures_[static_cast<std::size_t>(i)]; }
    // The events' full texts, one a line, as the tooltip also has them.
    QString Label(int i) const { return labels_.value(i); }
    // As drawn under the picture, in LabelFont within LabelRect(i).
    QStringList DrawnLines(int i) const;
    QFont LabelFont() const;
    QRect LabelRect(int i) const;
    // The day's number and marks, in the cell's font, left of the picture.
    QRect DateRect(int i) const;
    QRect PictureRect(int i) const;
    // ★, ◐ and ☀ as drawn after the day's number, in MarkFont; empty without.
    QString MarkText(int i) const;
    QRect MarkRect(int i) const;
    QFont MarkFont() const;
    QString Hint(int i) const { return hints_.value(i); }
    // What assistive technology reads for a day: "Thursday 24 December: Full
    // moon 10:28, Supermoon".
    QString CellName(int i) const { return names_.value(i); }
    QString WeekdayText(int column) const { return weekdays_.value(column); }
    QString WeekdayLongText(int column) const { return weekdaysLong_.value(column); }
    QRect CellRect(int i) const;
    int CellAt(const QPoint& p) const;
    QSize sizeHint() const override;

    // The calendar moves the selection: keys it does not take go on to the
    // window (false).
    std::function<bool(QKeyEvent*)> onKey;
    std::function<void(int cell)> onClick;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void TellFocus();

    CalendarMonth month_;
    std::vector<Bitmap> pictures_;
    QStringList labels_;
    std::vector<std::vector<CellEvent>> cellEvents_;
    QStringList hints_;
    QStringList names_;
    QStringList weekdays_;
    QStringList weekdaysLong_;
    Color formColor_ = 0;
    int selected_ = -1;
};

// The coming events, each once and in time order: the next four principal
// phases, the next perigee and apogee, and beyond them the next supermoon,
// lunar eclipse and solar eclipse (with what the place sees of the eclipses,
// when one is given).
std::vector<sky::MoonEvent> ComingEventList(Instant now, const std::optional<sky::Place>& place);

// The coming events with how long until each, one a row.
class ComingEvents : public QWidget {
public:
    static constexpr int kPhases = 4;
    // Four phases, perigee, apogee, a supermoon, a lunar and a solar eclipse.
    static constexpr int kRows = kPhases + 5;

    explicit ComingEvents(QWidget* parent);
    // Searches again only when an event shown has passed, the local date
    // turned or the place moved; otherwise only the countdowns change.
    void Refresh(Instant now, const std::optional<sky::Place>& place);
    // One a line: name, local date (with the year outside now's) and time,
    // countdown.
    QStringList Lines() const;
    // The lines under a row: for a solar eclipse, what the place sees of it
    // (when a place is known) and the safety line; empty for other rows.
    QString Note(int row) const;
    const std::vector<sky::MoonEvent>& Events() const { return events_; }
    int Searches() const { return searches_; }

private:
    std::vector<QLabel*> rows_;
    std::vector<QLabel*> notes_;
    std::vector<sky::MoonEvent> events_;
    std::optional<sky::Place> place_;
    WallClockTime day_;
    int searches_ = 0;
};

class MoonCalendar : public QWidget {
public:
    // The months it pages through, as the command line's years.
    static constexpr int kFirstYear = 0;
    static constexpr int kLastYear = 9999;

    explicit MoonCalendar(QWidget* parent);

    // Shows today's month the first time. Later, when the local date turns,
    // the month and the selection follow today unless the user paged away.
    // The month is built again only when the local date, the month, the
    // settings or the place changed.
    void Refresh(const GadgetSettings& settings, Instant now,
                 const std::optional<sky::Place>& place);
    // Each keeps the selected day of the month where the new month has it;
    // false at the ends of the years 0000 to 9999.
    bool PreviousMonth() { return Move(-1); }
    bool NextMonth() { return Move(1); }
    void ThisMonth();
    // Selects a date, showing its month (false outside 0000 to 9999).
    bool SelectDate(int year, int month, int day);

    QString TitleText() const { return title_->text(); }
    QString DayText() const { return dayLine_->text(); }
    // The legend as read: plain text.
    QString LegendText() const { return legend_->accessibleName(); }
    const CalendarGrid* Grid() const { return grid_; }
    CalendarGrid* Grid() { return grid_; }
    const QPushButton* PreviousButton() const { return previous_; }
    const QPushButton* NextButton() const { return next_; }
    int Builds() const { return builds_; }
    struct Date {
        int year = 0, month = 0, day = 0;
        friend bool operator==(const Date&, const Date&) = default;
    };
    Date SelectedDate() const { return selected_; }

private:
    bool Move(int months);
    bool KeyPressed(QKeyEvent* e);
    void Rebuild();
    void ShowSelection();

    QPushButton* previous_;
    QPushButton* next_;
    QLabel* title_;
    CalendarGrid* grid_;
    QLabel* dayLine_;
    QLabel* legend_;
    GadgetSettings settings_;
    Instant now_ = 0;
    std::optional<sky::Place> place_;
    int year_ = 0;
    int month_ = 0;
    Date today_;
    Date selected_;
    bool shown_ = false;
    int builds_ = 0;
};
