#pragma once
// Solar eclipses from the geometry of the Moon's shadow at a new moon, for the
// Earth as a whole and as seen from a place.
//
// The shadow's axis is the line from the apparent Sun through the apparent
// Moon (light time and aberration included, as seen from the Earth's centre);
// its umbra and penumbra are the cones tangent to the Sun and to the Moon
// (radii kSunRadiusKm and kMoonRadiusKm). The Earth is the WGS84 ellipsoid.
// Seen from a place, the Sun and the Moon are topocentric discs: the eclipse
// lasts while their centres are nearer than the sum of their apparent radii.
//
// Instants are POSIX seconds of UTC. Altitudes are geometric (no refraction)
// altitudes of the Sun's centre above the place's horizon, in degrees.
// Valid where the ephemeris is (see Ephemeris.h); contacts agree with
// independent programs within a minute from 2000 to 2040.

#include <cstdint>
#include <optional>

#include "sky/Ephemeris.h"

namespace sky {

// For the Earth as a whole: partial when the shadow's axis misses the Earth
// (even where the edge of the umbra grazes it), otherwise annular or total by
// the umbra's reach at the greatest eclipse; hybrid when the axis's path is
// total at the greatest eclipse but annular where it meets or leaves the
// Earth, or the other way round.
enum class SolarEclipseKind { Partial, Annular, Total, Hybrid };

struct SolarEclipse {
    SolarEclipseKind kind = SolarEclipseKind::Partial;
    // The shadow's axis nearest the Earth's centre, rounded to the second.
    std::int64_t greatest = 0;
    // The least distance of the axis from the Earth's centre, in equatorial
    // Earth radii with the polar axis stretched to make the Earth a sphere
    // (Besselian gamma, unsigned): under 1 for a central eclipse.
    double gamma = 0.0;
};

// The eclipse at the new moon of that instant, if there is one.
std::optional<SolarEclipse> SolarEclipseAtNewMoon(double newMoonUnixSeconds);

// What a place sees.
enum class LocalSolarKind { Partial, Annular, Total };

struct SolarContact {
    std::int64_t unixSeconds = 0;    // rounded to the second
    double sunAltitudeDegrees = 0.0; // geometric, of the Sun's centre
};

struct LocalSolarEclipse {
    LocalSolarKind kind = LocalSolarKind::Partial;
    // The fraction of the Sun's disc area the Moon covers at the local
    // maximum: 0 < x <= 1.
    double obscuration = 0.0;
    SolarContact begin; // first contact
    SolarContact peak;  // the discs' centres nearest
    SolarContact end;   // last contact
    // Second and third contact: annular and total only.
    std::optional<SolarContact> centralBegin;
    std::optional<SolarContact> centralEnd;
};

// The eclipse as the place sees it: none when the Moon covers nothing of the
// Sun there, or only while the Sun's centre is below the horizon. Contacts
// below the horizon are still given, with their negative altitudes.
std::optional<LocalSolarEclipse> SolarEclipseSeenFrom(const SolarEclipse& eclipse,
                                                      const Place& place);

} // namespace sky
