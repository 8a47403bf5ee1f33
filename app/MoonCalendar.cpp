/*
 * Draws a month of the Moon as a grid of days, each with its phase picture, date, coloured marks
 * for supermoons and eclipses, and lines for its phase and eclipse events. It also lists the
 * coming events with countdowns, and puts the grid, previous and next buttons, a line for the
 * selected day and a legend together in one view. MoonCalendar keeps the shown year and month,
 * today and the selection. Rebuild hands a CalendarMonth to CalendarGrid::Show, which works out
 * every day's picture, lines, tooltip and spoken name once, so paintEvent and the accessible cells
 * only read them. Keys and clicks reach MoonCalendar through the grid's onKey and onClick
 * callbacks. ComingEvents searches again only when the day, the place or the first listed event
 * changes; between searches only the countdowns are redrawn.
 */
#include "app/MoonCalendar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "app/EventTexts.h"
#include "app/LocalFormats.h"
#include "app/MoonLayout.h"
#include "clock/IsoTime.h"
#include "moon/MoonDrawing.h"
#include "moon/MoonPhases.h"
#include "platform/qt/ImageView.h"
#include "sky/Apsides.h"
#include "sky/RiseTransitSet.h"

namespace {

// The calendar's texts, in a context lupdate reads.
struct Tr {
    // The macro's context is the same one the QT_TRANSLATE_NOOP tables below name, so Tr::tr finds
    // their translations as well as its own texts.
    Q_DECLARE_TR_FUNCTIONS(MoonCalendar)
};

// weekday: 1 Monday ... 7 Sunday, as QLocale numbers them.
QString WeekdayName(int weekday) {
    // The names are only marked for lupdate here; they are translated when looked up, so they
    // follow whichever translator is installed at that time.
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("MoonCalendar", "月"), QT_TRANSLATE_NOOP("MoonCalendar", "火"),
        QT_TRANSLATE_NOOP("MoonCalendar", "水"), QT_TRANSLATE_NOOP("MoonCalendar", "木"),
        QT_TRANSLATE_NOOP("MoonCalendar", "金"), QT_TRANSLATE_NOOP("MoonCalendar", "土"),
        QT_TRANSLATE_NOOP("MoonCalendar", "日")};
    // (weekday + 6) % 7 puts Monday (1) at index 0 and Sunday (7) at 6: for 7, 13 % 7 = 6.
    return Tr::tr(kNames[(weekday + 6) % 7]);
}

QString WeekdayLongName(int weekday) {
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("MoonCalendar", "月曜日"), QT_TRANSLATE_NOOP("MoonCalendar", "火曜日"),
        QT_TRANSLATE_NOOP("MoonCalendar", "水曜日"), QT_TRANSLATE_NOOP("MoonCalendar", "木曜日"),
        QT_TRANSLATE_NOOP("MoonCalendar", "金曜日"), QT_TRANSLATE_NOOP("MoonCalendar", "土曜日"),
        QT_TRANSLATE_NOOP("MoonCalendar", "日曜日")};
    // The same mapping as WeekdayName, so the short and long names of a column always name one
    // day.
    return Tr::tr(kNames[(weekday + 6) % 7]);
}

QString MonthName(int month) {
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("MoonCalendar", "1月"),  QT_TRANSLATE_NOOP("MoonCalendar", "2月"),
        QT_TRANSLATE_NOOP("MoonCalendar", "3月"),  QT_TRANSLATE_NOOP("MoonCalendar", "4月"),
        QT_TRANSLATE_NOOP("MoonCalendar", "5月"),  QT_TRANSLATE_NOOP("MoonCalendar", "6月"),
        QT_TRANSLATE_NOOP("MoonCalendar", "7月"),  QT_TRANSLATE_NOOP("MoonCalendar", "8月"),
        QT_TRANSLATE_NOOP("MoonCalendar", "9月"),  QT_TRANSLATE_NOOP("MoonCalendar", "10月"),
        QT_TRANSLATE_NOOP("MoonCalendar", "11月"), QT_TRANSLATE_NOOP("MoonCalendar", "12月")};
    // (month + 11) % 12 puts January (1) at index 0 and December (12) at 11.
    return Tr::tr(kNames[(month + 11) % 12]);
}

// The month's name beside a day number. Where the locale's language
// inflects it there (Russian's genitive: "5 января", standalone "январь"),
// its format form, as long as the texts speak that language (their month
// name is the locale's standalone one); otherwise the texts' own.
QString MonthBesideDay(int month) {
    // FormatLocale stands Japan's locale in for C, so that under C the comparison is made against
    // Japanese month names, the language the untranslated texts are in.
    const QLocale l = FormatLocale(QLocale());
    const QString format = l.monthName(month, QLocale::LongFormat);
    const QString standalone = l.standaloneMonthName(month, QLocale::LongFormat);
    const QString own = MonthName(month);
    // Only when the locale inflects the name, and the translation's name equals the standalone one
    // apart from case, is the format form used; a translation into any other language keeps its
    // own name.
    if (format != standalone && own.compare(standalone, Qt::CaseInsensitive) == 0)
        return format;
    return own;
}

// "2026年12月", "December 2026": the year always as four digits ("0095").
QString MonthTitle(int year, int month) {
    //: %1 the year, %2 the month's name
    return Tr::tr("%1年%2").arg(QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')),
                                MonthName(month));
}

// Only the four principal phases count; perigee, apogee and the eclipses do not.
bool IsPhase(sky::EventKind k) {
    return k == sky::EventKind::NewMoon || k == sky::EventKind::FirstQuarter ||
           k == sky::EventKind::FullMoon || k == sky::EventKind::LastQuarter;
}

QString SupermoonText() {
    return Tr::tr("スーパームーン");
}

QString VisibleText(const std::optional<bool>& visible) {
    // With no answer about visibility the text is empty.
    if (!visible)
        return {};
    return *visible ? Tr::tr("見える") : Tr::tr("見えない");
}

// "6日後", "in 6 days".
QString Countdown(Instant now, Instant then) {
    // Days are counted between local calendar dates, not between instants: from 23:00 on the 24th
    // to 01:00 on the 25th is one day, although only two hours lie between them.
    const auto dayNumber = [](Instant t) {
        const WallClockTime f = LocalTime(t);
        return DaysFromCivil(f.year, f.month, f.day);
    };
    return CountdownText(CountdownTo(now, then, dayNumber(then) - dayNumber(now)));
}

