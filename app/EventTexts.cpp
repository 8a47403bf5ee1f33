#include "app/EventTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "app/LocalFormats.h"
#include "sky/RiseTransitSet.h"

namespace {

// In the order of MoonPhase.
constexpr const char* kPhaseNames[] = {
    QT_TRANSLATE_NOOP("MoonPhase", "新月"),     QT_TRANSLATE_NOOP("MoonPhase", "上弦前の月"),
    QT_TRANSLATE_NOOP("MoonPhase", "上弦の月"), QT_TRANSLATE_NOOP("MoonPhase", "満月前の月"),
    QT_TRANSLATE_NOOP("MoonPhase", "満月"),     QT_TRANSLATE_NOOP("MoonPhase", "満月後の月"),
    QT_TRANSLATE_NOOP("MoonPhase", "下弦の月"), QT_TRANSLATE_NOOP("MoonPhase", "下弦後の月"),
};

constexpr char kEvents[] = "MoonCalendar";

// The 16 compass points, north first.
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

} // namespace

MoonPhase PhaseOfEvent(sky::EventKind kind) {
    return PhaseOfQuarter(static_cast<int>(kind) - static_cast<int>(sky::EventKind::NewMoon));
}

QString PhaseName(MoonPhase phase) {
    const auto i = static_cast<std::size_t>(phase);
    return i < std::size(kPhaseNames) ? QCoreApplication::translate("MoonPhase", kPhaseNames[i])
                                      : QString();
}

EventTexts EventNameTexts(const sky::MoonEvent& event) {
    switch (event.kind) {
    case sky::EventKind::Perigee:
        return {kEvents, QT_TRANSLATE_NOOP("MoonCalendar", "近地点")};
    case sky::EventKind::Apogee:
        return {kEvents, QT_TRANSLATE_NOOP("MoonCalendar", "遠地点")};
    case sky::EventKind::LunarEclipse:
        switch (event.eclipse.kind) {
        case sky::EclipseKind::Penumbral:
            return {kEvents, QT_TRANSLATE_NOOP("MoonCalendar", "半影月食")};
        case sky::EclipseKind::Partial:
            return {kEvents, QT_TRANSLATE_NOOP("MoonCalendar", "部分月食")};
        case sky::EclipseKind::Total:
            return {kEvents, QT_TRANSLATE_NOOP("MoonCalendar", "皆既月食")};
        }
        return {kEvents, {}};
    default: {
        const auto i = static_cast<std::size_t>(PhaseOfEvent(event.kind));
        return {"MoonPhase", i < std::size(kPhaseNames) ? kPhaseNames[i] : ""};
    }
    }
}

QString EventName(const sky::MoonEvent& event) {
    const EventTexts texts = EventNameTexts(event);
    if (texts.japanese.empty())
        return {};
    return QCoreApplication::translate(std::string(texts.context).c_str(),
                                       std::string(texts.japanese).c_str());
}

CountdownTexts CountdownTo(std::int64_t now, std::int64_t then, std::int64_t localDays) {
    if (localDays > 0)
        return {localDays, QT_TRANSLATE_N_NOOP("MoonCalendar", "%n日後")};
    const std::int64_t seconds = std::max<std::int64_t>(then - now, 0);
    if (seconds >= 3600)
        return {seconds / 3600, QT_TRANSLATE_N_NOOP("MoonCalendar", "%n時間後")};
    return {(seconds + 59) / 60, QT_TRANSLATE_N_NOOP("MoonCalendar", "%n分後")};
}

QString CountdownText(const CountdownTexts& c) {
    // Counts stay far below int's range: at most the days of 10,000 years.
    return QCoreApplication::translate(kEvents, std::string(c.japanese).c_str(), nullptr,
                                       static_cast<int>(c.count));
}

QString CompassName(double azimuthDegrees) {
    return QCoreApplication::translate("SkySection", kCompass[sky::CompassIndex(azimuthDegrees)]);
}

QString PlaceText(double lat, double lon, const QLocale& locale) {
    // %1 latitude, %2 longitude, in degrees without sign.
    const char* format = lat >= 0 ? (lon >= 0 ? QT_TRANSLATE_NOOP("SkySection", "北緯%1° 東経%2°")
                                              : QT_TRANSLATE_NOOP("SkySection", "北緯%1° 西経%2°"))
                                  : (lon >= 0 ? QT_TRANSLATE_NOOP("SkySection", "南緯%1° 東経%2°")
                                              : QT_TRANSLATE_NOOP("SkySection", "南緯%1° 西経%2°"));
    const QLocale l = FormatLocale(locale);
    return QCoreApplication::translate("SkySection", format)
        .arg(l.toString(std::fabs(lat), 'f', 2), l.toString(std::fabs(lon), 'f', 2));
}

QString WholeKilometres(double km, const QLocale& locale) {
    return FormatLocale(locale).toString(static_cast<qlonglong>(std::llround(km)));
}
