/*
 * Merges three series into one stream in time order: principal phases, perigees and apogees, and
 * eclipses searched for at each new and full moon. Walk holds the next phase and the next apsis
 * and, at a new or full moon, looks once for an eclipse there, keeping it until it falls before
 * both. EventsAfter and EventsBetween stop the walk by a count or by an end instant.
 */
#include "sky/Events.h"

#include <functional>

#include "sky/Apsides.h"
#include "sky/Phases.h"

namespace sky {
namespace {

constexpr std::int64_t kDay = 86400;

// The search starts from the full moon's time, but the event takes the greatest eclipse's instant,
// and visibility is tested at that instant.
std::optional<MoonEvent> LunarEclipseAt(const PrincipalPhase& fullMoon,
                                        const std::optional<Place>& place) {
    const auto e = EclipseAtFullMoon(static_cast<double>(fullMoon.unixSeconds));
    if (!e)
        return std::nullopt;
    MoonEvent m;
    m.kind = EventKind::LunarEclipse;
    m.unixSeconds = e->greatest;
    m.eclipse = *e;
    if (place)
        m.visible = MoonAboveHorizon(static_cast<double>(e->greatest), *place);
    return m;
}

std::optional<MoonEvent> SolarEclipseAt(const PrincipalPhase& newMoon,
                                        const std::optional<Place>& place) {
    const auto e = SolarEclipseAtNewMoon(static_cast<double>(newMoon.unixSeconds));
    if (!e)
        return std::nullopt;
    MoonEvent m;
    m.kind = EventKind::SolarEclipse;
    m.unixSeconds = e->greatest;
    m.solarEclipse = *e;
    // visible is true just when SolarEclipseSeenFrom returns a local eclipse.
    if (place) {
        m.seenFrom = SolarEclipseSeenFrom(*e, *place);
        m.visible = m.seenFrom.has_value();
    }
    return m;
}

// Walks the three series in time order from just before unixSeconds, calling
// take for each event after it until take returns false.
void Walk(std::int64_t unixSeconds, const std::optional<Place>& place,
          const std::function<bool(const MoonEvent&)>& take) {
    // A greatest eclipse falls within hours of its new or full moon, on either
    // side: start the phases a day early so none is missed.
    PrincipalPhase phase = NextPhase(unixSeconds - kDay);
    Apsis apsis = NextApsis(unixSeconds);
    std::optional<MoonEvent> eclipse;
    bool eclipseLooked = false; // for the new or full moon in phase
    for (;;) {
        // eclipseLooked keeps a new or full moon from being searched again while it stays the
        // pending phase across loop turns.
        if (!eclipseLooked && (phase.quarter == 0 || phase.quarter == 2)) {
            eclipseLooked = true;
            eclipse =
                phase.quarter == 2 ? LunarEclipseAt(phase, place) : SolarEclipseAt(phase, place);
        }
        MoonEvent next;
        // Ties go to the eclipse, then the phase before the apsis; an eclipse greatest two hours
        // before its full moon comes out first.
        if (eclipse && eclipse->unixSeconds <= phase.unixSeconds &&
            eclipse->unixSeconds <= apsis.unixSeconds) {
            next = *eclipse;
            eclipse.reset();
        } else if (phase.unixSeconds <= apsis.unixSeconds) {
            next.kind = PhaseEventKind(phase.quarter);
            next.unixSeconds = phase.unixSeconds;
            if (phase.quarter == 2) {
                next.distanceKm = MoonDistanceKm(static_cast<double>(phase.unixSeconds));
                next.supermoon = next.distanceKm < kSupermoonDistanceKm;
            }
            // Moving to the next phase clears eclipseLooked so that its eclipse is searched for in
            // turn.
            phase = PhaseNumbered(phase.number + 1);
            eclipseLooked = false;
        } else {
            next.kind = apsis.kind == ApsisKind::Perigee ? EventKind::Perigee : EventKind::Apogee;
            next.unixSeconds = apsis.unixSeconds;
            next.distanceKm = apsis.distanceKm;
            apsis = ApsisNumbered(apsis.number + 1);
        }
        // Events at or before unixSeconds are dropped, since the phases started a day early.
        if (next.unixSeconds > unixSeconds && !take(next))
            return;
    }
}

} // namespace

EventKind PhaseEventKind(int quarter) {
    constexpr EventKind kKinds[] = {EventKind::NewMoon, EventKind::FirstQuarter,
                                    EventKind::FullMoon, EventKind::LastQuarter};
    // The double modulo maps negative quarters into 0..3: -1 gives ((-1 % 4) + 4) % 4 = 3, the
    // last quarter.
    return kKinds[((quarter % 4) + 4) % 4];
}

std::vector<MoonEvent> EventsAfter(std::int64_t unixSeconds, int count,
                                   const std::optional<Place>& place) {
    std::vector<MoonEvent> events;
    if (count <= 0)
        return events;
    events.reserve(static_cast<std::size_t>(count));
    Walk(unixSeconds, place, [&](const MoonEvent& e) {
        events.push_back(e);
        return static_cast<int>(events.size()) < count;
    });
    return events;
}

std::vector<MoonEvent> EventsBetween(std::int64_t from, std::int64_t to,
                                     const std::optional<Place>& place) {
    std::vector<MoonEvent> events;
    if (to <= from)
        return events;
    // Starting at from - 1 keeps an event at exactly from, as Walk takes only later instants.
    Walk(from - 1, place, [&](const MoonEvent& e) {
        if (e.unixSeconds >= to)
            return false;
        events.push_back(e);
        return true;
    });
    return events;
}

} // namespace sky
