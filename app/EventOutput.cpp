#include "app/EventOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cmath>

#include "app/EventTexts.h"
#include "clock/WallClock.h"
#include "moon/MoonDrawing.h"
#include "moon/MoonPhases.h"

namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string JsonLine(const QJsonDocument& doc) {
    const QByteArray bytes = doc.toJson(QJsonDocument::Compact);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())) + "\n";
}

bool HasDistance(sky::EventKind kind) {
    return kind == sky::EventKind::FullMoon || kind == sky::EventKind::Perigee ||
           kind == sky::EventKind::Apogee;
}

long WholeKm(double km) {
    return std::lround(km);
}

long WholeMinutes(double minutes) {
    return std::lround(minutes);
}

// Days from 1970-01-01 of the local date of an instant.
std::int64_t LocalDay(std::int64_t t, const LocalOffsetFunction& localOffset) {
    const std::int64_t local = t + localOffset(t);
    return local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
}

// YYYY-MM-DDThh:mm:ss+00:00 with the fields a clock there shows, to the
// second also where the offset has seconds; the caller has checked the year.
std::string LocalReading(std::int64_t t, const LocalOffsetFunction& localOffset) {
    return FormatIsoTime(t + localOffset(t), 0).value_or("0000-01-01T00:00:00+00:00");
}

// "12/24 10:28", the local month, day and time to the nearest minute, as the
// details window and --sky show them.
std::string LocalMonthDayMinute(std::int64_t t, const LocalOffsetFunction& localOffset) {
    const std::string iso = LocalReading(NearestMinute(t), localOffset);
    const std::size_t date = iso.find('-') + 1;
    return std::to_string(std::stoi(iso.substr(date, 2))) + "/" +
           std::to_string(std::stoi(iso.substr(date + 3, 2))) + " " + iso.substr(date + 6, 5);
}

std::string LocalMinute(std::int64_t t, const LocalOffsetFunction& localOffset) {
    const std::string iso = LocalReading(NearestMinute(t), localOffset);
    return iso.substr(iso.find('T') + 1, 5);
}

} // namespace

std::string_view EventKey(sky::EventKind kind) {
    switch (kind) {
    case sky::EventKind::Perigee:
        return "perigee";
    case sky::EventKind::Apogee:
        return "apogee";
    case sky::EventKind::LunarEclipse:
        return "lunar-eclipse";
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
    return "";
}

std::string EventName(const sky::MoonEvent& event, bool japanese) {
    const EventTexts texts = EventNameTexts(event);
    return std::string(japanese ? texts.japanese : texts.english);
}

std::string Countdown(std::int64_t now, std::int64_t then, const LocalOffsetFunction& localOffset,
                      bool japanese) {
    const CountdownTexts c =
        CountdownTo(now, then, LocalDay(then, localOffset) - LocalDay(now, localOffset));
    const std::string n = std::to_string(c.count);
    if (japanese) {
        std::string text(c.japanese);
        return text.replace(text.find("%n"), 2, n);
    }
    return "in " + n + " " + std::string(c.english) + (c.count == 1 ? "" : "s");
}

std::string FormatEventLines(const std::vector<sky::MoonEvent>& events,
                             const LocalOffsetFunction& localOffset, bool japanese) {
    std::string out;
    for (const sky::MoonEvent& e : events) {
        out += FormatIsoTime(e.unixSeconds, localOffset(e.unixSeconds)).value_or(std::string());
        out += ' ';
        out += EventKey(e.kind);
        out += ' ';
        out += EventName(e, japanese);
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
            if (e.visible)
                out += *e.visible ? " visible=true" : " visible=false";
        }
        out += '\n';
    }
    return out;
}

std::string FormatEventsJson(const std::vector<sky::MoonEvent>& events,
                             const LocalOffsetFunction& localOffset, bool japanese) {
    QJsonArray list;
    for (const sky::MoonEvent& e : events) {
        QJsonObject o;
        o.insert(
            QStringLiteral("time"),
            Q(FormatIsoTime(e.unixSeconds, localOffset(e.unixSeconds)).value_or(std::string())));
        o.insert(QStringLiteral("event"), Q(EventKey(e.kind)));
        o.insert(QStringLiteral("name"), Q(EventName(e, japanese)));
        if (HasDistance(e.kind))
            o.insert(QStringLiteral("distance"), static_cast<double>(WholeKm(e.distanceKm)));
        if (e.kind == sky::EventKind::FullMoon)
            o.insert(QStringLiteral("supermoon"), e.supermoon);
        if (e.kind == sky::EventKind::LunarEclipse) {
            o.insert(QStringLiteral("kind"), Q(EclipseKindKey(e.eclipse.kind)));
            QJsonObject duration;
            duration.insert(QStringLiteral("penumbral"),
                            static_cast<double>(WholeMinutes(e.eclipse.penumbralMinutes)));
            duration.insert(QStringLiteral("partial"),
                            static_cast<double>(WholeMinutes(e.eclipse.partialMinutes)));
            duration.insert(QStringLiteral("total"),
                            static_cast<double>(WholeMinutes(e.eclipse.totalMinutes)));
            o.insert(QStringLiteral("duration"), duration);
            if (e.visible)
                o.insert(QStringLiteral("visible"), *e.visible);
        }
        list.append(o);
    }
    return JsonLine(QJsonDocument(list));
}

std::string FormatWaybar(const AgeReport& report, const StatusBarFacts& facts,
                         const LocalOffsetFunction& localOffset, bool japanese) {
    const std::u16string age = FormatAge(report.age);
    const long percent = std::lround(report.illumination * 100.0);
    const std::string name(japanese ? PhaseJapaneseName(report.phase)
                                    : PhaseEnglishName(report.phase));

    sky::MoonEvent next;
    next.kind = sky::PhaseEventKind(facts.nextPhase.quarter);
    std::string tooltip =
        name + " " + std::to_string(percent) + "%\n" + EventName(next, japanese) + " " +
        LocalMonthDayMinute(facts.nextPhase.unixSeconds, localOffset) + (japanese ? "（" : " (") +
        Countdown(report.unixSeconds, facts.nextPhase.unixSeconds, localOffset, japanese) +
        (japanese ? "）" : ")");
    if (facts.placeKnown) {
        const auto when = [&](const std::optional<std::int64_t>& t) {
            return t ? LocalMinute(*t, localOffset) : std::string("--:--");
        };
        tooltip += japanese ? "\n月の出 " + when(facts.rise) + "　月の入り " + when(facts.set)
                            : "\nMoonrise " + when(facts.rise) + ", moonset " + when(facts.set);
    }

    QJsonObject o;
    o.insert(QStringLiteral("text"), QString::fromStdU16String(age));
    o.insert(QStringLiteral("alt"), Q(PhaseKey(report.phase)));
    o.insert(QStringLiteral("class"), Q(PhaseKey(report.phase)));
    o.insert(QStringLiteral("percentage"), static_cast<double>(percent));
    o.insert(QStringLiteral("tooltip"), Q(tooltip));
    return JsonLine(QJsonDocument(o));
}
