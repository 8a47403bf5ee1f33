#include "sky/LunarEclipses.h"

#include <cmath>
#include <erfa.h>
#include <erfam.h>

#include "sky/GeocentricMotion.h"
#include "sky/Search.h"
#include "sky/TimeScales.h"

namespace sky {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// The Earth's radius as the shadow sees it (km): enlarged by 1/85 for the
// atmosphere.
constexpr double kEarthShadowRadiusKm = kEarthRadiusKm * (1.0 + 1.0 / 85.0);
constexpr double kSunRadius = kSunRadiusKm;
constexpr double kMoonRadius = kMoonRadiusKm;
// An eclipse's phases all lie within this of its full moon (seconds).
constexpr double kWindow = 0.25 * kSecondsPerDay;
constexpr double kTolerance = 0.5; // seconds
// Refraction at the horizon (rad).
constexpr double kHorizonRefraction = 34.0 / 60.0 * ERFA_DD2R;

double Dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The Moon against the Earth's shadow at one instant (km).
struct InShadow {
    double offAxis = 0.0;  // the Moon's centre from the shadow's axis
    double umbra = 0.0;    // the umbra's radius at the Moon's distance
    double penumbra = 0.0; // the penumbra's radius there
};

class ShadowGeometry {
public:
    // The Sun is placed once at the full moon and carried from there: over
    // the hours of an eclipse its path is straight to far under an arcsecond.
    explicit ShadowGeometry(double fullMoon)
        : start_(fullMoon), sun_(SunApparent(TerrestrialTime(fullMoon))) {}

    InShadow At(double unixSeconds) const {
        const Motion sun = Carried(sun_, (unixSeconds - start_) / kSecondsPerDay);
        const Motion moon = MoonGeometric(TerrestrialTime(unixSeconds));
        const double sunDistance = std::sqrt(Dot(sun.position, sun.position));
        double axis[3];
        for (int i = 0; i < 3; ++i)
            axis[i] = -sun.position[i] / sunDistance;
        const double along = Dot(moon.position, axis);
        double off[3];
        for (int i = 0; i < 3; ++i)
            off[i] = moon.position[i] - along * axis[i];
        InShadow s;
        s.offAxis = std::sqrt(Dot(off, off));
        // Cones through the Earth's and the Sun's edges: the umbra narrows
        // behind the Earth, the penumbra widens.
        s.umbra = kEarthShadowRadiusKm - along * (kSunRadius - kEarthShadowRadiusKm) / sunDistance;
        s.penumbra =
            kEarthShadowRadiusKm + along * (kSunRadius + kEarthShadowRadiusKm) / sunDistance;
        return s;
    }

private:
    double start_;
    Motion sun_;
};

// How long the Moon's centre stays within reach(s) of the axis around the
// greatest eclipse, in minutes; 0 when it never does.
template <typename Reach>
double MinutesWithin(const ShadowGeometry& g, double greatest, Reach reach) {
    const auto inside = [&](double t) {
        const InShadow s = g.At(t);
        return s.offAxis - reach(s);
    };
    if (inside(greatest) >= 0.0)
        return 0.0;
    const double begin = RootBetween(inside, greatest - kWindow, greatest, kTolerance);
    const double end = RootBetween(inside, greatest, greatest + kWindow, kTolerance);
    return (end - begin) / 60.0;
}

} // namespace

std::optional<LunarEclipse> EclipseAtFullMoon(double fullMoon) {
    const ShadowGeometry g(fullMoon);
    // At full moon the Moon is within a few percent of its least distance
    // from the axis; far outside the penumbra there is nothing to find.
    const InShadow near = g.At(fullMoon);
    if (near.offAxis > 1.1 * (near.penumbra + kMoonRadius))
        return std::nullopt;
    const double greatest = MinimumBetween([&](double t) { return g.At(t).offAxis; },
                                           fullMoon - kWindow, fullMoon + kWindow, kTolerance);
    const InShadow s = g.At(greatest);
    if (s.offAxis >= s.penumbra + kMoonRadius)
        return std::nullopt;
    LunarEclipse e;
    e.greatest = std::llround(greatest);
    e.penumbralMinutes =
        MinutesWithin(g, greatest, [](const InShadow& x) { return x.penumbra + kMoonRadius; });
    e.partialMinutes =
        MinutesWithin(g, greatest, [](const InShadow& x) { return x.umbra + kMoonRadius; });
    e.totalMinutes =
        MinutesWithin(g, greatest, [](const InShadow& x) { return x.umbra - kMoonRadius; });
    e.kind = e.totalMinutes > 0.0     ? EclipseKind::Total
             : e.partialMinutes > 0.0 ? EclipseKind::Partial
                                      : EclipseKind::Penumbral;
    return e;
}

bool MoonAboveHorizon(double unixSeconds, const Place& place) {
    const Topocentric t = MoonTopocentric(unixSeconds, place);
    const double semidiameter = std::asin(kMoonRadius / t.distanceKm);
    return t.altitude + semidiameter + kHorizonRefraction > 0.0;
}

} // namespace sky
