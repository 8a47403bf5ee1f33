/*
 * Turns Moon events and a phase report into output for the command line: one plain line per event,
 * a JSON list, or a waybar status object. Local clock readings come from adding the caller's
 * offset function to Unix seconds and splitting the sum into whole days and the seconds within the
 * day. Every time people read is first rounded by NearestMinute, so the minute shown and the date
 * it falls on agree. Names and countdown wording come from EventTexts, and ISO times from
 * FormatIsoTime. Nothing is shared between calls: each result depends on its arguments and the
 * installed translations.
 */
#include "app/EventOutput.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <cmath>
#include <cstdio>

#include "app/EventTexts.h"
#include "app/LocalFormats.h"
#include "clock/WallClock.h"
#include "moon/MoonDrawing.h"
#include "moon/MoonPhases.h"

namespace {

// Builds the QString from the view's explicit length, so the view need not end in a null
// character.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Only these kinds have their distanceKm read, by both the line and the JSON output.
bool HasDistance(sky::EventKind kind) {
    return kind == sky::EventKind::FullMoon || kind == sky::EventKind::Perigee ||
           kind == sky::EventKind::Apogee;
}

// std::lround rounds halves away from zero: 384400.5 km becomes 384401.
long WholeKm(double km) {
    return std::lround(km);
}

long WholeMinutes(double minutes) {
    return std::lround(minutes);
}

// Days from 1970-01-01 of the local date of an instant.
std::int64_t LocalDay(std::int64_t t, const LocalOffsetFunction& localOffset) {
    // The offset is taken at the instant itself, so a change of offset during the year moves the
    // day boundary with it.
    const std::int64_t local = t + localOffset(t);
    // Floor division, so instants before the epoch land on the earlier day: local -1 gives -((1 +
    // 86399) / 86400) = -1, where plain division would give 0. local 90000 gives day 1.
    return local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
}

// The fields a clock there shows at an instant, to the second also where
// the offset has seconds.
struct LocalFields {
    CivilDate date;
    int hour, minute;
};
// Because the day is floored, second always lies in [0, 86400): local -3600 gives day -1 and
// second 82800, which reads 23:00. Seconds are truncated, not rounded, so callers round to the
// minute first.
LocalFields LocalReading(std::int64_t t, const LocalOffsetFunction& localOffset) {
    const std::int64_t local = t + localOffset(t);
    const std::int64_t day = LocalDay(t, localOffset);
    const std::int64_t second = local - day * 86400;
    return {CivilFromDays(day), static_cast<int>(second / 3600),
            static_cast<int>(second % 3600 / 60)};
}

// An empty optional from FormatIsoTime becomes an empty string rather than failing.
QString IsoText(std::int64_t t, const LocalOffsetFunction& localOffset) {
    return Q(FormatIsoTime(t, localOffset(t)).value_or(std::string()));
}

// What the place sees of a solar eclipse: times ISO 8601 with their offsets,
// the area covered with four decimals, the Sun's altitudes in degrees with two.
QJsonObject LocalSolarJson(const sky::LocalSolarEclipse& seen,
                           const LocalOffsetFunction& localOffset) {
    // Rounds to 1/scale: 0.85437 with scale 1e4 gives 0.8544, and 12.345 with scale 100 gives
    // 12.35 (halves away from zero).
    const auto decimals = [](double x, double scale) { return std::round(x * scale) / scale; };
    QJsonObject o;
    o.insert(QStringLiteral("kind"), Q(LocalSolarKindKey(seen.kind)));
    o.insert(QStringLiteral("obscuration"), decimals(seen.obscuration, 1e4));
    o.insert(QStringLiteral("begin"), IsoText(seen.begin.unixSeconds, localOffset));
    o.insert(QStringLiteral("peak"), IsoText(seen.peak.unixSeconds, localOffset));
    o.insert(QStringLiteral("end"), IsoText(seen.end.unixSeconds, localOffset));
    // A view with no central phase still writes the key, as JSON null, so every local object has
    // the same keys.
    o.insert(QStringLiteral("central_begin"),
             seen.centralBegin ? QJsonValue(IsoText(seen.centralBegin->unixSeconds, localOffset))
                               : QJsonValue(QJsonValue::Null));
    o.insert(QStringLiteral("central_end"),
             seen.centralEnd ? QJsonValue(IsoText(seen.centralEnd->unixSeconds, localOffset))
                             : QJsonValue(QJsonValue::Null));
    QJsonObject altitude;
    altitude.insert(QStringLiteral("begin"), decimals(seen.begin.sunAltitudeDegrees, 100.0));
    altitude.insert(QStringLiteral("peak"), decimals(seen.peak.sunAltitudeDegrees, 100.0));
    altitude.insert(QStringLiteral("end"), decimals(seen.end.sunAltitudeDegrees, 100.0));
    o.insert(QStringLiteral("sun_altitude"), altitude);
    return o;
}

// Narrows the year to int for ShortDate.
int Year(const CivilDate& d) {
    return static_cast<int>(d.year);
}

} // namespace

// QString::toStdString encodes as UTF-8, which is what the command-line text is built from.
std::string Utf8(const QString& text) {
    return text.toStdString();
}

