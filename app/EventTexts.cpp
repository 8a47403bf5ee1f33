#include "app/EventTexts.h"

#include <algorithm>

MoonPhase PhaseOfEvent(sky::EventKind kind) {
    return PhaseOfQuarter(static_cast<int>(kind) - static_cast<int>(sky::EventKind::NewMoon));
}

EventTexts EventNameTexts(const sky::MoonEvent& event) {
    constexpr std::string_view kEvents = "MoonCalendar";
    switch (event.kind) {
    case sky::EventKind::Perigee:
        return {kEvents, "近地点", "Perigee"};
    case sky::EventKind::Apogee:
        return {kEvents, "遠地点", "Apogee"};
    case sky::EventKind::LunarEclipse:
        switch (event.eclipse.kind) {
        case sky::EclipseKind::Penumbral:
            return {kEvents, "半影月食", "Penumbral lunar eclipse"};
        case sky::EclipseKind::Partial:
            return {kEvents, "部分月食", "Partial lunar eclipse"};
        case sky::EclipseKind::Total:
            return {kEvents, "皆既月食", "Total lunar eclipse"};
        }
        return {kEvents, {}, {}};
    default: {
        const MoonPhase phase = PhaseOfEvent(event.kind);
        return {"MoonPhase", PhaseJapaneseName(phase), PhaseEnglishName(phase)};
    }
    }
}

CountdownTexts CountdownTo(std::int64_t now, std::int64_t then, std::int64_t localDays) {
    if (localDays > 0)
        return {localDays, "%n日後", "day"};
    const std::int64_t seconds = std::max<std::int64_t>(then - now, 0);
    if (seconds >= 3600)
        return {seconds / 3600, "%n時間後", "hour"};
    return {(seconds + 59) / 60, "%n分後", "minute"};
}
