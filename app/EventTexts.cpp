/*
 * Gives people-facing texts for Moon phases, events, solar eclipses seen from a place, countdowns,
 * compass points, coordinates and distances. The source texts are Japanese literals marked with
 * QT_TRANSLATE_NOOP, which lets the translation tools collect them. They are translated at use
 * through QCoreApplication::translate, and a context that differs from the marker's makes the
 * lookup miss, so the source text comes back unchanged. EventNameTexts returns a context and
 * source pair for later translation, and EventName translates it at once. CountdownTo picks the
 * unit and count, and CountdownText turns them into a plural form.
 */
#include "app/EventTexts.h"

#include <QCoreApplication>
#include <QStringList>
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

// Must match the "MoonCalendar" literal in the markers below, since it is the context passed to
// translate for event names and countdowns.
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

// Takes the quarter as the kind's distance from NewMoon, so it gives a meaningful phase only for
// kinds that follow NewMoon in principal-phase order.
MoonPhase PhaseOfEvent(sky::EventKind kind) {
    return PhaseOfQuarter(static_cast<int>(kind) - static_cast<int>(sky::EventKind::NewMoon));
}

// A phase value past the table gives an empty string instead of reading out of bounds.
QString PhaseName(MoonPhase phase) {
    const auto i = static_cast<std::size_t>(phase);
    return i < std::size(kPhaseNames) ? QCoreApplication::translate("MoonPhase", kPhaseNames[i])
                                      : QString();
}

// The views point at string literals, which last for the whole program, so callers may keep the
// result.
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
        // An eclipse kind outside the named cases gives an empty source text, and EventName turns
        // that into an empty name.
        return {kEvents, {}};
    case sky::EventKind::SolarEclipse:
        switch (event.solarEclipse.kind) {
        case sky::SolarEclipseKind::Partial:
            return {kEvents, QT_TRANSLATE_NOOP("MoonCalendar", "部分日食")};
        case sky::SolarEclipseKind::Annular:
            return {kEvents, QT_TRANSLATE_NOOP("MoonCalendar", "金環日食")};
        case sky::SolarEclipseKind::Total:
            return {kEvents, QT_TRANSLATE_NOOP("MoonCalendar", "皆既日食")};
        case sky::SolarEclipseKind::Hybrid:
            return {kEvents, QT_TRANSLATE_NOOP("MoonCalendar", "金環皆既日食")};
        }
        return {kEvents, {}};
    default: {
        const auto i = static_cast<std::size_t>(PhaseOfEvent(event.kind));
        // Phase names use the "MoonPhase" context, because their markers in kPhaseNames carry it.
        return {"MoonPhase", i < std::size(kPhaseNames) ? kPhaseNames[i] : ""};
    }
    }
}

QString EventName(const sky::MoonEvent& event) {
    const EventTexts texts = EventNameTexts(event);
    // An empty source text is never handed to translate.
    if (texts.japanese.empty())
        return {};
    // std::string_view guarantees no terminating null, so the copies supply the C strings that
    // translate takes.
    return QCoreApplication::translate(std::string(texts.context).c_str(),
                                       std::string(texts.japanese).c_str());
}

