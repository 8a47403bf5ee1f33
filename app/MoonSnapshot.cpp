#include "app/MoonSnapshot.h"

#include "sky/EphemerisAge.h"

MoonSnapshot MoonSnapshotAt(Instant at) {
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

sky::PrincipalPhase ComingPhase::After(Instant at) {
    if (!next_ || at < from_ || at >= next_->unixSeconds) {
        next_ = sky::NextPhase(at);
        from_ = at;
        ++searches_;
    }
    return *next_;
}
