/*
 * Reads and edits the comma-separated Notify value, turns the sky's events and moonrises into
 * notices timed to the minute, and decides each minute which of them to tell. ParseNotifyPicks,
 * HasNotifyName and WithNotifyName share Names and SameName, so all three split, trim and compare
 * names the same way. NoticesFor maps events to notices sorted by tellAt, and IsDue keeps those at
 * most kLateSeconds overdue. NoticeScheduler::Check asks its sources for a span around now and
 * claims each due notice's id in the ToldRecord. When the record cannot be kept, it remembers the
 * id in memory and hands the reason out once through TakeRecordProblem.
 */
#include "app/NoticeSchedule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "clock/IsoTime.h"
#include "sky/RiseTransitSet.h"

namespace {

constexpr std::int64_t kMinute = 60;

// Floors toward minus infinity, negative instants included: 125 gives 120, and -1 gives -((1 + 59)
// / 60) * 60 = -60 rather than 0.
std::int64_t MinuteStart(std::int64_t t) {
    return t >= 0 ? t / kMinute * kMinute : -((-t + kMinute - 1) / kMinute) * kMinute;
}

// Strips only spaces and tabs; other whitespace stays part of the name.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Folds only ASCII A to Z, so names differing in other letters never match; names of different
// lengths fail at once.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Splits at every comma, trims each piece and drops empty ones: " full-moon, ,Apogee" gives
// "full-moon" and "Apogee". The views point into value's characters, which must outlive the
// result.
std::vector<std::string_view> Names(std::string_view value) {
    std::vector<std::string_view> names;
    for (;;) {
        const std::size_t comma = value.find(',');
        const std::string_view name = Trimmed(value.substr(0, comma));
        if (!name.empty())
            names.push_back(name);
        if (comma == std::string_view::npos)
            return names;
        value.remove_prefix(comma + 1);
    }
}

// Supermoon shares the full-moon key, so a full moon has one id however it was told. The warning
// kinds get keys of their own, apart from the eclipses they warn of.
std::string_view KindKey(NoticeKind kind) {
    switch (kind) {
    case NoticeKind::NewMoon:
        return "new-moon";
    case NoticeKind::FirstQuarter:
        return "first-quarter";
    case NoticeKind::FullMoon:
    case NoticeKind::Supermoon:
        return "full-moon";
    case NoticeKind::LastQuarter:
        return "last-quarter";
    case NoticeKind::Perigee:
        return "perigee";
    case NoticeKind::Apogee:
        return "apogee";
    case NoticeKind::EclipseSoon:
        return "lunar-eclipse-soon";
    case NoticeKind::LunarEclipse:
        return "lunar-eclipse";
    case NoticeKind::Moonrise:
        return "moonrise";
    case NoticeKind::SolarEclipseSoon:
        return "solar-eclipse-soon";
    case NoticeKind::SolarEclipse:
        return "solar-eclipse";
    }
    return "event";
}

// A duration in minutes times 60, halved and rounded: 90 minutes gives 2700 seconds on each side
// of greatest eclipse.
std::int64_t HalfMinutes(double minutes) {
    return std::llround(minutes * 30.0); // half the phase, in seconds
}

} // namespace

// Each name is tried against every row, so duplicates just set the flag again, unknown names set
// nothing, and an empty value leaves every pick false.
NotifyPicks ParseNotifyPicks(std::string_view value) {
    NotifyPicks p;
    struct Row {
        std::string_view name;
        bool NotifyPicks::*pick;
    };
    static constexpr Row kRows[] = {
        {kNotifyNewMoon, &NotifyPicks::newMoon},
        {kNotifyFirstQuarter, &NotifyPicks::firstQuarter},
        {kNotifyFullMoon, &NotifyPicks::fullMoon},
        {kNotifyLastQuarter, &NotifyPicks::lastQuarter},
        {kNotifyPerigee, &NotifyPicks::perigee},
        {kNotifyApogee, &NotifyPicks::apogee},
        {kNotifySupermoon, &NotifyPicks::supermoon},
        {kNotifyLunarEclipse, &NotifyPicks::lunarEclipse},
        {kNotifySolarEclipse, &NotifyPicks::solarEclipse},
        {kNotifyMoonrise, &NotifyPicks::moonrise},
    };
    for (const std::string_view name : Names(value))
        for (const Row& r : kRows)
            if (SameName(name, r.name))
                p.*r.pick = true;
    return p;
}

bool HasNotifyName(std::string_view value, std::string_view name) {
    const std::vector<std::string_view> names = Names(value);
    return std::any_of(names.begin(), names.end(),
                       [name](std::string_view n) { return SameName(n, name); });
}