// An event with what goes with it: "満月 10:28、スーパームーン".
QString EventText(const sky::MoonEvent& e) {
    // The supermoon note is joined with the translated list comma, and the visibility note with a
    // plain space.
    QString text = EventName(e) + QLatin1Char(' ') + ShortLocalTime(e.unixSeconds);
    if (e.kind == sky::EventKind::FullMoon && e.supermoon)
        text += Tr::tr("、") + SupermoonText();
    if (e.kind == sky::EventKind::LunarEclipse && e.visible)
        text += QLatin1Char(' ') + VisibleText(e.visible);
    return text;
}

// What the place sees of a solar eclipse, in short: "ここから：部分食 85%、
// 19:15〜20:58、日没帯食", or that nothing of it is seen there.
QString SolarSeenShort(const std::optional<sky::LocalSolarEclipse>& seen) {
    // No local eclipse for the place means that nothing of it is seen from there.
    if (!seen)
        return Tr::tr("ここからは見えない");
    // The kind is only marked here and is translated in the text below, through Tr::tr(kind).
    const char* kind =
        seen->kind == sky::LocalSolarKind::Total ? QT_TRANSLATE_NOOP("MoonCalendar", "皆既食")
        : seen->kind == sky::LocalSolarKind::Annular ? QT_TRANSLATE_NOOP("MoonCalendar", "金環食")
                                                     : QT_TRANSLATE_NOOP("MoonCalendar", "部分食");
    // Whole per cent, never 0 or 100 where the Sun is not wholly covered.
    long percent = std::lround(seen->obscuration * 100.0);
    // Obscuration 0.996 rounds to 100 and 0.003 rounds to 0; for a partial or annular eclipse
    // these become 99 and 1, so that only a total eclipse reads 100%.
    if (seen->kind != sky::LocalSolarKind::Total)
        percent = std::clamp(percent, 1L, 99L);
    //: %1 the kind of solar eclipse seen from the place, %2 the part of the Sun's disc covered
    //: at most in per cent, %3 and %4 the local times of first and last contact
    QString text =
        Tr::tr("ここから：%1 %2%、%3〜%4")
            .arg(Tr::tr(kind), FormatLocale(QLocale()).toString(static_cast<qlonglong>(percent)),
                 ShortLocalTime(seen->begin.unixSeconds), ShortLocalTime(seen->end.unixSeconds));
    // Begun before the Sun rose, or still going on when it sets.
    if (seen->begin.sunAltitudeDegrees < 0.0)
        text += Tr::tr("、") + QCoreApplication::translate("SolarEclipse", "日出帯食");
    // These two notes are looked up in the SolarEclipse context, not in the calendar's own.
    if (seen->end.sunAltitudeDegrees < 0.0)
        text += Tr::tr("、") + QCoreApplication::translate("SolarEclipse", "日没帯食");
    return text;
}

// The marks are drawn in the cells and also found and coloured in the legend text built in
// MoonCalendar's constructor, so the characters here have to match the characters in that
// translated text.
const QString kSupermoonMark = QStringLiteral("★");
const QString kEclipseMark = QStringLiteral("◐");
const QString kSolarMark = QStringLiteral("☀");

// Colours are packed as 0x00BBGGRR; QtColor unpacks them.
constexpr Color kEclipseColor = 0x2020C0;   // red (0x00BBGGRR)
constexpr Color kSupermoonColor = 0x0080E0; // orange
constexpr Color kSolarColor = 0x0090B0;     // amber, a shade darker to read on white

