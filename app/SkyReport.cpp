/*
 * Computes a moment's moon report for an optional place and formats it as translated text or as
 * JSON. SkyReportAt fills the position and the rise, transit and set times only when a place is
 * known; otherwise it fills only the geocentric distance. FormatSkyText and FormatSkyJson read the
 * same report, and each handles the no-place case on its own.
 */
#include "app/SkyReport.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/EventTexts.h"
#include "app/LocalFormats.h"

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::int64_t WholeSeconds(double t) {
    // Halves round away from zero: 10.5 gives 11.
    return static_cast<std::int64_t>(std::llround(t));
}

// Option adds no suffix; Settings and TimeZone each add their own translated note, and any value
// outside the switch also gets the time-zone note.
QString PlaceLine(const ObserverPlace& p, const QLocale& locale) {
    const QString text = PlaceText(p.place.latitudeDegrees, p.place.longitudeDegrees, locale);
    switch (p.source) {
    case PlaceSource::Option:
        return text;
    case PlaceSource::Settings:
        return text + QCoreApplication::translate("CommandLine", " (設定)");
    case PlaceSource::TimeZone:
        break;
    }
    return text + QCoreApplication::translate("CommandLine", " (タイムゾーンからの推定)");
}

// Any value outside the switch also yields "time-zone".
const char* SourceKey(PlaceSource source) {
    switch (source) {
    case PlaceSource::Option:
        return "option";
    case PlaceSource::Settings:
        return "settings";
    case PlaceSource::TimeZone:
        break;
    }
    return "time-zone";
}

} // namespace

SkyReport SkyReportAt(std::int64_t unixSeconds, const std::optional<ObserverPlace>& place) {
    SkyReport r;
    r.unixSeconds = unixSeconds;
    r.place = place;
    const double t = static_cast<double>(unixSeconds);
    // With a place, the distance comes from the position at that place; without one, it is
    // geocentric.
    if (place) {
        r.position = sky::MoonPositionAt(t, place->place);
        r.distanceKm = r.position->distanceKm;
        r.events = sky::NextMoonEvents(t, place->place);
    } else {
        r.distanceKm = sky::MoonGeocentric(t).distanceKm;
    }
    return r;
}

std::string FormatSkyText(const SkyReport& r, const PeopleTimes& times) {
    QString out;
    // %1 the value.
    const auto line = [&](const char* label, const QString& value) {
        out += QCoreApplication::translate("CommandLine", label).arg(value) + QLatin1Char('\n');
    };
    const QString distance = WholeKilometres(r.distanceKm, times.locale);
    // Without a place, only the explanation and the distance are printed.
    if (!r.place) {
        out += QCoreApplication::translate(
            "CommandLine",
            "場所が分からないため、月の出・月の入りと方角は出せません。\n"
            "--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。\n");
        line(QT_TRANSLATE_NOOP("CommandLine", "地球からの距離: %1 km"), distance);
        return Utf8(out);
    }
    line(QT_TRANSLATE_NOOP("CommandLine", "場所: %1"), PlaceLine(*r.place, times.locale));
    const auto when = [&](const std::optional<double>& t) {
        // An absent time prints a fixed translated text in place of a date.
        return t ? PeopleDateTime(WholeSeconds(*t), times)
                 : QCoreApplication::translate("CommandLine", "35日以内になし");
    };
    // Always in this order, whichever comes first: the dates tell.
    line(QT_TRANSLATE_NOOP("CommandLine", "月の出: %1"), when(r.events.rise));
    line(QT_TRANSLATE_NOOP("CommandLine", "南中: %1"), when(r.events.transit));
    line(QT_TRANSLATE_NOOP("CommandLine", "月の入り: %1"), when(r.events.set));
    // SkyReportAt sets position whenever it sets place.
    const sky::MoonPosition& p = *r.position;
    const QString degrees =
        FormatLocale(times.locale).toString(std::max(0L, std::lround(p.altitudeDegrees)));
    // The window's words for where the Moon is.
    line(QT_TRANSLATE_NOOP("CommandLine", "現在: %1"),
         p.up ? QCoreApplication::translate("SkySection", "出ている、高度%1° %2")
                    .arg(degrees, CompassName(p.azimuthDegrees))
              : QCoreApplication::translate("SkySection", "地平線の下"));
    line(QT_TRANSLATE_NOOP("CommandLine", "地球からの距離: %1 km"), distance);
    return Utf8(out);
}

std::string FormatSkyJson(const SkyReport& r, const LocalOffsetFunction& localOffset) {
    // Returns null for an absent time, else the rounded second with the offset in force at that
    // instant, so a seasonal offset change before the event applies; a failed format gives an
    // empty string.
    const auto time = [&](const std::optional<double>& t) -> QJsonValue {
        if (!t)
            return QJsonValue::Null;
        const std::int64_t s = WholeSeconds(*t);
        return Q(FormatIsoTime(s, localOffset(s)).value_or(std::string()));
    };
    QJsonObject o;
    o.insert(QStringLiteral("time"),
             Q(FormatIsoTime(r.unixSeconds, localOffset(r.unixSeconds)).value_or(std::string())));
    if (r.place) {
        QJsonObject place;
        place.insert(QStringLiteral("latitude"), r.place->place.latitudeDegrees);
        place.insert(QStringLiteral("longitude"), r.place->place.longitudeDegrees);
        place.insert(QStringLiteral("source"), QString::fromLatin1(SourceKey(r.place->source)));
        o.insert(QStringLiteral("place"), place);
    } else {
        o.insert(QStringLiteral("place"), QJsonValue::Null);
    }
    // Hundredths of a degree, tenths of a kilometre.
    const auto rounded = [](double v, double perUnit) { return std::round(v * perUnit) / perUnit; };
    o.insert(QStringLiteral("altitude"),
             r.position ? QJsonValue(rounded(r.position->altitudeDegrees, 100.0))
                        : QJsonValue(QJsonValue::Null));
    // 359.996 rounds to 0, not 360.
    o.insert(QStringLiteral("azimuth"),
             r.position ? QJsonValue(std::fmod(rounded(r.position->azimuthDegrees, 100.0), 360.0))
                        : QJsonValue(QJsonValue::Null));
    // Example: 384400.26 km becomes 384400.3.
    o.insert(QStringLiteral("distance"), rounded(r.distanceKm, 10.0));
    o.insert(QStringLiteral("rise"), time(r.events.rise));
    o.insert(QStringLiteral("transit"), time(r.events.transit));
    o.insert(QStringLiteral("set"), time(r.events.set));
    return JsonText(o);
}
