#include "app/SkyReport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "sky/TimeZonePlace.h"

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::int64_t WholeSeconds(double t) {
    return static_cast<std::int64_t>(std::llround(t));
}

// "2026-12-17 11:05 +09:00": to the minute, for people.
std::string PeopleTime(double t, const LocalOffsetFunction& localOffset) {
    const std::int64_t minute = static_cast<std::int64_t>(std::llround(t / 60.0)) * 60;
    const std::string iso = FormatIsoTime(minute, localOffset(minute)).value_or(std::string());
    const std::size_t tee = iso.find('T');
    if (tee == std::string::npos || iso.size() < tee + 10)
        return iso;
    // An offset without an ISO 8601 form leaves the time in UTC.
    const std::string zone = iso.substr(tee + 9);
    return iso.substr(0, tee) + " " + iso.substr(tee + 1, 5) + " " + (zone == "Z" ? "UTC" : zone);
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // The C library follows the user's locale after the toolkit's setlocale;
    // numbers here always take a full stop.
    for (char* p = text; *p; ++p)
        if (*p == ',')
            *p = '.';
    return text;
}

// 384400 as "384,400".
std::string Thousands(double km) {
    std::string digits = std::to_string(std::llround(km));
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

std::string PlaceText(const ObserverPlace& p, bool japanese) {
    const double lat = p.place.latitudeDegrees, lon = p.place.longitudeDegrees;
    std::string text;
    if (japanese)
        text = std::string(lat < 0 ? "南緯" : "北緯") + Fixed(std::fabs(lat), 2) + "° " +
               (lon < 0 ? "西経" : "東経") + Fixed(std::fabs(lon), 2) + "°";
    else
        text = Fixed(std::fabs(lat), 2) + "° " + (lat < 0 ? "S" : "N") + ", " +
               Fixed(std::fabs(lon), 2) + "° " + (lon < 0 ? "W" : "E");
    switch (p.source) {
    case PlaceSource::Option:
        return text;
    case PlaceSource::Settings:
        return text + (japanese ? " (設定)" : " (settings)");
    case PlaceSource::TimeZone:
        break;
    }
    return text + (japanese ? " (タイムゾーンからの推定)" : " (from the time zone, approximate)");
}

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

std::string CompassName(double azimuthDegrees, bool japanese) {
    static constexpr const char* kPoints[][2] = {
        {"N", "北"}, {"NNE", "北北東"}, {"NE", "北東"}, {"ENE", "東北東"},
        {"E", "東"}, {"ESE", "東南東"}, {"SE", "南東"}, {"SSE", "南南東"},
        {"S", "南"}, {"SSW", "南南西"}, {"SW", "南西"}, {"WSW", "西南西"},
        {"W", "西"}, {"WNW", "西北西"}, {"NW", "北西"}, {"NNW", "北北西"},
    };
    const char* point = sky::CompassPoint(azimuthDegrees);
    for (const auto& p : kPoints)
        if (std::strcmp(p[0], point) == 0)
            return japanese ? p[1] : p[0];
    return point;
}

SkyReport SkyReportAt(std::int64_t unixSeconds, const std::optional<ObserverPlace>& place) {
    SkyReport r;
    r.unixSeconds = unixSeconds;
    r.place = place;
    const double t = static_cast<double>(unixSeconds);
    if (place) {
        r.position = sky::MoonPositionAt(t, place->place);
        r.distanceKm = r.position->distanceKm;
        r.events = sky::NextMoonEvents(t, place->place);
    } else {
        r.distanceKm = sky::MoonGeocentric(t).distanceKm;
    }
    return r;
}

std::string FormatSkyText(const SkyReport& r, const LocalOffsetFunction& localOffset,
                          bool japanese) {
    std::string out;
    const auto line = [&](const char* ja, const char* en, const std::string& value) {
        out += japanese ? ja : en;
        out += value;
        out += '\n';
    };
    if (!r.place) {
        out += japanese
                   ? "場所が分からないため、月の出・月の入りと方角は出せません。\n"
                     "--place 緯度,経度 で指定するか、オプションの「場所」で設定してください。\n"
                   : "No place is known, so there is no moonrise, moonset or direction.\n"
                     "Give one with --place LAT,LON, or set it under Place in the options.\n";
        line("地球からの距離: ", "Distance: ", Thousands(r.distanceKm) + " km");
        return out;
    }
    line("場所: ", "Place: ", PlaceText(*r.place, japanese));
    const std::string none = japanese ? "35日以内になし" : "none within 35 days";
    const auto when = [&](const std::optional<double>& t) {
        return t ? PeopleTime(*t, localOffset) : none;
    };
    // In the order they come; those not coming last.
    struct Event {
        const char* ja;
        const char* en;
        std::optional<double> t;
    } events[] = {{"月の出: ", "Moonrise: ", r.events.rise},
                  {"南中: ", "Transit: ", r.events.transit},
                  {"月の入り: ", "Moonset: ", r.events.set}};
    std::stable_sort(std::begin(events), std::end(events),
                     [](const Event& a, const Event& b) { return a.t && (!b.t || *a.t < *b.t); });
    for (const Event& e : events)
        line(e.ja, e.en, when(e.t));
    const sky::MoonPosition& p = *r.position;
    const std::string degrees = std::to_string(std::max(0L, std::lround(p.altitudeDegrees)));
    if (p.up)
        line("現在: ", "Now: ",
             japanese ? "出ている、高度" + degrees + "° " + CompassName(p.azimuthDegrees, true)
                      : "up, " + degrees + "° " + CompassName(p.azimuthDegrees, false));
    else
        line("現在: ", "Now: ", japanese ? "地平線の下" : "below the horizon");
    line("地球からの距離: ", "Distance: ", Thousands(r.distanceKm) + " km");
    return out;
}

std::string FormatSkyJson(const SkyReport& r, const LocalOffsetFunction& localOffset) {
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
    o.insert(QStringLiteral("distance"), rounded(r.distanceKm, 10.0));
    o.insert(QStringLiteral("rise"), time(r.events.rise));
    o.insert(QStringLiteral("transit"), time(r.events.transit));
    o.insert(QStringLiteral("set"), time(r.events.set));
    const QByteArray bytes = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())) + "\n";
}