// Reads the local date and time of the rounded minute, and also the local year of times.now, which
// ShortDate receives to compare with the event's year.
QString PeopleDateTime(std::int64_t t, const PeopleTimes& times) {
    const LocalFields f = LocalReading(NearestMinute(t), times.localOffset);
    const int thisYear = Year(LocalReading(times.now, times.localOffset).date);
    return ShortDate(Year(f.date), f.date.month, f.date.day, thisYear, times.locale) +
           QLatin1Char(' ') + ShortTime(f.hour, f.minute, times.locale);
}

// Dates are compared after rounding: with now at 23:50, an event at 23:59:40 rounds to 00:00 on
// the next day and so is shown with its date.
QString PeopleTimeOrDateTime(std::int64_t t, const PeopleTimes& times) {
    const std::int64_t minute = NearestMinute(t);
    if (LocalDay(minute, times.localOffset) != LocalDay(times.now, times.localOffset))
        return PeopleDateTime(t, times);
    const LocalFields f = LocalReading(minute, times.localOffset);
    return ShortTime(f.hour, f.minute, times.locale);
}

// The default branch covers the principal phase kinds, mapped through PhaseOfEvent to their phase
// key.
std::string_view EventKey(sky::EventKind kind) {
    switch (kind) {
    case sky::EventKind::Perigee:
        return "perigee";
    case sky::EventKind::Apogee:
        return "apogee";
    case sky::EventKind::LunarEclipse:
        return "lunar-eclipse";
    case sky::EventKind::SolarEclipse:
        return "solar-eclipse";
    default:
        return PhaseKey(PhaseOfEvent(kind));
    }
}

std::string_view EclipseKindKey(sky::EclipseKind kind) {
    switch (kind) {
    case sky::EclipseKind::Penumbral:
        return "penumbral";
    case sky::EclipseKind::Partial:
        return "partial";
    case sky::EclipseKind::Total:
        return "total";
    }
    // Reached only for a value outside the named cases, and then gives an empty key.
    return "";
}

std::string_view SolarEclipseKindKey(sky::SolarEclipseKind kind) {
    switch (kind) {
    case sky::SolarEclipseKind::Partial:
        return "partial";
    case sky::SolarEclipseKind::Annular:
        return "annular";
    case sky::SolarEclipseKind::Total:
        return "total";
    case sky::SolarEclipseKind::Hybrid:
        return "hybrid";
    }
    return "";
}

std::string_view LocalSolarKindKey(sky::LocalSolarKind kind) {
    switch (kind) {
    case sky::LocalSolarKind::Partial:
        return "partial";
    case sky::LocalSolarKind::Annular:
        return "annular";
    case sky::LocalSolarKind::Total:
        return "total";
    }
    return "";
}

// localDays compares local dates, not elapsed time: with now at 23:00 and then at 01:00 the next
// day, localDays is 1, so the countdown is given in days although two hours remain.
QString Countdown(std::int64_t now, std::int64_t then, const LocalOffsetFunction& localOffset) {
    return CountdownText(
        CountdownTo(now, then, LocalDay(then, localOffset) - LocalDay(now, localOffset)));
}

// Each event ends with '\n'; an empty list gives an empty string. The details after the name
// depend on the event's kind.
std::string FormatEventLines(const std::vector<sky::MoonEvent>& events, const PeopleTimes& times) {
    std::string out;
    for (const sky::MoonEvent& e : events) {
        out += Utf8(PeopleDateTime(e.unixSeconds, times));
        out += ' ';
        out += EventKey(e.kind);
        out += ' ';
        out += Utf8(EventName(e));
        if (HasDistance(e.kind))
            out += " distance=" + std::to_string(WholeKm(e.distanceKm));
        if (e.kind == sky::EventKind::FullMoon)
            out += e.supermoon ? " supermoon=true" : " supermoon=false";
        if (e.kind == sky::EventKind::LunarEclipse) {
            out += " kind=";
            out += EclipseKindKey(e.eclipse.kind);
            out += " penumbral=" + std::to_string(WholeMinutes(e.eclipse.penumbralMinutes));
            out += " partial=" + std::to_string(WholeMinutes(e.eclipse.partialMinutes));
            out += " total=" + std::to_string(WholeMinutes(e.eclipse.totalMinutes));
            // A visibility that is not known writes no visible= field at all.
            if (e.visible)
                out += *e.visible ? " visible=true" : " visible=false";
        }
        if (e.kind == sky::EventKind::SolarEclipse) {
            out += " kind=";
            out += SolarEclipseKindKey(e.solarEclipse.kind);
            if (e.visible)
                out += *e.visible ? " visible=true" : " visible=false";
            if (e.seenFrom) {
                out += " local=";
                out += LocalSolarKindKey(e.seenFrom->kind);
                char obscured[32];
                // The value is rounded to four decimals before %.4f prints it, so the text and the
                // JSON output carry the same figure.
                std::snprintf(obscured, sizeof obscured, " obscuration=%.4f",
                              std::round(e.seenFrom->obscuration * 1e4) / 1e4);
                out += obscured;
                // The contacts on the day of the greatest eclipse by their
                // time alone.
                const std::int64_t day = LocalDay(NearestMinute(e.unixSeconds), times.localOffset);
                // Unlike PeopleTimeOrDateTime, compares with the day of greatest eclipse rather
                // than with now. A contact on that day shows its time alone, while a first contact
                // before local midnight also shows its date.
                const auto when = [&](std::int64_t t) {
                    const std::int64_t minute = NearestMinute(t);
                    if (LocalDay(minute, times.localOffset) != day)
                        return PeopleDateTime(t, times);
                    const LocalFields f = LocalReading(minute, times.localOffset);
                    return ShortTime(f.hour, f.minute, times.locale);
                };
                out += ' ';
                out += Utf8(SolarSeenText(*e.seenFrom, when, times.locale));
            }
        }
        out += '\n';
    }
    return out;
}

