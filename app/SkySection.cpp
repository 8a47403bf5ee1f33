#include "app/SkySection.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/MoonLayout.h"
#include "app/ObserverPlace.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "platform/qt/ImageView.h"
#include "sky/RiseTransitSet.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("SkySection", text);
}

// The 16 compass points, north first, as the source texts.
constexpr const char* kCompass[16] = {
    QT_TRANSLATE_NOOP("SkySection", "北"),   QT_TRANSLATE_NOOP("SkySection", "北北東"),
    QT_TRANSLATE_NOOP("SkySection", "北東"), QT_TRANSLATE_NOOP("SkySection", "東北東"),
    QT_TRANSLATE_NOOP("SkySection", "東"),   QT_TRANSLATE_NOOP("SkySection", "東南東"),
    QT_TRANSLATE_NOOP("SkySection", "南東"), QT_TRANSLATE_NOOP("SkySection", "南南東"),
    QT_TRANSLATE_NOOP("SkySection", "南"),   QT_TRANSLATE_NOOP("SkySection", "南南西"),
    QT_TRANSLATE_NOOP("SkySection", "南西"), QT_TRANSLATE_NOOP("SkySection", "西南西"),
    QT_TRANSLATE_NOOP("SkySection", "西"),   QT_TRANSLATE_NOOP("SkySection", "西北西"),
    QT_TRANSLATE_NOOP("SkySection", "北西"), QT_TRANSLATE_NOOP("SkySection", "北北西"),
};

QString Compass(double azimuthDegrees) {
    return Tr(kCompass[sky::CompassIndex(azimuthDegrees)]);
}

QString Degrees(double value) {
    return QString::number(std::fabs(value), 'f', 2);
}

QString PlaceLine(const ObserverPlace& p) {
    const double lat = p.place.latitudeDegrees, lon = p.place.longitudeDegrees;
    // %1 latitude, %2 longitude, in degrees without sign.
    const char* format = lat >= 0 ? (lon >= 0 ? QT_TRANSLATE_NOOP("SkySection", "北緯%1° 東経%2°")
                                              : QT_TRANSLATE_NOOP("SkySection", "北緯%1° 西経%2°"))
                                  : (lon >= 0 ? QT_TRANSLATE_NOOP("SkySection", "南緯%1° 東経%2°")
                                              : QT_TRANSLATE_NOOP("SkySection", "南緯%1° 西経%2°"));
    QString text = Tr(format).arg(Degrees(lat), Degrees(lon));
    if (p.source == PlaceSource::TimeZone)
        text += Tr("（タイムゾーンからの推定）");
    return text;
}

QString ClockTime(double t) {
    const Instant minute = static_cast<Instant>(std::floor(t / 60.0 + 0.5)) * 60;
    const WallClockTime f = LocalTime(minute);
    return QStringLiteral("%1:%2").arg(f.hour).arg(f.minute, 2, 10, QLatin1Char('0'));
}

// One local day: its events in the order they come, or that the Moon stays
// up or below the horizon.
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
        parts << (span.upAtStart ? Tr("一日中出ている") : Tr("一日中地平線の下"));
    for (const Event& e : events)
        if (e.t)
            parts << Tr(e.caption).arg(ClockTime(*e.t));
    return parts.join(QStringLiteral("  "));
}

QString Thousands(double km) {
    QString digits = QString::number(std::llround(km));
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits;
}

QLabel* ValueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

SkySection::SkySection(QWidget* parent) : QWidget(parent) {
    auto* heading = new QLabel(Tr("この場所から見た月"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    place_ = ValueLabel(this);
    today_ = ValueLabel(this);
    tomorrow_ = ValueLabel(this);
    now_ = ValueLabel(this);
    distance_ = ValueLabel(this);
    auto* form = new QFormLayout;
    form->addRow(Tr("場所"), place_);
    form->addRow(Tr("今日"), today_);
    form->addRow(Tr("明日"), tomorrow_);
    form->addRow(Tr("現在"), now_);
    form->addRow(Tr("距離"), distance_);

    pictureLabel_ = new QLabel(this);
    auto* row = new QHBoxLayout;
    row->addLayout(form, 1);
    row->addWidget(pictureLabel_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addLayout(row);
}

void SkySection::Refresh(const GadgetSettings& settings, Instant now) {
    const std::optional<ObserverPlace> observer =
        ChooseObserverPlace(settings, &SystemTimeZonePlace);
    // A plain value, read only when there is a place: an optional here made
    // optimised builds warn of a read they could not see was guarded.
    const sky::MoonPosition p =
        observer ? sky::MoonPositionAt(double(now), observer->place) : sky::MoonPosition{};
    const MoonState moon = MoonStateAtInstant(now);
    constexpr int size = 2 * kPictureRadius + 2;
    picture_.SetSize(size, size);
    DrawPhasePicture(
        picture_, moon, kPictureRadius, MoonPictureColors(settings),
        ViewAsSeen(settings, moon.age,
                   observer ? std::optional(p.brightLimbFromZenithDegrees) : std::nullopt));
    pictureLabel_->setPixmap(QPixmap::fromImage(ImageView(picture_).copy()));
    if (!observer) {
        place_->setText(Tr("不明（オプションの「場所」で設定できます）"));
        today_->clear();
        tomorrow_->clear();
        now_->clear();
        distance_->setText(
            QStringLiteral("%1 km").arg(Thousands(sky::MoonGeocentric(double(now)).distanceKm)));
        return;
    }
    place_->setText(PlaceLine(*observer));
    const WallClockTime d = LocalTime(now);
    const Instant midnight = FromLocalTime({d.year, d.month, d.day, 0, 0, 0});
    const Instant nextMidnight = FromLocalTime({d.year, d.month, d.day + 1, 0, 0, 0});
    const Instant afterThat = FromLocalTime({d.year, d.month, d.day + 2, 0, 0, 0});
    today_->setText(DayLine(midnight, nextMidnight, observer->place));
    tomorrow_->setText(DayLine(nextMidnight, afterThat, observer->place));

    if (p.up)
        now_->setText(Tr("出ている、高度%1° %2")
                          .arg(std::max(0L, std::lround(p.altitudeDegrees)))
                          .arg(Compass(p.azimuthDegrees)));
    else
        now_->setText(Tr("地平線の下"));
    distance_->setText(QStringLiteral("%1 km").arg(Thousands(p.distanceKm)));
}
