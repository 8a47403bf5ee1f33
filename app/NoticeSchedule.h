#pragma once
// Which of the Moon's events the user is told about, and when. Plain code:
// the sky, the clock and the record of what was told come from the caller,
// so every case (clock jumps, a resume, a restart, two gadgets) is a table
// in the tests.
//
// Instants are POSIX seconds of UTC. A notice is told at the start of its
// minute, or later while it is at most kLateSeconds overdue (the clock
// jumped, the machine slept); an older one is dropped, never told late.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sky/Events.h"

// The names of the Notify setting: the --events keys, "supermoon" and
// "moonrise", comma-separated.
inline constexpr std::string_view kNotifyNewMoon = "new-moon";
inline constexpr std::string_view kNotifyFirstQuarter = "first-quarter";
inline constexpr std::string_view kNotifyFullMoon = "full-moon";
inline constexpr std::string_view kNotifyLastQuarter = "last-quarter";
inline constexpr std::string_view kNotifyPerigee = "perigee";
inline constexpr std::string_view kNotifyApogee = "apogee";
inline constexpr std::string_view kNotifySupermoon = "supermoon";
inline constexpr std::string_view kNotifyLunarEclipse = "lunar-eclipse";
inline constexpr std::string_view kNotifySolarEclipse = "solar-eclipse";
inline constexpr std::string_view kNotifyMoonrise = "moonrise";

// What the user picked; unknown names in a hand-edited value are ignored.
struct NotifyPicks {
    bool newMoon = false;
    bool firstQuarter = false;
    bool fullMoon = false;
    bool lastQuarter = false;
    bool perigee = false;
    bool apogee = false;
    bool supermoon = false;
    bool lunarEclipse = false; // only eclipses seen from the place
    bool solarEclipse = false; // only eclipses seen from the place
    bool moonrise = false;     // only with a place

    bool Any() const {
        return newMoon || firstQuarter || fullMoon || lastQuarter || perigee || apogee ||
               supermoon || lunarEclipse || solarEclipse || moonrise;
    }
};

// Names are compared without case and surrounding blanks.
NotifyPicks ParseNotifyPicks(std::string_view value);
bool HasNotifyName(std::string_view value, std::string_view name);
// The value with name added at the end or removed; the other names, unknown
// ones too, keep their order and spelling, and empty entries go.
std::string WithNotifyName(std::string_view value, std::string_view name, bool on);

enum class NoticeKind {
    NewMoon,
    FirstQuarter,
    FullMoon,
    LastQuarter,
    Perigee,
    Apogee,
    Supermoon,    // a full moon nearer than 360,000 km
    EclipseSoon,  // an hour before the penumbral phase of a visible eclipse begins
    LunarEclipse, // at greatest eclipse
    Moonrise,
    SolarEclipseSoon, // an hour before first contact at the place
    SolarEclipse,     // at first contact at the place
};

struct Moonrise {
    std::int64_t unixSeconds = 0;
    double azimuthDegrees = 0.0; // where it rises, from north through east
};

struct Notice {
    NoticeKind kind = NoticeKind::NewMoon;
    std::int64_t tellAt = 0;     // the start of the minute it is told in
    sky::MoonEvent event;        // for Moonrise: kind unused, unixSeconds the rise
    double azimuthDegrees = 0.0; // Moonrise only

    // Names the notice in the record of those told, the same on every run:
    // "full-moon-20261224T0128Z". A full moon has one whether told as a
    // supermoon or not, so changing the picks never tells it twice.
    std::string Id() const;
};

inline constexpr std::int64_t kLateSeconds = 15 * 60;
inline constexpr std::int64_t kEclipseWarningSeconds = 3600;

// The instants of an eclipse's stages (POSIX seconds of UTC), taken as
// symmetric about greatest eclipse: the contacts come from the phases'
// durations. Missing for the phases the eclipse does not have.
struct EclipseStages {
    std::int64_t penumbralBegins = 0;
    std::optional<std::int64_t> partialBegins;
    std::optional<std::int64_t> totalBegins;
    std::int64_t greatest = 0;
    std::optional<std::int64_t> totalEnds;
    std::optional<std::int64_t> partialEnds;
    std::int64_t penumbralEnds = 0;
};
EclipseStages StagesOf(const sky::LunarEclipse& eclipse);

// The notices the events and rises call for under the picks, in the order
// they are told. A supermoon picked tells a supermoon full moon as such; a
// full moon picked tells the others (and supermoons when supermoon is not
// picked). Eclipses count only when seen from the place: a lunar one is
// told an hour before its penumbral phase and at greatest eclipse, a solar
// one an hour before and at first contact there.
std::vector<Notice> NoticesFor(const NotifyPicks& picks, const std::vector<sky::MoonEvent>& events,
                               const std::vector<Moonrise>& rises);

// Its minute has come, at most kLateSeconds ago.
bool IsDue(const Notice& notice, std::int64_t now);

// The record of the notices told, shared by every gadget and every run on
// one settings file.
class ToldRecord {
public:
    enum class Claim {
        Claimed,     // recorded now: tell it
        AlreadyTold, // another run or gadget told it
        Unrecorded,  // the record cannot be kept (Reason says why): tell it once
    };
    virtual ~ToldRecord() = default;
    // Records the id unless it is there, in one step that no other process
    // can split. now bounds what is kept: ids far in the past are dropped.
    virtual Claim ClaimNotice(const std::string& id, std::int64_t now) = 0;
    virtual std::string Reason() const { return {}; }
};

// The events with unixSeconds in [from, to), and the moonrises in that span.
using EventSource = std::function<std::vector<sky::MoonEvent>(std::int64_t from, std::int64_t to)>;
using RiseSource = std::function<std::vector<Moonrise>(std::int64_t from, std::int64_t to)>;

// The sky's own: EventsBetween with the place, and the moonrise there (none
// without a place).
EventSource SkyEventSource(std::optional<sky::Place> place);
RiseSource SkyRiseSource(std::optional<sky::Place> place);

class NoticeScheduler {
public:
    NoticeScheduler(EventSource events, RiseSource rises, ToldRecord& record);

    // The notices to tell at now, each claimed in the record: none twice,
    // whatever the clock did since the last call. Called once a minute and
    // when the clock jumps.
    std::vector<Notice> Check(std::int64_t now, const NotifyPicks& picks);

    // Why the record could not be kept, once per reason (for one line on
    // stderr); empty otherwise.
    std::string TakeRecordProblem();

private:
    EventSource events_;
    RiseSource rises_;
    ToldRecord& record_;
    // What this run told without a record, so it still tells it once.
    std::set<std::string> toldUnrecorded_;
    std::string problem_;
    std::string problemReported_;
};
