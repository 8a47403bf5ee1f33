#include "app/MoonCalendar.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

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

QString Tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("MoonCalendar", text, disambiguation, n);
}

// weekday: 1 Monday ... 7 Sunday, as QLocale numbers them.
QString WeekdayName(int weekday) {
    static const char* const kNames[] = {"月", "火", "水", "木", "金", "土", "日"};
    return Tr(kNames[(weekday + 6) % 7]);
}

QString MonthName(int month) {
    static const char* const kNames[] = {"1月", "2月", "3月", "4月",  "5月",  "6月",
                                         "7月", "8月", "9月", "10月", "11月", "12月"};
    return Tr(kNames[(month + 11) % 12]);
}

// %1 the year, %2 the month's name.
QString TitleFormat() {
    return Tr("%1年%2");
}

QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString LocalHourMinute(Instant t) {
    const WallClockTime f = LocalTime(NearestMinute(t));
    return TwoDigits(f.hour) + QLatin1Char(':') + TwoDigits(f.minute);
}

QString EventName(const sky::MoonEvent& e) {
    const EventTexts texts = EventNameTexts(e);
    return QCoreApplication::translate(std::string(texts.context).c_str(),
                                       std::string(texts.japanese).c_str());
}

bool IsPhase(sky::EventKind k) {
    return k == sky::EventKind::NewMoon || k == sky::EventKind::FirstQuarter ||
           k == sky::EventKind::FullMoon || k == sky::EventKind::LastQuarter;
}

QString SupermoonText() {
    return Tr("スーパームーン");
}

QString VisibleText(const std::optional<bool>& visible) {
    if (!visible)
        return {};
    return *visible ? Tr("見える") : Tr("見えない");
}

// "6日後", "in 6 days".
QString Countdown(Instant now, Instant then) {
    const auto dayNumber = [](Instant t) {
        const WallClockTime f = LocalTime(t);
        return DaysFromCivil(f.year, f.month, f.day);
    };
    const CountdownTexts c = CountdownTo(now, then, dayNumber(then) - dayNumber(now));
    return Tr(std::string(c.japanese).c_str(), nullptr, static_cast<int>(c.count));
}

constexpr Color kEclipseColor = 0x2020C0;   // red (0x00BBGGRR)
constexpr Color kSupermoonColor = 0x0080E0; // orange

QColor QtColor(Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

QStringList CellLines(const std::vector<CellEvent>& events, const QFontMetrics& metrics, int width,
                      int maxLines) {
    const auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= width; };
    int spare = maxLines - static_cast<int>(events.size());
    QStringList lines;
    for (const CellEvent& e : events) {
        const QString whole = e.name + QLatin1Char(' ') + e.time;
        if (fits(whole)) {
            lines << whole;
        } else if (spare > 0) {
            --spare;
            lines << metrics.elidedText(e.name, Qt::ElideRight, width) << e.time;
        } else {
            // Kerning may make the joined line a pixel wider than its parts.
            const QString tail = QLatin1Char(' ') + e.time;
            QString line = tail;
            for (int room = width - metrics.horizontalAdvance(tail); room > 0; --room) {
                line = metrics.elidedText(e.name, Qt::ElideRight, room) + tail;
                if (fits(line))
                    break;
            }
            lines << line;
        }
    }
    return lines;
}

