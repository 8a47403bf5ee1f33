#include "sky/RiseTransitSet.h"

#include <cmath>
#include <erfa.h>
#include <erfam.h>
#include <utility>

namespace sky {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// Samples an hour apart: the Moon's altitude changes by at most about 15
// degrees in that time and bends little over two steps, so a parabola through
// three samples shows where it only grazes the horizon between them.
constexpr double kStepSeconds = 3600.0;
// A frame of date serves instants within half a day of its own (0.1").
constexpr double kFrameReuseSeconds = kSecondsPerDay / 2.0;
// Events are found to this (s).
constexpr double kPrecisionSeconds = 0.5;

// The Moon seen from one place, sharing frames between nearby instants.
class MoonSky {
public:
    explicit MoonSky(const Place& place) : place_(place) {}

    Topocentric At(double t) {
        if (!haveFrame_ || std::fabs(t - frame_.unixSeconds) > kFrameReuseSeconds) {
            frame_ = FrameAt(t);
            haveFrame_ = true;
        }
        return MoonTopocentric(t, place_, frame_);
    }

private:
    Place place_;
    FrameOfDate frame_;
    bool haveFrame_ = false;
};

// The upper limb's height above the refracted sea-level horizon (rad):
// positive between rise and set.
double LimbAltitude(const Topocentric& moon) {
    return moon.altitude + std::asin(kMoonRadiusKm / moon.distanceKm) + kHorizonRefraction;
}

struct Sample {
    double t = 0.0;
    double limb = 0.0;      // LimbAltitude
    double hourAngle = 0.0; // -pi < x <= pi
};

Sample Take(MoonSky& sky, double t) {
    const Topocentric m = sky.At(t);
    return {t, LimbAltitude(m), m.hourAngle};
}

// The instant in (a.t, b.t] where value changes sign, by the Illinois
// variant of false position; value(a) and value(b) differ in sign.
template <typename Value> double Refine(MoonSky& sky, Sample a, Sample b, Value value) {
    double fa = value(a), fb = value(b);
    int side = 0;
    for (int i = 0; i < 60 && b.t - a.t > kPrecisionSeconds; ++i) {
        double t = (a.t * fb - b.t * fa) / (fb - fa);
        // Keep the guess strictly inside, away from the ends.
        const double margin = (b.t - a.t) * 1e-3;
        if (!(t > a.t + margin && t < b.t - margin))
            t = 0.5 * (a.t + b.t);
        const Sample m = Take(sky, t);
        const double fm = value(m);
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
            if (side == -1)
                fb *= 0.5;
            side = -1;
        } else {
            b = m;
            fb = fm;
            if (side == 1)
                fa *= 0.5;
            side = 1;
        }
    }
    return 0.5 * (a.t + b.t);
}

enum class EventKind { Rise, Transit, Set };

// Calls found(kind, t) for every event in (from, to) in time order, until it
// returns false.
template <typename Found> void WalkEvents(MoonSky& sky, double from, double to, Found found) {
    const auto limb = [](const Sample& s) { return s.limb; };
    const auto hourAngle = [](const Sample& s) { return s.hourAngle; };
    Sample s0 = Take(sky, from);
    while (s0.t < to) {
        const double t2 = std::fmin(s0.t + 2.0 * kStepSeconds, to);
        const Sample s1 = Take(sky, 0.5 * (s0.t + t2));
        const Sample s2 = Take(sky, t2);

        struct Event {
            EventKind kind;
            double t;
        } events[4];
        int count = 0;
        auto limbCrossing = [&](const Sample& a, const Sample& b) {
            if ((a.limb > 0) != (b.limb > 0))
                events[count++] = {b.limb > 0 ? EventKind::Rise : EventKind::Set,
                                   Refine(sky, a, b, limb)};
        };
        if ((s0.limb > 0) == (s1.limb > 0) && (s1.limb > 0) == (s2.limb > 0)) {
            // No sign change at the samples: the Moon may still touch the
            // horizon and turn back between them. Look at the parabola's
            // turning point.
            const double h = s1.t - s0.t;
            const double a = 0.5 * (s2.limb + s0.limb) - s1.limb;
            const double b = 0.5 * (s2.limb - s0.limb);
            if (a != 0.0) {
                const double x = -b / (2.0 * a); // in steps from s1
                if (x > -1.0 && x < 1.0) {
                    const Sample v = Take(sky, s1.t + x * h);
                    if ((v.limb > 0) != (s1.limb > 0)) {
                        const Sample& before = x < 0 ? s0 : s1;
                        const Sample& after = x < 0 ? s1 : s2;
                        limbCrossing(before, v);
                        limbCrossing(v, after);
                    }
                }
            }
        } else {
            limbCrossing(s0, s1);
            limbCrossing(s1, s2);
        }
        auto transit = [&](const Sample& a, const Sample& b) {
            // The hour angle grows through 0 once a lunar day; the jump from
            // +pi to -pi is not a transit.
            if (a.hourAngle < 0 && b.hourAngle >= 0 && b.hourAngle - a.hourAngle < ERFA_DPI)
                events[count++] = {EventKind::Transit, Refine(sky, a, b, hourAngle)};
        };
        transit(s0, s1);
        transit(s1, s2);

        // In time order.
        for (int i = 1; i < count; ++i)
            for (int j = i; j > 0 && events[j].t < events[j - 1].t; --j)
                std::swap(events[j], events[j - 1]);
        for (int i = 0; i < count; ++i)
            if (events[i].t > from && events[i].t < to && !found(events[i].kind, events[i].t))
                return;
        s0 = s2;
    }
}