// On keeps the first matching entry with its own spelling and drops later ones:
// "Apogee,full-moon,apogee" with "apogee" on gives "Apogee,full-moon". Off drops every match; on
// with no match appends name as given.
std::string WithNotifyName(std::string_view value, std::string_view name, bool on) {
    std::string out;
    const auto append = [&out](std::string_view n) {
        if (!out.empty())
            out += ',';
        out += n;
    };
    bool present = false;
    for (const std::string_view n : Names(value)) {
        if (SameName(n, name)) {
            if (!on || present)
                continue;
            present = true;
        }
        append(n);
    }
    if (on && !present)
        append(name);
    return out;
}

// Stamped from the event's own instant, not from tellAt, so the warning and the eclipse differ
// only by their keys. A failed format falls back to a fixed all-zero stamp.
std::string Notice::Id() const {
    const std::int64_t minute = MinuteStart(event.unixSeconds);
    // 2026-12-24T01:28:00Z -> 20261224T0128Z
    const std::string iso = FormatIsoTime(minute, 0).value_or("0000-00-00T00:00:00+00:00");
    std::string stamp;
    // The first 16 characters are the date, the T and the hours and minutes; dropping dashes and
    // colons leaves the compact stamp.
    for (const char c : iso.substr(0, 16))
        if (c != '-' && c != ':')
            stamp += c;
    return std::string(KindKey(kind)) + "-" + stamp + "Z";
}

// Example: greatest at G with a 300-minute penumbral phase gives G - 9000 and G + 9000. The
// partial and total stages are set only when their durations are positive.
EclipseStages StagesOf(const sky::LunarEclipse& e) {
    EclipseStages s;
    s.greatest = e.greatest;
    s.penumbralBegins = e.greatest - HalfMinutes(e.penumbralMinutes);
    s.penumbralEnds = e.greatest + HalfMinutes(e.penumbralMinutes);
    if (e.partialMinutes > 0) {
        s.partialBegins = e.greatest - HalfMinutes(e.partialMinutes);
        s.partialEnds = e.greatest + HalfMinutes(e.partialMinutes);
    }
    if (e.totalMinutes > 0) {
        s.totalBegins = e.greatest - HalfMinutes(e.totalMinutes);
        s.totalEnds = e.greatest + HalfMinutes(e.totalMinutes);
    }
    return s;
}

std::vector<Notice> NoticesFor(const NotifyPicks& picks, const std::vector<sky::MoonEvent>& events,
                               const std::vector<Moonrise>& rises) {
    std::vector<Notice> notices;
    const auto add = [&notices](NoticeKind kind, std::int64_t at, const sky::MoonEvent& e) {
        Notice n;
        n.kind = kind;
        n.tellAt = MinuteStart(at);
        n.event = e;
        notices.push_back(n);
    };
    for (const sky::MoonEvent& e : events) {
        switch (e.kind) {
        case sky::EventKind::NewMoon:
            if (picks.newMoon)
                add(NoticeKind::NewMoon, e.unixSeconds, e);
            break;
        case sky::EventKind::FirstQuarter:
            if (picks.firstQuarter)
                add(NoticeKind::FirstQuarter, e.unixSeconds, e);
            break;
        case sky::EventKind::FullMoon:
            // A supermoon goes to Supermoon only when that pick is on; otherwise it falls to
            // FullMoon, and it is told only when full moon is picked.
            if (picks.supermoon && e.supermoon)
                add(NoticeKind::Supermoon, e.unixSeconds, e);
            else if (picks.fullMoon)
                add(NoticeKind::FullMoon, e.unixSeconds, e);
            break;
        case sky::EventKind::LastQuarter:
            if (picks.lastQuarter)
                add(NoticeKind::LastQuarter, e.unixSeconds, e);
            break;
        case sky::EventKind::Perigee:
            if (picks.perigee)
                add(NoticeKind::Perigee, e.unixSeconds, e);
            break;
        case sky::EventKind::Apogee:
            if (picks.apogee)
                add(NoticeKind::Apogee, e.unixSeconds, e);
            break;
        case sky::EventKind::LunarEclipse:
            // An unknown visibility (no value) counts as not visible.
            if (picks.lunarEclipse && e.visible.value_or(false)) {
                // The warning's tellAt is floored by add, so it comes up to a minute early.
                add(NoticeKind::EclipseSoon,
                    StagesOf(e.eclipse).penumbralBegins - kEclipseWarningSeconds, e);
                add(NoticeKind::LunarEclipse, e.unixSeconds, e);
            }
            break;
        case sky::EventKind::SolarEclipse:
            // Without a place to be seen from, a solar eclipse gives no notice.
            if (picks.solarEclipse && e.seenFrom) {
                add(NoticeKind::SolarEclipseSoon,
                    e.seenFrom->begin.unixSeconds - kEclipseWarningSeconds, e);
                add(NoticeKind::SolarEclipse, e.seenFrom->begin.unixSeconds, e);
            }
            break;
        }
    }
    if (picks.moonrise)
        for (const Moonrise& r : rises) {
            // A moonrise has no sky event, so one is built carrying only the rise's instant, which
            // Id stamps.
            sky::MoonEvent e;
            e.unixSeconds = r.unixSeconds;
            add(NoticeKind::Moonrise, r.unixSeconds, e);
            // add has just pushed this notice, so back() is it.
            notices.back().azimuthDegrees = r.azimuthDegrees;
        }
    // Stable, so notices in the same minute keep the order in which they were built.
    std::stable_sort(notices.begin(), notices.end(),
                     [](const Notice& a, const Notice& b) { return a.tellAt < b.tellAt; });
    return notices;
}