CalendarGrid::CalendarGrid(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

QSize CalendarGrid::sizeHint() const {
    return {7 * kCellWidth, kHeaderHeight + kCalendarWeeks * kCellHeight};
}

QRect CalendarGrid::CellRect(int i) const {
    return {(i % 7) * kCellWidth, kHeaderHeight + (i / 7) * kCellHeight, kCellWidth, kCellHeight};
}

QFont CalendarGrid::LabelFont() const {
    QFont small = font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
    return small;
}

// Under the picture, inside the cell's one-pixel border.
QRect CalendarGrid::LabelRect(int i) const {
    return CellRect(i).adjusted(2, 1 + kPictureTop + kPictureSize, -2, -1);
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

void CalendarGrid::Show(CalendarMonth month, int firstWeekday, const GadgetSettings& settings,
                        const std::optional<sky::Place>& place) {
    month_ = std::move(month);
    formColor_ = settings.formColor;
    weekdays_.clear();
    for (int c = 0; c < 7; ++c)
        weekdays_ << WeekdayName((firstWeekday - 1 + c) % 7 + 1);

    pictures_.clear();
    labels_.clear();
    cellEvents_.clear();
    hints_.clear();
    // Turned as seen from the place, each evening's Moon at its own hour.
    for (const CalendarDay& d : month_.days) {
        // Each picture as the gadget draws its own, on the gadget's colour,
        // seen as the gadget is.
        std::optional<double> brightLimb;
        if (place && settings.TurnsAsSeen())
            brightLimb = sky::MoonPositionAt(double(d.evening), *place).brightLimbFromZenithDegrees;
        Bitmap picture(kPictureSize, kPictureSize);
        DrawPhasePicture(picture, MoonState{d.age, d.principalPhase}, kPictureRadius,
                         MoonPictureColors(settings), ViewAsSeen(settings, d.age, brightLimb));
        pictures_.push_back(std::move(picture));

        QStringList label;
        std::vector<CellEvent> shown;
        QStringList hint{Tr("%1/%2 月齢 %3")
                             .arg(d.month)
                             .arg(d.day)
                             .arg(QString::fromStdU16String(FormatAge(d.age)))};
        for (const sky::MoonEvent& e : d.events) {
            const CellEvent text{EventName(e), LocalHourMinute(e.unixSeconds)};
            const QString line = text.name + QLatin1Char(' ') + text.time;
            if (IsPhase(e.kind) || e.kind == sky::EventKind::LunarEclipse) {
                label << line;
                shown.push_back(text);
            }
            QString full = line;
            if (e.kind == sky::EventKind::FullMoon && e.supermoon)
                full += QLatin1Char(' ') + SupermoonText();
            if (e.kind == sky::EventKind::LunarEclipse && e.visible)
                full += QLatin1Char(' ') + VisibleText(e.visible);
            hint << full;
        }
        labels_ << label.join(QLatin1Char('\n'));
        cellEvents_.push_back(std::move(shown));
        hints_ << hint.join(QLatin1Char('\n'));
    }
    update();
}

bool CalendarGrid::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        for (int i = 0; i < hints_.size(); ++i) {
            if (CellRect(i).contains(help->pos())) {
                QToolTip::showText(help->globalPos(), hints_[i], this, CellRect(i));
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void CalendarGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFont small = LabelFont();
    const QFontMetrics metrics(small);
    for (int c = 0; c < weekdays_.size(); ++c)
        p.drawText(QRect(c * kCellWidth, 0, kCellWidth, kHeaderHeight), Qt::AlignCenter,
                   weekdays_[c]);
    for (int i = 0; i < static_cast<int>(month_.days.size()); ++i) {
        const CalendarDay& d = month_.days[static_cast<std::size_t>(i)];
        const QRect cell = CellRect(i).adjusted(1, 1, -1, -1);
        if (d.today)
            p.fillRect(cell, palette().highlight());
        p.setPen(d.today     ? palette().highlightedText().color()
                 : d.inMonth ? palette().text().color()
                             : palette().placeholderText().color());
        p.setFont(font());
        p.drawText(cell.adjusted(3, 1, -3, 0), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(d.day));
        if (d.supermoon || d.eclipse) {
            p.setPen(QtColor(d.eclipse ? kEclipseColor : kSupermoonColor));
            p.drawText(cell.adjusted(3, 1, -3, 0), Qt::AlignRight | Qt::AlignTop,
                       QString(d.eclipse ? QStringLiteral("◐") : QString()) +
                           (d.supermoon ? QStringLiteral("★") : QString()));
        }
        p.drawImage(cell.center().x() - kPictureSize / 2, cell.top() + kPictureTop,
                    ImageView(pictures_[static_cast<std::size_t>(i)]));
        p.setFont(small);
        p.setPen(d.today ? palette().highlightedText().color() : palette().text().color());
        const QRect label = LabelRect(i);
        const QStringList lines = DrawnLines(i);
        for (int k = 0; k < lines.size(); ++k)
            p.drawText(QRect(label.left(), label.top() + k * metrics.lineSpacing(), label.width(),
                             metrics.height()),
                       Qt::AlignHCenter | Qt::AlignTop, lines[k]);
    }
}

ComingEvents::ComingEvents(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto* heading = new QLabel(Tr("これからの出来事"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    for (int i = 0; i < kRows; ++i) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        rows_.push_back(label);
        layout->addWidget(label);
    }
}

std::vector<sky::MoonEvent> ComingEventList(Instant now, const std::optional<sky::Place>& place) {
    // Two years of events hold the next supermoon and lunar eclipse.
    constexpr int kSearched = 160;
    std::vector<sky::MoonEvent> shown;
    int phases = 0;
    bool perigee = false, apogee = false, supermoon = false, eclipse = false;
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
        if (e.kind == sky::EventKind::FullMoon && e.supermoon && !supermoon)
            supermoon = take = true;
        if (e.kind == sky::EventKind::LunarEclipse && !eclipse)
            eclipse = take = true;
        if (take)
            shown.push_back(e);
        if (phases == ComingEvents::kPhases && perigee && apogee && supermoon && eclipse)
            break;
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.unixSeconds < b.unixSeconds; });
    return shown;
}

void ComingEvents::Refresh(Instant now, const std::optional<sky::Place>& place) {
    // The events change at most when one passes, the date turns or the place
    // moves; in between only the countdowns follow the minute.
    const WallClockTime today = LocalTime(now);
    const bool samePlace = place.has_value() == place_.has_value() &&
                           (!place || (place->latitudeDegrees == place_->latitudeDegrees &&
                                       place->longitudeDegrees == place_->longitudeDegrees));
    const bool passed = !events_.empty() && events_.front().unixSeconds <= now;
    if (searches_ == 0 || !samePlace || passed || today.year != day_.year ||
        today.month != day_.month || today.day != day_.day) {
        events_ = ComingEventList(now, place);
        place_ = place;
        day_ = today;
        ++searches_;
    }
    for (int i = 0; i < kRows; ++i) {
        QLabel* label = rows_[static_cast<std::size_t>(i)];
        QString text;
        if (i < static_cast<int>(events_.size())) {
            const sky::MoonEvent& e = events_[static_cast<std::size_t>(i)];
            text = EventName(e);
            if (e.kind == sky::EventKind::FullMoon && e.supermoon)
                text += QLatin1Char(' ') + SupermoonText();
            if (e.kind == sky::EventKind::LunarEclipse && e.visible)
                text += QLatin1Char(' ') + VisibleText(e.visible);
            text += QStringLiteral("  ") + ShortLocalDateTime(e.unixSeconds, now) +
                    QStringLiteral("  ") + Countdown(now, e.unixSeconds);
        }
        if (label->text() != text)
            label->setText(text);
    }
}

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
    previous_->setToolTip(Tr("前の月 (Page Up)"));
    next_->setToolTip(Tr("次の月 (Page Down)"));
    for (QPushButton* b : {previous_, next_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(32);
    }
    title_ = new QLabel(this);
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    grid_ = new CalendarGrid(this);

    auto* header = new QHBoxLayout;
    header->addWidget(previous_);
    header->addWidget(title_, 1);
    header->addWidget(next_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(grid_);

    connect(previous_, &QPushButton::clicked, this, [this] { PreviousMonth(); });
    connect(next_, &QPushButton::clicked, this, [this] { NextMonth(); });
}

void MoonCalendar::Refresh(const GadgetSettings& settings, Instant now,
                           const std::optional<sky::Place>& place) {
    settings_ = settings;
    now_ = now;
    place_ = place;
    if (!shown_) {
        const WallClockTime today = LocalTime(now);
        year_ = today.year;
        month_ = today.month;
        shown_ = true;
    }
    Rebuild();
}

void MoonCalendar::ThisMonth() {
    const WallClockTime today = LocalTime(now_);
    year_ = today.year;
    month_ = today.month;
    Rebuild();
}

void MoonCalendar::Move(int months) {
    AddMonths(year_, month_, months);
    Rebuild();
}

void MoonCalendar::Rebuild() {
    const int firstWeekday = static_cast<int>(QLocale().firstDayOfWeek());
    grid_->Show(BuildCalendarMonth(year_, month_, firstWeekday, now_, place_), firstWeekday,
                settings_, place_);
    title_->setText(TitleFormat().arg(year_).arg(MonthName(month_)));
}