std::optional<double>& Slot(MoonEvents& events, EventKind kind) {
    switch (kind) {
    case EventKind::Rise:
        return events.rise;
    case EventKind::Transit:
        return events.transit;
    case EventKind::Set:
        break;
    }
    return events.set;
}

MoonEvents FirstEvents(MoonSky& sky, double from, double to) {
    MoonEvents events;
    WalkEvents(sky, from, to, [&](EventKind kind, double t) {
        std::optional<double>& slot = Slot(events, kind);
        if (!slot)
            slot = t;
        return !(events.rise && events.transit && events.set);
    });
    return events;
}

} // namespace

MoonEvents NextMoonEvents(double from, const Place& place, double days) {
    MoonSky sky(place);
    return FirstEvents(sky, from, from + days * kSecondsPerDay);
}

MoonSpan MoonEventsBetween(double from, double to, const Place& place) {
    MoonSky sky(place);
    MoonSpan span;
    span.upAtStart = Take(sky, from).limb > 0;
    // An event exactly at from belongs to this span.
    span.first = FirstEvents(sky, std::nextafter(from, -INFINITY), to);
    return span;
}

double StandardRefraction(double geometricAltitude) {
    const double h = geometricAltitude * ERFA_DR2D;
    if (h < -1.0)
        return 0.0;
    // Saemundsson's formula in arcminutes, for the true altitude in degrees.
    const double r = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * ERFA_DD2R) * ERFA_DAS2R * 60.0;
    if (geometricAltitude + r < 0.0)
        return 0.0;
    return r;
}

MoonPosition MoonPositionAt(double unixSeconds, const Place& place) {
    const Topocentric moon = MoonTopocentric(unixSeconds, place);
    MoonPosition p;
    p.altitudeDegrees = (moon.altitude + StandardRefraction(moon.altitude)) * ERFA_DR2D;
    p.azimuthDegrees = eraAnp(moon.azimuth) * ERFA_DR2D;
    p.up = LimbAltitude(moon) > 0;

    const Geocentric m = MoonGeocentric(unixSeconds);
    const Geocentric s = SunGeocentric(unixSeconds);
    p.distanceKm = m.distanceKm;
    // The bright limb's position angle (from north through east), and the
    // zenith's (the parallactic angle).
    const double dra = s.rightAscension - m.rightAscension;
    const double brightLimb =
        std::atan2(std::cos(s.declination) * std::sin(dra),
                   std::sin(s.declination) * std::cos(m.declination) -
                       std::cos(s.declination) * std::sin(m.declination) * std::cos(dra));
    const double zenith =
        eraHd2pa(moon.hourAngle, moon.declination, place.latitudeDegrees * ERFA_DD2R);
    p.brightLimbFromZenithDegrees = eraAnp(brightLimb - zenith) * ERFA_DR2D;
    return p;
}

int CompassIndex(double azimuthDegrees) {
    if (!std::isfinite(azimuthDegrees))
        return 0;
    // Each point covers 22.5 degrees centred on its direction.
    const double turned = std::fmod(std::fmod(azimuthDegrees, 360.0) + 360.0 + 11.25, 360.0);
    return static_cast<int>(turned / 22.5) % 16;
}

const char* CompassPoint(double azimuthDegrees) {
    static constexpr const char* kPoints[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    return kPoints[CompassIndex(azimuthDegrees)];
}

} // namespace sky
