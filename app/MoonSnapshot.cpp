#include "app/MoonSnapshot.h"

MoonSnapshot MoonSnapshotAt(Instant at) {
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
