#include "app/SkySection.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/EventTexts.h"
#include "app/LocalFormats.h"
#include "app/MoonLayout.h"
#include "app/MoonSnapshot.h"
#include "app/ObserverPlace.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "moon/MoonPhases.h"
#include "platform/qt/ImageView.h"
#include "sky/RiseTransitSet.h"

namespace {

// The section's texts, in a context lupdate reads.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(SkySection)
};

// Numbers in the formats the dates follow (Japan's under C).
QLocale Numbers() {
    return FormatLocale(QLocale());
}

QString PlaceLine(const ObserverPlace& p) {
    QString text = PlaceText(p.place.latitudeDegrees, p.place.longitudeDegrees);
    if (p.source == PlaceSource::TimeZone)
        text += Tr::tr("（タイムゾーンからの推定）");
    return text;
}

// One local day: its events in the order they come, or that the Moon stays
// up or below the horizon. Times in the locale's short format, to the
// nearest minute.
QString DayLine(Instant from, Instant to, const sky::Place& place) {
    const sky::MoonSpan span =
        sky::MoonEventsBetween(static_cast<double>(from), static_cast<double>(to), place);
    struct Event {
        const char* caption;
        std::optional<double> t;
    } events[] = {{QT_TRANSLATE_NOOP("SkySection", "月の出 %1"), span.first.rise},
                  {QT_TRANSLATE_NOOP("SkySection", "南中 %1"), span.first.transit},
                  {QT_TRANSLATE_NOOP("SkySection", "月の入り %1"), span.first.set}};
    std::stable_sort(std::begin(events), std::end(events),
                     [](const Event& a, const Event& b) { return a.t && (!b.t || *a.t < *b.t); });
    QStringList parts;
    if (span.NoRiseOrSet())
        parts << (span.upAtStart ? Tr::tr("一日中出ている") : Tr::tr("一日中地平線の下"));
    for (const Event& e : events)
        if (e.t)
            parts << Tr::tr(e.caption).arg(
                ShortLocalTime(static_cast<Instant>(std::llround(*e.t))));
    return parts.join(QStringLiteral("  "));
}

QString Kilometres(double km) {
    // %1 the distance in whole kilometres, with the locale's digit groups.
    return Tr::tr("%1 km").arg(WholeKilometres(km));
}

// What the picture shows, for a screen reader.
QString PictureName(const MoonSnapshot& moon, const MoonView& view, bool turned) {
    const QString phase = PhaseName(moon.phase);
    const QString lit = Numbers().toString(qlonglong(std::lround(100.0 * moon.litFraction)));
    // %1 the phase's name, %2 the lit part in whole per cent.
    QString name = Tr::tr("月の絵: %1、輝面比%2%").arg(phase, lit);
    if (turned)
        name += Tr::tr("、この場所から見た向き");
    else if (view.mirrored)
        name += Tr::tr("、南半球から見た向き");
    return name;
}

} // namespace

// A quoted name, such as a menu item's, kept on one line: a word joiner
// (U+2060) between its characters and no-break spaces for its spaces, so
// that neither a language that breaks between any two characters (Japanese,
// Chinese, Korean) nor a space inside French quotes splits it.
QString KeepQuotedTogether(const QString& text) {
    static constexpr std::pair<char16_t, char16_t> kQuotes[] = {
        {u'「', u'」'}, {u'“', u'”'}, {u'„', u'“'}, {u'«', u'»'}, {u'"', u'"'}};
    constexpr QChar kWordJoiner(0x2060);
    constexpr QChar kNoBreakSpace(0x00A0);
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype close = -1;
        for (const auto& [open, shut] : kQuotes)
            if (text[i] == QChar(open)) {
                close = text.indexOf(QChar(shut), i + 1);
                break;
            }
        if (close < 0) {
            out += text[i++];
            continue;
        }
        for (qsizetype k = i; k <= close; ++k) {
            out += text[k] == u' ' ? kNoBreakSpace : text[k];
            // Never inside a surrogate pair.
            if (k < close && !text[k].isHighSurrogate())
                out += kWordJoiner;
        }
        i = close + 1;
    }
    return out;
}

QLabel* NewValueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

void SetCaptionedText(QLabel* value, const QString& caption, const QString& text) {
    // Set only when changed: a new text lays the window out again and tells
    // assistive technology, every minute otherwise.
    if (value->text() != text)
        value->setText(text);
    // %1 a caption, %2 its value.
    const QString name =
        QCoreApplication::translate("MoonDetailsWindow", "%1: %2").arg(caption, text);
    if (value->accessibleName() != name)
        value->setAccessibleName(name);
}