QString SolarSeenText(const sky::LocalSolarEclipse& seen,
                      const std::function<QString(std::int64_t)>& time, const QLocale& locale) {
    // Degrees are rounded to whole numbers and formatted by the locale: 10.5 gives 11, and -2.5
    // gives -3.
    const auto degrees = [&](double d) { return locale.toString(std::lround(d)); };
    const char* kind =
        seen.kind == sky::LocalSolarKind::Total ? QT_TRANSLATE_NOOP("SolarEclipse", "皆既日食")
        : seen.kind == sky::LocalSolarKind::Annular ? QT_TRANSLATE_NOOP("SolarEclipse", "金環日食")
                                                    : QT_TRANSLATE_NOOP("SolarEclipse", "部分日食");
    // The area covered, in whole per cent, never 0 or 100 where the Sun
    // is not wholly covered.
    long percent = std::lround(seen.obscuration * 100.0);
    // For annular and partial views, 0.004 (0 per cent) becomes 1 and 0.996 (100 per cent) becomes
    // 99, so the text never claims nothing or everything is covered.
    if (seen.kind != sky::LocalSolarKind::Total)
        percent = std::clamp(percent, 1L, 99L);
    //: %1 the kind of eclipse seen, %2 the part of the Sun's disc covered at most, in per cent
    QString text = QCoreApplication::translate("SolarEclipse", "%1、太陽の%2%が隠れる")
                       .arg(QCoreApplication::translate("SolarEclipse", kind),
                            locale.toString(static_cast<qlonglong>(percent)));
    QStringList stages;
    //: %1 the first contact's time, %2 the Sun's altitude then in degrees
    stages << QCoreApplication::translate("SolarEclipse", "始め %1（太陽の高度 %2°）")
                  .arg(time(seen.begin.unixSeconds), degrees(seen.begin.sunAltitudeDegrees));
    // The central stage needs both of its contacts. It takes the total wording for a total view
    // and the annular wording for any other.
    if (seen.centralBegin && seen.centralEnd) {
        //: %1 and %2 the times the Moon covers the whole Sun from and to
        stages << (seen.kind == sky::LocalSolarKind::Total
                       ? QCoreApplication::translate("SolarEclipse", "皆既 %1〜%2")
                       : QCoreApplication::translate("SolarEclipse", "金環 %1〜%2"))
                      .arg(time(seen.centralBegin->unixSeconds),
                           time(seen.centralEnd->unixSeconds));
    }
    //: %1 the time of the greatest eclipse seen, %2 the Sun's altitude then in degrees
    stages << QCoreApplication::translate("SolarEclipse", "最大 %1（%2°）")
                  .arg(time(seen.peak.unixSeconds), degrees(seen.peak.sunAltitudeDegrees));
    //: %1 the last contact's time, %2 the Sun's altitude then in degrees
    stages << QCoreApplication::translate("SolarEclipse", "終わり %1（%2°）")
                  .arg(time(seen.end.unixSeconds), degrees(seen.end.sunAltitudeDegrees));
    // Begun before the Sun rose, or still going on when it sets.
    if (seen.begin.sunAltitudeDegrees < 0.0)
        stages << QCoreApplication::translate("SolarEclipse", "日出帯食");
    // Both markers can appear together, when the eclipse starts before sunrise and ends after
    // sunset.
    if (seen.end.sunAltitudeDegrees < 0.0)
        stages << QCoreApplication::translate("SolarEclipse", "日没帯食");
    //: between the kind and the stages of a solar eclipse seen
    return text + QCoreApplication::translate("SolarEclipse", "：") +
           stages.join(QCoreApplication::translate("SolarEclipse", "、"));
}

QString SolarSafetyText() {
    return QCoreApplication::translate(
        "SolarEclipse", "太陽を直接見ないこと。必ず日食グラスなど専用のフィルターを使う。");
}

// Hours are truncated and minutes rounded up: 7199 s gives 1 hour, and 3599 s gives (3599 + 59) /
// 60 = 60 minutes. A time already past clamps to 0 minutes.
CountdownTexts CountdownTo(std::int64_t now, std::int64_t then, std::int64_t localDays) {
    if (localDays > 0)
        return {localDays, QT_TRANSLATE_N_NOOP("MoonCalendar", "%n日後")};
    const std::int64_t seconds = std::max<std::int64_t>(then - now, 0);
    if (seconds >= 3600)
        return {seconds / 3600, QT_TRANSLATE_N_NOOP("MoonCalendar", "%n時間後")};
    return {(seconds + 59) / 60, QT_TRANSLATE_N_NOOP("MoonCalendar", "%n分後")};
}

// The count goes in as n, so translate can choose the numerus form and fill %n.
QString CountdownText(const CountdownTexts& c) {
    // Counts stay far below int's range: at most the days of 10,000 years.
    return QCoreApplication::translate(kEvents, std::string(c.japanese).c_str(), nullptr,
                                       static_cast<int>(c.count));
}

// sky::CompassIndex gives the position in the table, which lists the points north first.
QString CompassName(double azimuthDegrees) {
    return QCoreApplication::translate("SkySection", kCompass[sky::CompassIndex(azimuthDegrees)]);
}

// Zero counts as north or east. The sign picks the hemisphere wording and fabs drops it, so
// -33.865 prints as 33.87 in a south-latitude format.
QString PlaceText(double lat, double lon, const QLocale& locale) {
    // %1 latitude, %2 longitude, in degrees without sign.
    const char* format = lat >= 0 ? (lon >= 0 ? QT_TRANSLATE_NOOP("SkySection", "北緯%1° 東経%2°")
                                              : QT_TRANSLATE_NOOP("SkySection", "北緯%1° 西経%2°"))
                                  : (lon >= 0 ? QT_TRANSLATE_NOOP("SkySection", "南緯%1° 東経%2°")
                                              : QT_TRANSLATE_NOOP("SkySection", "南緯%1° 西経%2°"));
    // The texts come from the translation, but the numbers are formatted by the locale
    // FormatLocale gives.
    const QLocale l = FormatLocale(locale);
    return QCoreApplication::translate("SkySection", format)
        .arg(l.toString(std::fabs(lat), 'f', 2), l.toString(std::fabs(lon), 'f', 2));
}

// Rounds to whole kilometres before grouping: 384399.6 becomes 384400 and is then grouped as the
// locale groups.
QString WholeKilometres(double km, const QLocale& locale) {
    return FormatLocale(locale).toString(static_cast<qlonglong>(std::llround(km)));
}
