#include "app/EventCalendar.h"

#include <QtGlobal>
#include <cmath>

#include "app/EventOutput.h"
#include "app/NoticeSchedule.h"
#include "clock/IsoTime.h"
#include "clock/WallClock.h"

namespace {

EventTexts Text(const char* japanese, const char* english) {
    return {kEventCalendarContext, japanese, english};
}

std::string Replaced(std::string text, const std::string& value) {
    const std::size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// "357,123"
std::string Thousands(double km) {
    std::string digits = std::to_string(std::llround(km));
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

} // namespace

std::string DistanceLine(double km, const PeopleLanguage& language) {
    return Replaced(language.text(Text(QT_TRANSLATE_NOOP("EventCalendar", "地球からの距離 %1 km"),
                                       "Distance from the Earth: %1 km")),
                    language.kilometres(km));
}

std::string SupermoonText(const PeopleLanguage& language) {
    return language.text(Text(QT_TRANSLATE_NOOP("EventCalendar", "スーパームーン"), "Supermoon"));
}

std::string EclipseStageLines(const sky::LunarEclipse& eclipse, const PeopleLanguage& language) {
    const EclipseStages s = StagesOf(eclipse);
    struct Stage {
        std::optional<std::int64_t> t;
        EventTexts text;
    };
    const Stage stages[] = {
        {s.penumbralBegins, Text(QT_TRANSLATE_NOOP("EventCalendar", "半影食の始まり %1"),
                                 "Penumbral phase begins %1")},
        {s.partialBegins,
         Text(QT_TRANSLATE_NOOP("EventCalendar", "部分食の始まり %1"), "Partial phase begins %1")},
        {s.totalBegins,
         Text(QT_TRANSLATE_NOOP("EventCalendar", "皆既食の始まり %1"), "Total phase begins %1")},
        {s.greatest,
         Text(QT_TRANSLATE_NOOP("EventCalendar", "食の最大 %1"), "Greatest eclipse %1")},
        {s.totalEnds,
         Text(QT_TRANSLATE_NOOP("EventCalendar", "皆既食の終わり %1"), "Total phase ends %1")},
        {s.partialEnds,
         Text(QT_TRANSLATE_NOOP("EventCalendar", "部分食の終わり %1"), "Partial phase ends %1")},
        {s.penumbralEnds,
         Text(QT_TRANSLATE_NOOP("EventCalendar", "半影食の終わり %1"), "Penumbral phase ends %1")},
    };
    std::string out;
    for (const Stage& st : stages) {
        if (!st.t)
            continue;
        if (!out.empty())
            out += '\n';
        out += Replaced(language.text(st.text), language.time(*st.t));
    }
    return out;
}

std::string VisibilityLine(const sky::MoonEvent& event, const PeopleLanguage& language) {
    if (!event.visible)
        return {};
    return *event.visible
               ? language.text(
                     Text(QT_TRANSLATE_NOOP("EventCalendar",
                                            "この場所から見えます（食の最大に月が地平線の上）"),
                          "Seen from your place (the Moon is up at greatest eclipse)"))
               : language.text(
                     Text(QT_TRANSLATE_NOOP("EventCalendar",
                                            "この場所からは見えません（食の最大に月が地平線の下）"),
                          "Not seen from your place (the Moon is down at greatest "
                          "eclipse)"));
}

std::vector<CalendarEntry> CalendarEntriesFor(const std::vector<sky::MoonEvent>& events,
                                              const PeopleLanguage& language) {
    std::vector<CalendarEntry> entries;
    entries.reserve(events.size());
    for (const sky::MoonEvent& e : events) {
        CalendarEntry c;
        c.uid = CalendarUid(EventKey(e.kind), e.unixSeconds);
        c.start = e.unixSeconds;
        c.summary = language.text(EventNameTexts(e));
        switch (e.kind) {
        case sky::EventKind::FullMoon:
            if (e.supermoon)
                c.summary = Replaced(
                    language.text(Text(QT_TRANSLATE_NOOP("EventCalendar", "%1（スーパームーン）"),
                                       "%1 (supermoon)")),
                    c.summary);
            c.description = DistanceLine(e.distanceKm, language);
            break;
        case sky::EventKind::Perigee:
        case sky::EventKind::Apogee:
            c.description = DistanceLine(e.distanceKm, language);
            break;
        case sky::EventKind::LunarEclipse: {
            c.end = StagesOf(e.eclipse).penumbralEnds;
            c.description = EclipseStageLines(e.eclipse, language);
            if (const std::string v = VisibilityLine(e, language); !v.empty())
                c.description += "\n" + v;
            break;
        }
        default:
            break;
        }
        entries.push_back(std::move(c));
    }
    return entries;
}

PeopleLanguage CommandLineLanguage(bool japanese,
                                   std::function<int(std::int64_t)> localOffsetSeconds) {
    PeopleLanguage l;
    l.text = [japanese](const EventTexts& t) {
        return std::string(japanese ? t.japanese : t.english);
    };
    l.time = [localOffsetSeconds](std::int64_t t) {
        // 2026-12-24T10:28:00+09:00 -> 2026-12-24 10:28 +09:00
        const std::int64_t minute = NearestMinute(t);
        const std::string iso =
            FormatIsoTime(minute, localOffsetSeconds(minute)).value_or(std::string());
        if (iso.size() < 20)
            return iso;
        const std::string zone = iso.substr(19);
        return iso.substr(0, 10) + " " + iso.substr(11, 5) + " " + (zone == "Z" ? "UTC" : zone);
    };
    l.kilometres = [](double km) { return Thousands(km); };
    return l;
}