// Each time carries the offset in force at its own instant, so events on either side of a change
// of offset show different offsets.
std::string FormatEventsJson(const std::vector<sky::MoonEvent>& events,
                             const LocalOffsetFunction& localOffset) {
    QJsonArray list;
    for (const sky::MoonEvent& e : events) {
        QJsonObject o;
        o.insert(
            QStringLiteral("time"),
            Q(FormatIsoTime(e.unixSeconds, localOffset(e.unixSeconds)).value_or(std::string())));
        o.insert(QStringLiteral("event"), Q(EventKey(e.kind)));
        o.insert(QStringLiteral("name"), EventName(e));
        if (HasDistance(e.kind))
            o.insert(QStringLiteral("distance"), static_cast<qint64>(WholeKm(e.distanceKm)));
        if (e.kind == sky::EventKind::FullMoon)
            o.insert(QStringLiteral("supermoon"), e.supermoon);
        if (e.kind == sky::EventKind::LunarEclipse) {
            o.insert(QStringLiteral("kind"), Q(EclipseKindKey(e.eclipse.kind)));
            QJsonObject duration;
            duration.insert(QStringLiteral("penumbral"),
                            static_cast<qint64>(WholeMinutes(e.eclipse.penumbralMinutes)));
            duration.insert(QStringLiteral("partial"),
                            static_cast<qint64>(WholeMinutes(e.eclipse.partialMinutes)));
            duration.insert(QStringLiteral("total"),
                            static_cast<qint64>(WholeMinutes(e.eclipse.totalMinutes)));
            o.insert(QStringLiteral("duration"), duration);
            if (e.visible)
                o.insert(QStringLiteral("visible"), *e.visible);
        }
        if (e.kind == sky::EventKind::SolarEclipse) {
            o.insert(QStringLiteral("kind"), Q(SolarEclipseKindKey(e.solarEclipse.kind)));
            // "local" appears only when visibility is known. It is null when there is no view from
            // the place.
            if (e.visible)
                o.insert(QStringLiteral("local"), e.seenFrom
                                                      ? LocalSolarJson(*e.seenFrom, localOffset)
                                                      : QJsonValue(QJsonValue::Null));
        }
        list.append(o);
    }
    return JsonText(list);
}

// percent rounds the lit fraction: 0.994 gives 99, and 0.995 gives 100.
std::string FormatWaybar(const AgeReport& report, const StatusBarFacts& facts,
                         const PeopleTimes& times) {
    const long percent = std::lround(report.illumination * 100.0);
    // Only kind is set. For a phase kind, EventNameTexts reads nothing else, so the other fields
    // do not matter for the name.
    sky::MoonEvent next;
    next.kind = sky::PhaseEventKind(facts.nextPhase.quarter);
    // %1 the phase's name, %2 the lit part in per cent; %3 the next principal
    // phase's name, %4 its date and time, %5 how long until it.
    QString tooltip =
        QCoreApplication::translate("CommandLine", "%1 %2%\n%3 %4（%5）")
            .arg(PhaseName(report.phase), QString::number(percent), EventName(next),
                 PeopleDateTime(facts.nextPhase.unixSeconds, times),
                 Countdown(report.unixSeconds, facts.nextPhase.unixSeconds, times.localOffset));
    // A missing rise or set shows as "--:--". A time on another local date than now carries its
    // date.
    if (facts.placeKnown) {
        const auto when = [&](const std::optional<std::int64_t>& t) {
            return t ? PeopleTimeOrDateTime(*t, times) : QStringLiteral("--:--");
        };
        // %1 the moonrise's time, %2 the moonset's.
        tooltip += QCoreApplication::translate("CommandLine", "\n月の出 %1　月の入り %2")
                       .arg(when(facts.rise), when(facts.set));
    }
    QJsonObject o;
    o.insert(QStringLiteral("text"), QString::fromStdU16String(FormatAge(report.age)));
    // alt and class carry the same phase key.
    o.insert(QStringLiteral("alt"), Q(PhaseKey(report.phase)));
    o.insert(QStringLiteral("class"), Q(PhaseKey(report.phase)));
    o.insert(QStringLiteral("percentage"), static_cast<qint64>(percent));
    o.insert(QStringLiteral("tooltip"), tooltip);
    return JsonText(o);
}
