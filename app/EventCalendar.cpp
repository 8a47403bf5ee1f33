/*
 * Builds the texts of the Moon's events from Japanese source strings. Each line fetches its text
 * through the PeopleLanguage's text function and puts a formatted value in its %1.
 * CalendarEntriesFor gives every event one entry: its name as the summary and a description chosen
 * by its kind, built with DistanceLine, EclipseStageLines, VisibilityLine and SolarEclipseLines.
 * CommandLineLanguage fills a PeopleLanguage from the installed translations and the formats of
 * the given PeopleTimes.
 */
#include "app/EventCalendar.h"

#include <QCoreApplication>
#include <cmath>

#include "app/EventOutput.h"
#include "app/EventTexts.h"
#include "app/NoticeSchedule.h"
#include "clock/IsoTime.h"
#include "clock/WallClock.h"

namespace {

EventTexts Text(const char* japanese) {
    // The source text paired with this file's context; QT_TRANSLATE_NOOP at the call sites only
    // marks the strings for extraction.
    return {kEventCalendarContext, japanese};
}

// Only the first %1 is replaced; text without one comes back unchanged and the value is dropped.
// With "%1 km" and "357,123", the result is "357,123 km".
std::string Replaced(std::string text, const std::string& value) {
    const std::size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

} // namespace

std::string DistanceLine(double km, const PeopleLanguage& language) {
    return Replaced(language.text(Text(QT_TRANSLATE_NOOP("EventCalendar", "地球からの距離 %1 km"))),
                    language.kilometres(km));
}

std::string SupermoonText(const PeopleLanguage& language) {
    return language.text(Text(QT_TRANSLATE_NOOP("EventCalendar", "スーパームーン")));
}

std::string EclipseStageLines(const sky::LunarEclipse& eclipse, const PeopleLanguage& language) {
    const EclipseStages s = StagesOf(eclipse);
    struct Stage {
        std::optional<std::int64_t> t;
        EventTexts text;
    };
    // Listed in time order, so the lines come out in order. Stages the eclipse lacks, such as
    // partial and total ones of a penumbral eclipse, are skipped below.
    const Stage stages[] = {
        {s.penumbralBegins, Text(QT_TRANSLATE_NOOP("EventCalendar", "半影食の始まり %1"))},
        {s.partialBegins, Text(QT_TRANSLATE_NOOP("EventCalendar", "部分食の始まり %1"))},
        {s.totalBegins, Text(QT_TRANSLATE_NOOP("EventCalendar", "皆既食の始まり %1"))},
        {s.greatest, Text(QT_TRANSLATE_NOOP("EventCalendar", "食の最大 %1"))},
        {s.totalEnds, Text(QT_TRANSLATE_NOOP("EventCalendar", "皆既食の終わり %1"))},
        {s.partialEnds, Text(QT_TRANSLATE_NOOP("EventCalendar", "部分食の終わり %1"))},
        {s.penumbralEnds, Text(QT_TRANSLATE_NOOP("EventCalendar", "半影食の終わり %1"))},
    };
    std::string out;
    for (const Stage& st : stages) {
        if (!st.t)
            continue;
        // A line feed between lines, none at the end.
        if (!out.empty())
            out += '\n';
        out += Replaced(language.text(st.text), language.time(*st.t));
    }
    return out;
}

std::string VisibilityLine(const sky::MoonEvent& event, const PeopleLanguage& language) {
    // visible is unset when no place is known; set, its value picks the seen or the unseen text.
    if (!event.visible)
        return {};
    return *event.visible
               ? language.text(Text(QT_TRANSLATE_NOOP(
                     "EventCalendar", "この場所から見えます（食の最大に月が地平線の上）")))
               : language.text(Text(QT_TRANSLATE_NOOP(
                     "EventCalendar", "この場所からは見えません（食の最大に月が地平線の下）")));
}

std::string SolarEclipseLines(const sky::MoonEvent& event, const PeopleLanguage& language) {
    std::string out;
    // The place's own line is used when it sees something and solarSeen is set. The unseen line is
    // used when a place is known but sees nothing. With no place there is neither. The safety text
    // always ends the result.
    if (event.seenFrom && language.solarSeen)
        out = language.solarSeen(*event.seenFrom) + "\n";
    else if (event.visible && !event.seenFrom)
        out = language.text(Text(QT_TRANSLATE_NOOP(
                  "EventCalendar",
                  "この場所からは見えません（月が太陽にかからないか、太陽が地平線の下）"))) +
              "\n";
    // The installed translations, as language.text reads them.
    return out + Utf8(SolarSafetyText());
}

std::vector<CalendarEntry> CalendarEntriesFor(const std::vector<sky::MoonEvent>& events,
                                              const PeopleLanguage& language) {
    std::vector<CalendarEntry> entries;
    entries.reserve(events.size());
    for (const sky::MoonEvent& e : events) {
        CalendarEntry c;
        // The UID comes from the event's kind key and its time.
        c.uid = CalendarUid(EventKey(e.kind), e.unixSeconds);
        c.start = e.unixSeconds;
        c.summary = language.text(EventNameTexts(e));
        switch (e.kind) {
        case sky::EventKind::FullMoon:
            if (e.supermoon)
                c.summary = Replaced(
                    language.text(Text(QT_TRANSLATE_NOOP("EventCalendar", "%1（スーパームーン）"))),
                    c.summary);
            c.description = DistanceLine(e.distanceKm, language);
            break;
        case sky::EventKind::Perigee:
        case sky::EventKind::Apogee:
            c.description = DistanceLine(e.distanceKm, language);
            break;
        case sky::EventKind::LunarEclipse: {
            // DTEND is the end of the penumbral phase, as StagesOf gives it.
            c.end = StagesOf(e.eclipse).penumbralEnds;
            c.description = EclipseStageLines(e.eclipse, language);
            if (const std::string v = VisibilityLine(e, language); !v.empty())
                c.description += "\n" + v;
            break;
        }
        case sky::EventKind::SolarEclipse:
            c.description = SolarEclipseLines(e, language);
            break;
        // Other kinds get only UID, start and summary.
        default:
            break;
        }
        entries.push_back(std::move(c));
    }
    return entries;
}

PeopleLanguage CommandLineLanguage(const PeopleTimes& times) {
    PeopleLanguage l;
    l.text = [](const EventTexts& t) {
        // Copied into std::string to give translate the null-terminated C strings it takes.
        return Utf8(QCoreApplication::translate(std::string(t.context).c_str(),
                                                std::string(t.japanese).c_str()));
    };
    // times is captured by value, so the functions stay valid after the argument is gone.
    l.time = [times](std::int64_t t) { return Utf8(PeopleDateTime(t, times)); };
    l.kilometres = [times](double km) { return Utf8(WholeKilometres(km, times.locale)); };
    l.solarSeen = [times](const sky::LocalSolarEclipse& seen) {
        return Utf8(SolarSeenText(
            seen, [&times](std::int64_t t) { return PeopleDateTime(t, times); }, times.locale));
    };
    return l;
}
