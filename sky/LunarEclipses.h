#pragma once
// Lunar eclipses from the geometry of the Earth's shadow at a full moon.
//
// The shadow points away from the apparent Sun (light time and aberration
// included); its umbra and penumbra are the cones tangent to the Sun and to
// the Earth, with the Earth's radius enlarged by 1/85 for its atmosphere
// (Danjon's rule). The Moon is in a shadow while the distance of its centre
// from the shadow's axis is less than the shadow's radius at the Moon plus
// the Moon's radius. Instants are POSIX seconds of UTC.

#include <cstdint>
#include <optional>

#include "sky/Ephemeris.h"

namespace sky {

enum class EclipseKind { Penumbral, Partial, Total };

struct LunarEclipse {
    EclipseKind kind = EclipseKind::Penumbral;
    std::int64_t greatest = 0; // the Moon nearest the shadow's axis, rounded to the second
    // How long the Moon is in each shadow, in minutes: from the first to the
    // last touch of the penumbra, the umbra, and wholly inside the umbra;
    // 0 for a phase the eclipse does not have.
    double penumbralMinutes = 0.0;
    double partialMinutes = 0.0;
    double totalMinutes = 0.0;
};

// The eclipse at the full moon of that instant, if there is one.
std::optional<LunarEclipse> EclipseAtFullMoon(double fullMoonUnixSeconds);

// Whether the Moon is up at a place at an instant: its upper limb above the
// horizon, with the usual 34' of refraction there.
bool MoonAboveHorizon(double unixSeconds, const Place& place);

} // namespace sky