// Example: tellAt 60000 is due from 60000 to 60900 inclusive; at 60901, or before 60000, it is
// not.
bool IsDue(const Notice& notice, std::int64_t now) {
    return notice.tellAt <= now && now - notice.tellAt <= kLateSeconds;
}

EventSource SkyEventSource(std::optional<sky::Place> place) {
    return
        [place](std::int64_t from, std::int64_t to) { return sky::EventsBetween(from, to, place); };
}

RiseSource SkyRiseSource(std::optional<sky::Place> place) {
    // The place is captured by value, so later changes to the caller's place do not reach the
    // source.
    return [place](std::int64_t from, std::int64_t to) {
        std::vector<Moonrise> rises;
        if (!place)
            return rises;
        // One rise a day at most: the first in the span is the one.
        const sky::MoonSpan span =
            sky::MoonEventsBetween(static_cast<double>(from), static_cast<double>(to), *place);
        // Only the first rise in the span is kept, rounded to whole seconds; its azimuth is
        // computed at that rounded instant.
        if (span.first.rise) {
            const std::int64_t t = std::llround(*span.first.rise);
            rises.push_back(
                {t, sky::MoonPositionAt(static_cast<double>(t), *place).azimuthDegrees});
        }
        return rises;
    };
}

NoticeScheduler::NoticeScheduler(EventSource events, RiseSource rises, ToldRecord& record)
    : events_(std::move(events)), rises_(std::move(rises)), record_(record) {}

std::vector<Notice> NoticeScheduler::Check(std::int64_t now, const NotifyPicks& picks) {
    std::vector<Notice> tell;
    // With nothing picked, neither source is asked.
    if (!picks.Any())
        return tell;
    // Everything told from a minute kLateSeconds ago up to now: events up
    // to then, and eclipses whose warning comes hours before greatest
    // eclipse (the penumbral phase lasts up to about six hours). A solar
    // eclipse begins at a place up to about three and a half hours before
    // or after its greatest eclipse for the Earth (the Moon's shadow takes
    // at most about seven hours to cross the Earth).
    constexpr std::int64_t kAhead = 5 * 3600;
    constexpr std::int64_t kSolarBehind = 4 * 3600;
    // Example: at 10:00:30 from is 09:45:00, or 05:45:00 when solar eclipses are picked, and to is
    // 15:01:00.
    const std::int64_t from =
        MinuteStart(now) - kLateSeconds - (picks.solarEclipse ? kSolarBehind : 0);
    const std::int64_t to = MinuteStart(now) + kMinute + kAhead;
    std::vector<Moonrise> rises;
    // Rises are asked only up to the end of the current minute, since a moonrise notice is told at
    // the rise itself.
    if (picks.moonrise)
        rises = rises_(from, MinuteStart(now) + kMinute);
    // Moonrise alone needs no sky events, so the event source is then not called.
    const std::vector<sky::MoonEvent> events =
        picks.newMoon || picks.firstQuarter || picks.fullMoon || picks.lastQuarter ||
                picks.perigee || picks.apogee || picks.supermoon || picks.lunarEclipse ||
                picks.solarEclipse
            ? events_(from, to)
            : std::vector<sky::MoonEvent>();
    for (const Notice& n : NoticesFor(picks, events, rises)) {
        if (!IsDue(n, now))
            continue;
        const std::string id = n.Id();
        // An id told without a record is skipped for the rest of this run, so it is told once.
        if (toldUnrecorded_.count(id))
            continue;
        switch (record_.ClaimNotice(id, now)) {
        case ToldRecord::Claim::Claimed:
            tell.push_back(n);
            break;
        case ToldRecord::Claim::AlreadyTold:
            break;
        // Told anyway, and the reason kept for TakeRecordProblem.
        case ToldRecord::Claim::Unrecorded:
            toldUnrecorded_.insert(id);
            problem_ = record_.Reason();
            tell.push_back(n);
            break;
        }
    }
    return tell;
}

std::string NoticeScheduler::TakeRecordProblem() {
    // Gives a reason only when it differs from the last one handed out; an empty reason is never
    // handed out.
    if (problem_.empty() || problem_ == problemReported_)
        return {};
    problemReported_ = problem_;
    return problem_;
}