SkySection::SkySection(QWidget* parent) : QWidget(parent) {
    // Made in reading order, which is the order assistive technology reads.
    auto* heading = new QLabel(Tr::tr("この場所から見た月"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    rows_ = new QWidget(this);
    auto* form = new QFormLayout(rows_);
    form->setContentsMargins(0, 0, 0, 0);
    const auto row = [&](const char* caption) {
        auto* label = new QLabel(Tr::tr(caption), rows_);
        QLabel* value = NewValueLabel(rows_);
        label->setBuddy(value);
        form->addRow(label, value);
        return value;
    };
    place_ = row(QT_TRANSLATE_NOOP("SkySection", "場所"));
    today_ = row(QT_TRANSLATE_NOOP("SkySection", "今日"));
    tomorrow_ = row(QT_TRANSLATE_NOOP("SkySection", "明日"));
    now_ = row(QT_TRANSLATE_NOOP("SkySection", "現在"));
    distance_ = row(QT_TRANSLATE_NOOP("SkySection", "距離"));

    noPlace_ = NewValueLabel(this);
    noPlace_->setWordWrap(true);
    const QString noPlace =
        Tr::tr("月の出と月の入り、月の位置は、メニューの「場所...」で場所を決めると出ます。");
    noPlace_->setText(KeepQuotedTogether(noPlace));
    // Heard as written, without the joiners.
    noPlace_->setAccessibleName(noPlace);
    noPlace_->hide();

    pictureLabel_ = new QLabel(this);
    auto* lines = new QVBoxLayout;
    lines->addWidget(rows_);
    lines->addWidget(noPlace_);
    auto* body = new QHBoxLayout;
    body->addLayout(lines, 1);
    body->addWidget(pictureLabel_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addLayout(body);
}

QList<QWidget*> SkySection::FocusChain() const {
    return {place_, today_, tomorrow_, now_, distance_, noPlace_};
}

void SkySection::Refresh(const GadgetSettings& settings, const MinuteMoon& minute) {
    const std::optional<ObserverPlace>& observer = minute.observer;
    const sky::MoonPosition& p = minute.position;
    const Instant now = minute.moon.at;
    const MoonSnapshot& shown = minute.moon;
    const MoonState& moon = shown.state;
    constexpr int size = 2 * kPictureRadius + 2;
    picture_.SetSize(size, size);
    const MoonView view = ViewAsSeen(settings, moon.age, minute.BrightLimb());
    DrawPhasePicture(picture_, moon, kPictureRadius, MoonPictureColors(settings), view);
    // The picture changes a few times an hour: handed on only then.
    if (const QImage image = ImageView(picture_); image != shownImage_) {
        shownImage_ = image.copy();
        pictureLabel_->setPixmap(QPixmap::fromImage(shownImage_));
    }
    if (const QString name = PictureName(shown, view, observer && settings.TurnsAsSeen());
        pictureLabel_->accessibleName() != name)
        pictureLabel_->setAccessibleName(name);

    rows_->setHidden(!observer);
    noPlace_->setHidden(bool(observer));
    if (!observer) {
        for (QLabel* value : {place_, today_, tomorrow_, now_, distance_}) {
            value->clear();
            value->setAccessibleName(QString());
        }
        return;
    }
    SetCaptionedText(place_, Tr::tr("場所"), PlaceLine(*observer));
    const WallClockTime d = LocalTime(now);
    const Instant midnight = FromLocalTime({d.year, d.month, d.day, 0, 0, 0});
    // The days' events are searched once a day and place: the search takes
    // far longer than the rest of the minute.
    if (!days_ || days_->midnight != midnight ||
        days_->place.latitudeDegrees != observer->place.latitudeDegrees ||
        days_->place.longitudeDegrees != observer->place.longitudeDegrees) {
        const Instant nextMidnight = FromLocalTime({d.year, d.month, d.day + 1, 0, 0, 0});
        const Instant afterThat = FromLocalTime({d.year, d.month, d.day + 2, 0, 0, 0});
        days_ = Days{midnight, observer->place, DayLine(midnight, nextMidnight, observer->place),
                     DayLine(nextMidnight, afterThat, observer->place)};
        ++daySearches_;
    }
    SetCaptionedText(today_, Tr::tr("今日"), days_->today);
    SetCaptionedText(tomorrow_, Tr::tr("明日"), days_->tomorrow);

    const QString where =
        p.up ? Tr::tr("出ている、高度%1° %2")
                   .arg(Numbers().toString(qlonglong(std::max(0L, std::lround(p.altitudeDegrees)))))
                   .arg(CompassName(p.azimuthDegrees))
             : Tr::tr("地平線の下");
    SetCaptionedText(now_, Tr::tr("現在"), where);
    SetCaptionedText(distance_, Tr::tr("距離"), Kilometres(p.distanceKm));
}