// Red is the low byte: 0x2020C0 gives red 0xC0, green 0x20 and blue 0x20.
QColor QtColor(Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The calendar's days as a table to assistive technology: one cell per day,
// named with its date and events, the selected day focused.
class DayCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // cell_ counts row by row, seven to a row, from 0 to kCells - 1.
    DayCellAccessible(CalendarGrid* grid, int cell) : grid_(grid), cell_(cell) {}

    // The QPointer turns null when the grid is destroyed, and every method below then answers with
    // nothing.
    bool isValid() const override { return !grid_.isNull(); }
    // A cell is no QObject of its own; all it says comes from its grid.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The name and the description are the texts that Show worked out for the cell, its spoken
    // name and its tooltip.
    QString text(QAccessible::Text t) const override {
        if (!grid_)
            return {};
        if (t == QAccessible::Name)
            return grid_->CellName(cell_);
        if (t == QAccessible::Description)
            return grid_->Hint(cell_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!grid_)
            return {};
        const QRect r = grid_->CellRect(cell_);
        // Assistive technology wants screen coordinates, so the cell's top left is mapped from the
        // grid's coordinates.
        return {grid_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!grid_)
            return s;
        s.readOnly = true;
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        // A cell is focused only while it is the selected one and the grid holds the keyboard.
        s.focused = s.selected && grid_->hasFocus();
        s.invisible = !grid_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return grid_ && grid_->Selected() == cell_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Cell 15 lies in row 15 / 7 = 2, column 15 % 7 = 1.
    int columnIndex() const override { return cell_ % 7; }
    int rowIndex() const override { return cell_ / 7; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table is the grid's own interface, built by CalendarAccessibleFactory.
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<CalendarGrid> grid_;
    int cell_;
};

// Exposes the grid as a table of kCalendarWeeks rows and 7 columns whose cell interfaces are made
// the first time they are asked for.
class CalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CalendarAccessible(CalendarGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // Each cell interface registered by this table is deleted with it, so no cell interface
    // outlives its table.
    ~CalendarAccessible() override {
        for (QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    QAccessibleInterface* Cell(int i) const {
        if (i < 0 || i >= CalendarGrid::kCells)
            return nullptr;
        // ids_ is mutable because const queries register cells lazily; an id of 0 means that the
        // cell has not been registered yet.
        QAccessible::Id& id = ids_[static_cast<std::size_t>(i)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new DayCellAccessible(Grid(), i));
        return QAccessible::accessibleInterface(id);
    }

    int childCount() const override { return CalendarGrid::kCells; }
    QAccessibleInterface* child(int i) const override { return Cell(i); }
    // Only registered cells are compared, since a cell never asked for has no interface that c
    // could be.
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == c)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // A point outside every cell gives -1 from CellAt, and Cell turns that into nullptr.
        return Cell(Grid()->CellAt(Grid()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        // With no selection Selected() is -1, which Cell rejects.
        return Grid()->hasFocus() ? Cell(Grid()->Selected()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row 2, column 1 is cell 2 * 7 + 1 = 15.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= kCalendarWeeks || column < 0 || column >= 7)
            return nullptr;
        return Cell(row * 7 + column);
    }
    // The grid selects one day at most.
    int selectedCellCount() const override { return Grid()->Selected() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (Grid()->Selected() < 0)
            return {};
        return {Cell(Grid()->Selected())};
    }
    // Columns are described with the long weekday names, in the locale's order.
    QString columnDescription(int column) const override { return Grid()->WeekdayLongText(column); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 7; }
    int rowCount() const override { return kCalendarWeeks; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // widget() is the grid passed to the constructor, so the cast holds.
    CalendarGrid* Grid() const { return static_cast<CalendarGrid*>(widget()); }

    mutable std::array<QAccessible::Id, CalendarGrid::kCells> ids_{};
};

// Returning nullptr for any other object lets Qt try its other factories.
QAccessibleInterface* CalendarAccessibleFactory(const QString&, QObject* object) {
    if (auto* grid = dynamic_cast<CalendarGrid*>(object))
        return new CalendarAccessible(grid);
    return nullptr;
}

// Tells assistive technology about one day's cell (when one listens).
void TellCell(CalendarGrid* grid, int cell, QAccessible::Event what) {
    // Events are skipped when no assistive technology listens, and for a cell of -1, which means
    // nothing is selected.
    if (!QAccessible::isActive() || cell < 0)
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    // child() registers the cell's interface if it was never asked for before.
    QAccessibleInterface* day = table ? table->child(cell) : nullptr;
    if (!day)
        return;
    QAccessibleEvent event(day, what);
    QAccessible::updateAccessibility(&event);
}

// A choice of lines for one event under a day's picture; a lower rank keeps
// more of its name.
struct CellChoice {
    // One entry per line drawn.
    QStringList lines;
    int rank; // 0 whole, 1 wrapped, 2 short name, 3 cut over its time, 4 cut on its line
};

// Builds the ways one event can be set in width pixels, always ending with a two-line cut form
// (rank 3) and a one-line cut form (rank 4), so the list is never empty and its last entry takes
// one line.
std::vector<CellChoice> CellChoices(const CellEvent& e, const QFontMetrics& metrics, int width) {
    // Width is measured as horizontal advance, the same measure elidedText uses below.
    const auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= width; };
    std::vector<CellChoice> choices;
    const QString whole = e.name + QLatin1Char(' ') + e.time;
    // Name and time on one line, only if the whole of it fits.
    if (fits(whole))
        choices.push_back({{whole}, 0});
    // The name's words on as many lines as they need, the time after them.
    QStringList wrapped;
    bool wraps = true;
    // Greedy wrapping: each word joins the line before it when the two still fit, and otherwise
    // starts a new line.
    for (const QString& word : e.name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A single word wider than the cell cannot be wrapped, so this form is dropped in favour
        // of the cut ones.
        if (!fits(word)) {
            wraps = false;
            break;
        }
        if (!wrapped.isEmpty() && fits(wrapped.last() + QLatin1Char(' ') + word))
            wrapped.last() += QLatin1Char(' ') + word;
        else
            wrapped << word;
    }
    if (wraps && !wrapped.isEmpty()) {
        if (fits(wrapped.last() + QLatin1Char(' ') + e.time))
            wrapped.last() += QLatin1Char(' ') + e.time;
        else
            wrapped << e.time;
        // A single line here would be name and time together, which is already the whole form of
        // rank 0.
        if (wrapped.size() > 1)
            choices.push_back({wrapped, 1});
    }
    // A short name is offered only when the event has one and it fits on one line with the time.
    if (!e.shortName.isEmpty() && fits(e.shortName + QLatin1Char(' ') + e.time))
        choices.push_back({{e.shortName + QLatin1Char(' ') + e.time}, 2});
    // Rank 3 cuts the name with an ellipsis on its own line and puts the time on the line below.
    choices.push_back({{metrics.elidedText(e.name, Qt::ElideRight, width), e.time}, 3});
    // Kerning may make the joined line a pixel wider than its parts.
    const QString tail = QLatin1Char(' ') + e.time;
    QString line = tail;
    // Tries one pixel less room each time until the cut name and the time fit together: with width
    // 80 and a tail of 30 it tries 50, 49 and so on. If no room ever fits, the line is the time
    // alone.
    for (int room = width - metrics.horizontalAdvance(tail); room > 0; --room) {
        line = metrics.elidedText(e.name, Qt::ElideRight, room) + tail;
        if (fits(line))
            break;
    }
    choices.push_back({{line}, 4});
    return choices;
}

} // namespace

// Chooses one form for each event so that all of them together take at most maxLines lines, and
// returns their lines in event order.
QStringList CellLines(const std::vector<CellEvent>& events, const QFontMetrics& metrics, int width,
                      int maxLines) {
    std::vector<std::vector<CellChoice>> choices;
    for (const CellEvent& e : events)
        choices.push_back(CellChoices(e, metrics, width));
    // Every way of setting the events (a day has two at most in practice),
    // the best that fits: fewest names cut, then fewest short names, then
    // the earlier events the more whole.
    const std::size_t n = events.size();
    // pick holds the choice index for each event; best stays empty until some combination fits.
    std::vector<std::size_t> pick(n, 0), best;
    std::vector<int> bestScore;
    // Up to four events, every combination is tried; beyond that only the first form of each is
    // weighed.
    const bool tryAll = n <= 4;
    for (;;) {
        int lines = 0, cut = 0, shortNames = 0;
        std::vector<int> score;
        for (std::size_t k = 0; k < n; ++k) {
            const CellChoice& c = choices[k][pick[k]];
            lines += static_cast<int>(c.lines.size());
            cut += c.rank >= 3;
            shortNames += c.rank == 2;
        }
        // A combination with too many lines is never scored.
        if (lines <= maxLines) {
            // Vectors compare element by element: for two events, forms (0, 3) score {1, 0, 0, 3}
            // and forms (1, 1) score {0, 0, 1, 1}, so the second wins because it cuts no name.
            score = {cut, shortNames};
            for (std::size_t k = 0; k < n; ++k)
                score.push_back(choices[k][pick[k]].rank);
            if (best.empty() || score < bestScore) {
                best = pick;
                bestScore = score;
            }
        }
        if (!tryAll)
            break;
        std::size_t k = 0;
        // Counts like an odometer: pick[0] moves on, and when a digit runs past its last choice it
        // returns to 0 and carries into the next. For event choices of 3 and 4 that makes 12
        // combinations, and k reaching n ends the loop.
        while (k < n && ++pick[k] == choices[k].size())
            pick[k++] = 0;
        if (k == n)
            break;
    }
    QStringList lines;
    for (std::size_t k = 0; k < n; ++k)
        lines << (best.empty() ? choices[k].back().lines : choices[k][best[k]].lines);
    return lines;
}

CalendarGrid::CalendarGrid(QWidget* parent) : QWidget(parent) {
    // A function-local static installs the factory once per process, however many grids are made.
    static const bool accessible = (QAccessible::installFactory(&CalendarAccessibleFactory), true);
    (void)accessible;
    // paintEvent fills its whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Seven cells wide, and the weekday header plus kCalendarWeeks rows of cells high.
    setFixedSize(sizeHint());
}

QSize CalendarGrid::sizeHint() const {
    return {7 * kCellWidth, kHeaderHeight + kCalendarWeeks * kCellHeight};
}

// Cell 9 lies in column 2 and row 1: x = 2 * kCellWidth, y = kHeaderHeight + kCellHeight.
QRect CalendarGrid::CellRect(int i) const {
    return {(i % 7) * kCellWidth, kHeaderHeight + (i / 7) * kCellHeight, kCellWidth, kCellHeight};
}

// Points in the weekday header, or outside the grid, give -1.
int CalendarGrid::CellAt(const QPoint& p) const {
    for (int i = 0; i < kCells; ++i)
        if (CellRect(i).contains(p))
            return i;
    return -1;
}

QFont CalendarGrid::LabelFont() const {
    QFont small = font();
    // 80% of the widget's font but never under 6 points: 10 pt gives 8, and 7 pt gives 5.6, raised
    // to 6.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
    return small;
}

QFont CalendarGrid::MarkFont() const {
    // The eclipse's half disc needs more than the text's size to be read.
    QFont marks = font();
    marks.setPointSizeF(marks.pointSizeF() * 1.2);
    // A Japanese Gothic draws the half disc as a speck: a face drawn for
    // symbols first, the text's own after it where that one is missing.
    QStringList families = marks.families();
    // A font known only by its family gives an empty list, so that family is kept as the fallback
    // after DejaVu Sans.
    if (families.isEmpty())
        families << marks.family();
    families.prepend(QStringLiteral("DejaVu Sans"));
    marks.setFamilies(families);
    return marks;
}

// Top right, inside the cell's one-pixel border.
QRect CalendarGrid::PictureRect(int i) const {
    const QRect cell = CellRect(i);
    // The picture ends two pixels left of the cell's last column and starts one pixel below its
    // top.
    return {cell.right() - 1 - kPictureSize, cell.top() + 1, kPictureSize, kPictureSize};
}

QRect CalendarGrid::DateRect(int i) const {
    const QRect cell = CellRect(i);
    // The date runs from 3 pixels inside the cell to 2 pixels short of the picture, in the row
    // above the labels.
    return {cell.left() + 3, cell.top() + 1, PictureRect(i).left() - 2 - (cell.left() + 3),
            kTopRow - 1};
}

QString CalendarGrid::MarkText(int i) const {
    // A cell with no day has no marks, and so MarkRect gives it an empty rectangle.
    if (i < 0 || i >= static_cast<int>(month_.days.size()))
        return {};
    const CalendarDay& d = month_.days[static_cast<std::size_t>(i)];
    // The marks come in the same order that paintEvent draws them, so this text measures the width
    // they take.
    return (d.supermoon ? kSupermoonMark : QString()) + (d.eclipse ? kEclipseMark : QString()) +
           (d.solarEclipse ? kSolarMark : QString());
}

QRect CalendarGrid::MarkRect(int i) const {
    const QString marks = MarkText(i);
    if (marks.isEmpty())
        return {};
    const QRect date = DateRect(i);
    // The marks start 2 pixels after the day number, which is measured in the widget's font, the
    // font the number is drawn in.
    const int number = QFontMetrics(font()).horizontalAdvance(
        QString::number(month_.days[static_cast<std::size_t>(i)].day));
    return {date.left() + number + 2, date.top(), QFontMetrics(MarkFont()).horizontalAdvance(marks),
            date.height()};
}

// Under the date and the picture, inside the cell's one-pixel border.
QRect CalendarGrid::LabelRect(int i) const {
    // The labels start at kTopRow, below the date and the picture.
    return CellRect(i).adjusted(2, kTopRow, -2, -1);
}

QStringList CalendarGrid::DrawnLines(int i) const {
    if (i < 0 || i >= static_cast<int>(cellEvents_.size()))
        return {};
    const QFontMetrics metrics(LabelFont());
    const QRect r = LabelRect(i);
    const auto& events = cellEvents_[static_cast<std::size_t>(i)];
    // Lines a line spacing apart, as drawText sets them; the last needs only
    // its height. Never fewer lines than events: one runs below the cell
    // rather than vanish.
    const int fit = (r.height() - metrics.height()) / metrics.lineSpacing() + 1;
    return CellLines(events, metrics, r.width(), std::max(fit, static_cast<int>(events.size())));
}

// Replaces the month and works out each day's picture, cell lines, tooltip and spoken name in the
// order of month.days, so pictures_, labels_, cellEvents_, hints_ and names_ have one entry per
// day at the same index. Paint, tooltips and accessibility read only these.
void CalendarGrid::Show(CalendarMonth month, int firstWeekday, const GadgetSettings& settings) {
    month_ = std::move(month);
    formColor_ = settings.formColor;
    weekdays_.clear();
    weekdaysLong_.clear();
    for (int c = 0; c < 7; ++c) {
        // Column c shows weekday (firstWeekday - 1 + c) % 7 + 1: with Sunday (7) first, column 0
        // is 7 and column 1 is 1, Monday.
        weekdays_ << WeekdayName((firstWeekday - 1 + c) % 7 + 1);
        weekdaysLong_ << WeekdayLongName((firstWeekday - 1 + c) % 7 + 1);
    }

    pictures_.clear();
    labels_.clear();
    cellEvents_.clear();
    hints_.clear();
    names_.clear();
    const MoonView view = ViewOf(settings);
    for (const CalendarDay& d : month_.days) {
        // Each picture as the gadget draws its own, on the gadget's colour,
        // mirrored in the southern view, upright.
        Bitmap picture(kPictureSize, kPictureSize);
        DrawPhasePicture(picture, MoonState{d.age, d.principalPhase}, kPictureRadius,
                         MoonPictureColors(settings), view);
        pictures_.push_back(std::move(picture));

        QStringList label;
        std::vector<CellEvent> shown;
        //: %1 the date, %2 the Moon's age
        QStringList hint{
            Tr::tr("%1 月齢 %2")
                .arg(ShortMonthDay(d.month, d.day), QString::fromStdU16String(FormatAge(d.age)))};
        QStringList spoken;
        for (const sky::MoonEvent& e : d.events) {
            const bool eclipse =
                e.kind == sky::EventKind::LunarEclipse || e.kind == sky::EventKind::SolarEclipse;
            const CellEvent text{EventName(e), ShortLocalTime(e.unixSeconds),
                                 e.kind == sky::EventKind::LunarEclipse   ? kEclipseMark
                                 : e.kind == sky::EventKind::SolarEclipse ? kSolarMark
                                                                          : QString()};
            const QString line = text.name + QLatin1Char(' ') + text.time;
            // Only phases and eclipses get a line in the cell; every other event appears only in
            // the tooltip and in the spoken name.
            if (IsPhase(e.kind) || eclipse) {
                label << line;
                shown.push_back(text);
            }
            QString full = line;
            if (e.kind == sky::EventKind::FullMoon && e.supermoon)
                full += QLatin1Char(' ') + SupermoonText();
            if (e.kind == sky::EventKind::LunarEclipse && e.visible)
                full += QLatin1Char(' ') + VisibleText(e.visible);
            // The tooltip takes every event, with its supermoon and visibility notes.
            hint << full;
            spoken << EventText(e);
        }
        labels_ << label.join(QLatin1Char('\n'));
        cellEvents_.push_back(std::move(shown));
        hints_ << hint.join(QLatin1Char('\n'));
        //: %1 the weekday, %2 the month, %3 the day of the month: "Thursday 24 December"
        const QString date = Tr::tr("%2%3日 %1")
                                 .arg(WeekdayLongName(Weekday(d.year, d.month, d.day)),
                                      MonthBesideDay(d.month), QString::number(d.day));
        //: %1 a day, %2 its events
        names_ << (spoken.isEmpty() ? date : Tr::tr("%1: %2").arg(date, spoken.join(Tr::tr("、"))));
    }
    update();
    // Every cell's name may have changed with the new month, so each one is announced.
    for (int i = 0; i < kCells; ++i)
        TellCell(this, i, QAccessible::NameChanged);
}

// A cell of -1 clears the selection, for a selected date that the grid does not show.
void CalendarGrid::SetSelected(int cell) {
    if (cell == selected_)
        return;
    selected_ = cell;
    update();
    TellCell(this, cell, QAccessible::Selection);
    // Focus is announced only while the grid holds the keyboard, so a selection changed from the
    // buttons does not claim focus for it.
    if (hasFocus())
        TellFocus();
}

void CalendarGrid::TellFocus() {
    TellCell(this, selected_, QAccessible::Focus);
}

bool CalendarGrid::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int i = CellAt(help->pos());
        // The tooltip is bound to the cell's rectangle, so moving to another cell brings up that
        // cell's hint; outside the cells it is hidden. Both cases consume the event.
        if (i >= 0 && i < hints_.size()) {
            QToolTip::showText(help->globalPos(), hints_[i], this, CellRect(i));
            return true;
        }
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void CalendarGrid::keyPressEvent(QKeyEvent* e) {
    // MoonCalendar's handler takes the navigation keys; any other key goes on to the widget.
    if (onKey && onKey(e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void CalendarGrid::mousePressEvent(QMouseEvent* e) {
    // A click in a cell selects it through onClick; a click anywhere, even in the header, also
    // gives the grid the keyboard.
    const int cell = CellAt(e->position().toPoint());
    if (cell >= 0 && onClick)
        onClick(cell);
    setFocus(Qt::MouseFocusReason);
}

void CalendarGrid::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Repainted so the selection frame turns thick, and the selected cell is announced as focused.
    update();
    TellFocus();
}

void CalendarGrid::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

void CalendarGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFont small = LabelFont();
    const QFontMetrics metrics(small);
    p.setPen(palette().text().color());
    for (int c = 0; c < weekdays_.size(); ++c)
        p.drawText(QRect(c * kCellWidth, 0, kCellWidth, kHeaderHeight), Qt::AlignCenter,
                   weekdays_[c]);
    // Lines between the days: each picture and mark plainly in its own cell.
    p.setPen(palette().mid().color());
    for (int c = 0; c <= 7; ++c) {
        // The last line would fall at width(), one pixel outside the widget, and is pulled in to
        // the last column.
        const int x = std::min(c * kCellWidth, width() - 1);
        p.drawLine(x, kHeaderHeight, x, height() - 1);
    }
    for (int r = 0; r <= kCalendarWeeks; ++r) {
        const int y = std::min(kHeaderHeight + r * kCellHeight, height() - 1);
        p.drawLine(0, y, width() - 1, y);
    }
    for (int i = 0; i < static_cast<int>(month_.days.size()); ++i) {
        const CalendarDay& d = month_.days[static_cast<std::size_t>(i)];
        // Inset one pixel so that the fill of today stays inside the lines between the days.
        const QRect cell = CellRect(i).adjusted(1, 1, -1, -1);
        if (d.today)
            p.fillRect(cell, palette().highlight());
        // Today's number takes the highlighted text colour on its highlight, and days from the
        // months around take the placeholder colour.
        const QColor text = d.today     ? palette().highlightedText().color()
                            : d.inMonth ? palette().text().color()
                                        : palette().placeholderText().color();
        p.setPen(text);
        p.setFont(font());
        p.drawText(DateRect(i), Qt::AlignLeft | Qt::AlignTop, QString::number(d.day));
        if (d.supermoon || d.eclipse || d.solarEclipse) {
            p.setFont(MarkFont());
            const QRect marks = MarkRect(i);
            int x = marks.left();
            const QFontMetrics markMetrics(MarkFont());
            // The marks are drawn one after another from the left of MarkRect, each in its own
            // colour, moving on by its width.
            for (const auto& [on, mark, colour] :
                 {std::tuple{d.supermoon, kSupermoonMark, kSupermoonColor},
                  std::tuple{d.eclipse, kEclipseMark, kEclipseColor},
                  std::tuple{d.solarEclipse, kSolarMark, kSolarColor}}) {
                if (!on)
                    continue;
                p.setPen(QtColor(colour));
                p.drawText(
                    QRect(x, marks.top(), markMetrics.horizontalAdvance(mark), marks.height()),
                    Qt::AlignLeft | Qt::AlignTop, mark);
                x += markMetrics.horizontalAdvance(mark);
            }
        }
        p.drawImage(PictureRect(i).topLeft(), ImageView(pictures_[static_cast<std::size_t>(i)]));
        p.setFont(small);
        // The labels skip the placeholder colour, so out-of-month events read as clearly as the
        // month's own.
        p.setPen(d.today ? palette().highlightedText().color() : palette().text().color());
        const QRect label = LabelRect(i);
        const QStringList lines = DrawnLines(i);
        // Line k is drawn k line spacings below the top, as DrawnLines counted them; one more line
        // than fits runs below the cell.
        for (int k = 0; k < lines.size(); ++k)
            p.drawText(QRect(label.left(), label.top() + k * metrics.lineSpacing(), label.width(),
                             metrics.height()),
                       Qt::AlignHCenter | Qt::AlignTop, lines[k]);
        if (i == selected_) {
            // The selected day framed; twice as thick while the calendar
            // has the keyboard.
            QPen frame(d.today ? palette().highlightedText().color()
                               : palette().highlight().color());
            frame.setWidth(hasFocus() ? 2 : 1);
            p.setPen(frame);
            p.setBrush(Qt::NoBrush);
            // Inset one more pixel inside the filled area, so that a 2-pixel frame does not cover
            // the lines between the days.
            p.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    }
}

// Builds a heading, then kRows pairs of an event row and a note under it; the notes stay hidden
// until a solar eclipse's row fills one.
ComingEvents::ComingEvents(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto* heading = new QLabel(Tr::tr("これからの出来事"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    for (int i = 0; i < kRows; ++i) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        rows_.push_back(label);
        layout->addWidget(label);
        // Under a solar eclipse's row: what the place sees and the safety
        // line, wrapped within the column rather than widening it.
        auto* note = new QLabel(this);
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        // With horizontal size Ignored, the note's wrapped text takes the column's width and never
        // sets it.
        note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        note->setContentsMargins(12, 0, 0, 2);
        note->hide();
        notes_.push_back(note);
        layout->addWidget(note);
    }
}

// Picks from up to kSearched events after now the next kPhases principal phases and the first
// perigee, apogee, supermoon, lunar eclipse and solar eclipse, each taken once, and returns them
// in time order.
std::vector<sky::MoonEvent> ComingEventList(Instant now, const std::optional<sky::Place>& place) {
    // Two years of events hold the next supermoon and lunar eclipse.
    constexpr int kSearched = 160;
    std::vector<sky::MoonEvent> shown;
    int phases = 0;
    bool perigee = false, apogee = false, supermoon = false, eclipse = false, solar = false;
    for (const sky::MoonEvent& e : sky::EventsAfter(now, kSearched, place)) {
        // An event is one row, whatever it is shown for: a supermoon among
        // the next four phases is that phase's row.
        bool take = false;
        if (IsPhase(e.kind) && phases < ComingEvents::kPhases) {
            ++phases;
            take = true;
        }
        if (e.kind == sky::EventKind::Perigee && !perigee)
            perigee = take = true;
        if (e.kind == sky::EventKind::Apogee && !apogee)
            apogee = take = true;
        // A supermoon full moon taken among the phases only sets its flag here, so it stays a
        // single row.
        if (e.kind == sky::EventKind::FullMoon && e.supermoon && !supermoon)
            supermoon = take = true;
        if (e.kind == sky::EventKind::LunarEclipse && !eclipse)
            eclipse = take = true;
        if (e.kind == sky::EventKind::SolarEclipse && !solar)
            solar = take = true;
        if (take)
            shown.push_back(e);
        // The search stops early once every kind has been found; otherwise it ends after kSearched
        // events, and a kind not found then simply has no row.
        if (phases == ComingEvents::kPhases && perigee && apogee && supermoon && eclipse && solar)
            break;
    }
    // A stable sort keeps events at the same instant in the order the search gave them.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.unixSeconds < b.unixSeconds; });
    return shown;
}

void ComingEvents::Refresh(Instant now, const std::optional<sky::Place>& place) {
    // The events change at most when one passes, the date turns or the place
    // moves; in between only the countdowns follow the minute.
    const WallClockTime today = LocalTime(now);
    // The place counts as moved when either coordinate differs at all, or when it appears or
    // disappears.
    const bool samePlace = place.has_value() == place_.has_value() &&
                           (!place || (place->latitudeDegrees == place_->latitudeDegrees &&
                                       place->longitudeDegrees == place_->longitudeDegrees));
    // Once the first listed event is due, the list is searched again so that it drops out.
    const bool passed = !events_.empty() && events_.front().unixSeconds <= now;
    // searches_ is 0 until the first search, so the first call always searches.
    if (searches_ == 0 || !samePlace || passed || today.year != day_.year ||
        today.month != day_.month || today.day != day_.day) {
        events_ = ComingEventList(now, place);
        place_ = place;
        day_ = today;
        ++searches_;
    }
    // Rows beyond the events found are cleared, and so are their notes.
    for (int i = 0; i < kRows; ++i) {
        QLabel* label = rows_[static_cast<std::size_t>(i)];
        QLabel* note = notes_[static_cast<std::size_t>(i)];
        QString text, noteText;
        if (i < static_cast<int>(events_.size())) {
            const sky::MoonEvent& e = events_[static_cast<std::size_t>(i)];
            // "満月、スーパームーン", "Full moon, Supermoon": parted from the
            // name as in the day's line, so they do not read as one name.
            text = EventName(e);
            if (e.kind == sky::EventKind::FullMoon && e.supermoon)
                text += Tr::tr("、") + SupermoonText();
            if (e.kind == sky::EventKind::LunarEclipse && e.visible)
                text += Tr::tr("、") + VisibleText(e.visible);
            text += QStringLiteral("  ") + ShortLocalDateTime(e.unixSeconds, now) +
                    QStringLiteral("  ") + Countdown(now, e.unixSeconds);
            if (e.kind == sky::EventKind::SolarEclipse) {
                // place_ now holds the place the list was searched for, so the note matches the
                // events.
                if (place_)
                    noteText = SolarSeenShort(e.seenFrom) + QLatin1Char('\n');
                noteText += SolarSafetyText();
            }
        }
        // Most calls come each minute and change only the countdowns, so labels whose text is the
        // same are left alone.
        if (label->text() != text)
            label->setText(text);
        if (note->text() != noteText)
            note->setText(noteText);
        note->setVisible(!noteText.isEmpty());
    }
}

// Rows outside 0 to kRows - 1 have no note.
QString ComingEvents::Note(int row) const {
    return row >= 0 && row < kRows ? notes_[static_cast<std::size_t>(row)]->text() : QString();
}

// Only rows that show an event, in row order.
QStringList ComingEvents::Lines() const {
    QStringList lines;
    for (const QLabel* label : rows_)
        if (!label->text().isEmpty())
            lines << label->text();
    return lines;
}

MoonCalendar::MoonCalendar(QWidget* parent) : QWidget(parent) {
    previous_ = new QPushButton(QStringLiteral("◀"), this);
    next_ = new QPushButton(QStringLiteral("▶"), this);
    previous_->setAccessibleName(Tr::tr("前の月"));
    next_->setAccessibleName(Tr::tr("次の月"));
    previous_->setToolTip(Tr::tr("前の月 (Page Up)"));
    next_->setToolTip(Tr::tr("次の月 (Page Down)"));
    for (QPushButton* b : {previous_, next_}) {
        b->setFocusPolicy(Qt::StrongFocus);
        // autoDefault off, so Enter pressed inside a dialog does not press these buttons.
        b->setAutoDefault(false);
        b->setFixedWidth(32);
    }
    title_ = new QLabel(this);
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    grid_ = new CalendarGrid(this);
    dayLine_ = new QLabel(this);
    dayLine_->setTextFormat(Qt::PlainText);
    dayLine_->setWordWrap(true);
    dayLine_->setAccessibleName(Tr::tr("選んだ日"));
    legend_ = new QLabel(this);
    legend_->setTextFormat(Qt::RichText);
    legend_->setWordWrap(true);
    // The legend is in the font the cells' labels use.
    legend_->setFont(grid_->LabelFont());
    //: %1 the evening hour the pictures show
    const QString legend = Tr::tr("★ スーパームーン　◐ 月食　☀ "
                                  "日食　各日%1の月：白は主な月相の近く、灰色の影は新月の近く")
                               .arg(ShortTime(kCalendarEveningHour, 0));
    // The marks in the legend as in the cells: their colour and size.
    QString rich = legend.toHtmlEscaped();
    // The family the cells draw them in: beside Japanese text a Japanese
    // font would be picked, whose half disc is a speck.
    const QString size = QString::number(grid_->MarkFont().pointSizeF());
    const QString family = QFontInfo(grid_->MarkFont()).family().toHtmlEscaped();
    for (const auto& [mark, colour] :
         {std::pair{kSupermoonMark, kSupermoonColor}, std::pair{kEclipseMark, kEclipseColor},
          std::pair{kSolarMark, kSolarColor}})
        rich.replace(mark, QStringLiteral("<span style=\"color:%1; font-size:%2pt; "
                                          "font-family:'%3'\">%4</span>")
                               .arg(QtColor(colour).name(), size, family, mark));
    // Kept as written: rich text would fold the spaces that part the entries.
    legend_->setText(QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>").arg(rich));
    // Assistive technology reads the legend as plain text, without the markup.
    legend_->setAccessibleName(legend);

    auto* header = new QHBoxLayout;
    header->addWidget(previous_);
    header->addWidget(title_, 1);
    header->addWidget(next_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(grid_);
    layout->addWidget(dayLine_);
    layout->addWidget(legend_);
    // The labels wrap within the grid's width rather than widen the window.
    for (QLabel* label : {dayLine_, legend_})
        label->setMaximumWidth(grid_->width());

    connect(previous_, &QPushButton::clicked, this, [this] { PreviousMonth(); });
    connect(next_, &QPushButton::clicked, this, [this] { NextMonth(); });
    // The grid hands its keys and clicks here, where the month and the selection are kept.
    grid_->onKey = [this](QKeyEvent* e) { return KeyPressed(e); };
    grid_->onClick = [this](int cell) {
        const auto& days = grid_->Month().days;
        // Cells beyond the month's days are ignored.
        if (cell >= 0 && cell < static_cast<int>(days.size())) {
            const CalendarDay& d = days[static_cast<std::size_t>(cell)];
            SelectDate(d.year, d.month, d.day);
        }
    };
}

void MoonCalendar::Refresh(const GadgetSettings& settings, Instant now,
                           const std::optional<sky::Place>& place) {
    const WallClockTime local = LocalTime(now);
    const Date today{local.year, local.month, local.day};
    // Compared before place_ is overwritten below.
    const bool samePlace = place.has_value() == place_.has_value() &&
                           (!place || (place->latitudeDegrees == place_->latitudeDegrees &&
                                       place->longitudeDegrees == place_->longitudeDegrees));
    const bool newDay = !(today == today_);
    // changed is worked out before settings_, place_ and today_ take the new values.
    const bool changed = !shown_ || newDay || !(settings == settings_) || !samePlace;
    // now_ is kept even without a rebuild; the next Rebuild uses it.
    now_ = now;
    // The first call shows today's month with today selected.
    if (!shown_) {
        year_ = today.year;
        month_ = today.month;
        selected_ = today;
        shown_ = true;
    } else if (newDay && year_ == today_.year && month_ == today_.month) {
        // Still on the month of the day before: it follows today, and so does
        // a selection that was on the day before (or left in the old month).
        if (selected_ == today_ || today.month != month_ || today.year != year_)
            selected_ = today;
        year_ = today.year;
        month_ = today.month;
    }
    today_ = today;
    settings_ = settings;
    place_ = place;
    // Without a change, nothing is rebuilt.
    if (changed)
        Rebuild();
}

void MoonCalendar::ThisMonth() {
    year_ = today_.year;
    month_ = today_.month;
    selected_ = today_;
    Rebuild();
}

// The day is kept where the new month has it: 31 January moved by one month becomes 28 February in
// a common year. Months beyond kFirstYear to kLastYear are refused.
bool MoonCalendar::Move(int months) {
    int year = year_, month = month_;
    AddMonths(year, month, months);
    if (year < kFirstYear || year > kLastYear)
        return false;
    return SelectDate(year, month, std::min(selected_.day, DaysInMonth(year, month)));
}

// Only the year is checked against the range. Another month is rebuilt, which ends in
// ShowSelection; in the same month only the selection moves.
bool MoonCalendar::SelectDate(int year, int month, int day) {
    if (year < kFirstYear || year > kLastYear)
        return false;
    selected_ = {year, month, day};
    if (year != year_ || month != month_) {
        year_ = year;
        month_ = month;
        Rebuild();
    } else {
        ShowSelection();
    }
    return true;
}

bool MoonCalendar::KeyPressed(QKeyEvent* e) {
    // In a right-to-left layout, left and right swap, so the arrows follow the columns as they are
    // drawn.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    int days = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        days = rightToLeft ? 1 : -1;
        break;
    case Qt::Key_Right:
        days = rightToLeft ? -1 : 1;
        break;
    case Qt::Key_Up:
        days = -7;
        break;
    case Qt::Key_Down:
        days = 7;
        break;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier)
            ThisMonth();
        else
            SelectDate(year_, month_, 1);
        return true;
    case Qt::Key_End:
        SelectDate(year_, month_, DaysInMonth(year_, month_));
        return true;
    case Qt::Key_PageUp:
        PreviousMonth();
        return true;
    case Qt::Key_PageDown:
        NextMonth();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Selecting the selected day again shows its month if it is not shown and refreshes the
        // day's line.
        SelectDate(selected_.year, selected_.month, selected_.day);
        return true;
    default:
        return false;
    }
    // Steps go through day numbers, so they cross months: 31 January + 1 is 1 February, and
    // SelectDate then shows February.
    const CivilDate d =
        CivilFromDays(DaysFromCivil(selected_.year, selected_.month, selected_.day) + days);
    SelectDate(static_cast<int>(d.year), d.month, d.day);
    return true;
}

void MoonCalendar::Rebuild() {
    ++builds_;
    // Qt numbers the weekdays Monday 1 to Sunday 7, as Show and WeekdayName expect.
    const int firstWeekday = static_cast<int>(QLocale().firstDayOfWeek());
    grid_->Show(BuildCalendarMonth(year_, month_, firstWeekday, now_, place_), firstWeekday,
                settings_);
    title_->setText(MonthTitle(year_, month_));
    grid_->setAccessibleName(title_->text());
    // The buttons go dark at January of kFirstYear and December of kLastYear, the same bounds that
    // Move refuses to pass.
    previous_->setEnabled(!(year_ == kFirstYear && month_ == 1));
    next_->setEnabled(!(year_ == kLastYear && month_ == 12));
    ShowSelection();
}

void MoonCalendar::ShowSelection() {
    const auto& days = grid_->Month().days;
    int cell = -1;
    // A date shown twice would leave the last matching cell selected; a date not shown leaves -1.
    for (std::size_t i = 0; i < days.size(); ++i)
        if (days[i].year == selected_.year && days[i].month == selected_.month &&
            days[i].day == selected_.day)
            cell = static_cast<int>(i);
    grid_->SetSelected(cell);
    if (cell < 0) {
        dayLine_->clear();
        return;
    }
    // The day's events and, with a place, when the Moon rises and sets that
    // local day.
    QString text = grid_->CellName(cell);
    if (place_) {
        // The local day runs from its own start to the start of the next day.
        const Instant from = LocalDayStart(selected_.year, selected_.month, selected_.day);
        const CivilDate next =
            CivilFromDays(DaysFromCivil(selected_.year, selected_.month, selected_.day) + 1);
        const Instant to = LocalDayStart(static_cast<int>(next.year), next.month, next.day);
        const sky::MoonSpan span = sky::MoonEventsBetween(double(from), double(to), *place_);
        const auto at = [](const std::optional<double>& t) {
            // The optional is read without a check; at is only called where the code above has
            // tested it.
            return ShortLocalTime(static_cast<Instant>(std::llround(*t)));
        };
        // Only the first rise and the first set in the span are named.
        text += Tr::tr("　") + (span.first.rise ? Tr::tr("月の出 %1").arg(at(span.first.rise))
                                                : Tr::tr("月の出なし"));
        // The set follows the rise mid-sentence: its own texts, so that a
        // language that capitalises a sentence's start need not here.
        text +=
            Tr::tr("、") +
            (span.first.set
                 ? Tr::tr("月の入り %1", "after the moonrise and a comma").arg(at(span.first.set))
                 : Tr::tr("月の入りなし", "after the moonrise and a comma"));
    }
    // A solar eclipse that day: what the place sees of it, and the warning.
    for (const sky::MoonEvent& e : days[static_cast<std::size_t>(cell)].events) {
        // Each solar eclipse of the day adds what the place sees, when there is a place, and
        // always adds the safety text.
        if (e.kind != sky::EventKind::SolarEclipse)
            continue;
        if (place_)
            text += QLatin1Char('\n') + SolarSeenShort(e.seenFrom);
        text += QLatin1Char('\n') + SolarSafetyText();
    }
    dayLine_->setText(text);
}
