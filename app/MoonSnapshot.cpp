/*
 * Works out the Moon's figures for an instant and keeps them per minute, so every window draws
 * from one result. MoonSnapshotAt takes the age, phase and lit fraction from the gadget's series,
 * or from the ephemeris where the series does not tell the age. MinuteMoonMaker holds one
 * MinuteMoon per UTC minute and adds the observer's position only when a caller asks for the sky.
 * ComingPhase keeps the next principal phase until it is reached. Each costly step counts itself
 * in the shared MoonWork.
 */
#include "app/MoonSnapshot.h"

#include "sky/EphemerisAge.h"

namespace {

Instant MinuteOf(Instant at) {
    // Rounds down for instants before 1970: -1 gives (-60)/60 = -1, not 0, so a minute's seconds
    // always share one key.
    return at >= 0 ? at / 60 : (at - 59) / 60;
}

} // namespace

MoonWork& MoonWorkDone() {
    static MoonWork work;
    return work;
}

MoonSnapshot MoonSnapshotAt(Instant at) {
    ++MoonWorkDone().states;
    // Far from now the series' new moons drift from the listed ones.
    if (!sky::SeriesTellsTheAge(at)) {
        const sky::EphemerisMoon m = sky::EphemerisMoonAt(at);
        return {at, m.state, m.phase, m.litFraction};
    }
    const double t = TimeArgumentAt(at);
    const double moon = MoonLongitude(t);
    const double sun = SunLongitude(t);
    MoonSnapshot s;
    s.at = at;
    s.state = MoonStateAt(t);
    s.phase = PhaseOfLongitudes(moon, sun);
    s.litFraction = LitFraction(ElongationOf(moon, sun));
    return s;
}

MinuteMoon MinuteMoonAt(Instant at, const std::optional<ObserverPlace>& observer, bool withSky) {
    MinuteMoon m;
    m.moon = MoonSnapshotAt(at);
    m.withSky = withSky;
    if (withSky && observer) {
        m.observer = observer;
        ++MoonWorkDone().positions;
        m.position = sky::MoonPositionAt(double(at), observer->place);
    }
    return m;
}

MinuteMoonMaker::MinuteMoonMaker(ObserverPlaceCache places) : places_(std::move(places)) {}

const MinuteMoon& MinuteMoonMaker::At(Instant now, const GadgetSettings& settings, bool withSky) {
    const Instant minute = MinuteOf(now);
    if (minute_ != minute) {
        minute_ = minute;
        // A new minute drops the place (withSky false), so samePlace below fails and a sky request
        // recomputes the position.
        held_ = MinuteMoonAt(now, std::nullopt, false);
    }
    if (!withSky)
        return held_;
    const std::optional<ObserverPlace>& observer = places_.For(settings);
    const bool samePlace =
        held_.withSky && bool(observer) == bool(held_.observer) &&
        (!observer || (observer->place.latitudeDegrees == held_.observer->place.latitudeDegrees &&
                       observer->place.longitudeDegrees == held_.observer->place.longitudeDegrees &&
                       observer->source == held_.observer->source));
    if (!samePlace) {
        // The position at the instant the minute's figures are for.
        held_.withSky = true;
        held_.observer = observer;
        if (observer) {
            ++MoonWorkDone().positions;
            // Uses held_.moon.at, the first instant asked this minute, not now, so the position
            // matches the held figures.
            held_.position = sky::MoonPositionAt(double(held_.moon.at), observer->place);
        } else {
            held_.position = {};
        }
    }
    return held_;
}

sky::PrincipalPhase ComingPhase::After(Instant at) {
    // Searches again when nothing is held, the clock went back before from_, or the held phase's
    // instant is reached (at equal to it counts).
    if (!next_ || at < from_ || at >= next_->unixSeconds) {
        next_ = sky::NextPhase(at);
        from_ = at;
        ++searches_;
    }
    return *next_;
}
