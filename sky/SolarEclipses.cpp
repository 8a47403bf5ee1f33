#include "sky/SolarEclipses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <erfa.h>
#include <erfam.h>
#include <functional>

#include "sky/GeocentricMotion.h"
#include "sky/Search.h"
#include "sky/TimeScales.h"

namespace sky {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kTolerance = 0.5; // seconds
// The shadow's axis passes nearest the Earth within hours of the new moon.
constexpr double kGlobalWindow = 0.3 * kSecondsPerDay;
// A place sees the whole eclipse within this of the greatest eclipse: the
// penumbra crosses the Earth in under seven hours.
constexpr double kLocalWindow = 0.25 * kSecondsPerDay;
constexpr double kScanStep = 600.0;   // seconds, for the local maximum
constexpr double kCentralStep = 60.0; // seconds: a central phase lasts under 13 minutes
// At the new moon the Sun and the Moon seen from the Earth's centre are
// never more than 1.58 degrees apart when the penumbra touches the Earth
// (the Moon's greatest parallax and the two semidiameters): a margin on it.
constexpr double kPossibleSeparation = 1.7 * ERFA_DD2R;

double Dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Length(const double a[3]) {
    return std::sqrt(Dot(a, a));
}

// The angle between two vectors (rad), well conditioned near zero.
double AngleBetween(const double a[3], const double b[3]) {
    double cross[3];
    eraPxp(const_cast<double*>(a), const_cast<double*>(b), cross);
    return std::atan2(Length(cross), Dot(a, b));
}

// The WGS84 ellipsoid: equatorial radius (km) and flattening.
struct Ellipsoid {
    double radiusKm = 0.0;
    double flattening = 0.0;
};

Ellipsoid Wgs84() {
    Ellipsoid e;
    double metres = 0.0;
    eraEform(ERFA_WGS84, &metres, &e.flattening);
    e.radiusKm = metres / 1000.0;
    return e;
}

// The Sun and the Moon as seen from the Earth's centre over the hours of one
// eclipse, in the true equator of date (km). The Sun is placed once and
// carried: over a day its path is straight to far under an arcsecond; the
// frame of date is taken once, as precession moves it 0.14" a day. The Moon
// is placed on the hour, each hour once, and between by the cubic through
// the positions and velocities at either end: its path departs from that
// cubic by under a metre in an hour (its fourth derivative, about
// r w^4 = 384400 km (2.66e-6 /s)^4, times h^4 / 384 is 1e-5 km), where
// the searches evaluate it a hundred times an eclipse.
class SunAndMoon {
public:
    explicit SunAndMoon(double unixSeconds)
        : start_(unixSeconds), frame_(FrameAt(unixSeconds)),
          sun_(SunApparent(TerrestrialTime(unixSeconds))) {}

    void At(double unixSeconds, double sun[3], double moon[3]) const {
        const Motion s = Carried(sun_, (unixSeconds - start_) / kSecondsPerDay);
        const Motion m = MoonAt(unixSeconds);
        double npb[3][3];
        eraCr(const_cast<double(*)[3]>(frame_.npb), npb);
        eraRxp(npb, const_cast<double*>(s.position), sun);
        eraRxp(npb, const_cast<double*>(m.position), moon);
    }

    // Greenwich apparent sidereal time (rad).
    double SiderealTime(double unixSeconds) const {
        const JulianDate ut1 = UniversalTime1(unixSeconds);
        const JulianDate tt = TerrestrialTime(unixSeconds);
        return eraGmst06(ut1.jd1, ut1.jd2, tt.jd1, tt.jd2) + frame_.equationOfEquinoxes;
    }

private:
    static constexpr double kNodeSeconds = 3600.0;
    // Nodes from kNodes / 2 hours before the start to as many after: more
    // than the searches reach from it.
    static constexpr int kNodes = 40;

    Motion MoonAt(double unixSeconds) const {
        const double hours = std::floor((unixSeconds - start_) / kNodeSeconds);
        const int k = static_cast<int>(std::clamp(hours, -1e6, 1e6)) + kNodes / 2;
        if (k < 0 || k + 1 >= kNodes)
            return MoonApparent(TerrestrialTime(unixSeconds));
        const Motion& a = Node(k);
        const Motion& b = Node(k + 1);
        // Cubic Hermite on [0, 1], velocities per day; the velocity is left
        // out, as no search here asks for it.
        const double x = (unixSeconds - NodeTime(k)) / kNodeSeconds;
        const double span = kNodeSeconds / kSecondsPerDay;
        const double x2 = x * x, x3 = x2 * x;
        const double h00 = 2 * x3 - 3 * x2 + 1, h10 = x3 - 2 * x2 + x;
        const double h01 = -2 * x3 + 3 * x2, h11 = x3 - x2;
        Motion m;
        for (int i = 0; i < 3; ++i)
            m.position[i] = h00 * a.position[i] + h10 * span * a.velocity[i] + h01 * b.position[i] +
                            h11 * span * b.velocity[i];
        return m;
    }
    double NodeTime(int k) const { return start_ + (k - kNodes / 2) * kNodeSeconds; }
    const Motion& Node(int k) const {
        auto& node = nodes_[static_cast<std::size_t>(k)];
        if (!node.first) {
            node.second = MoonApparent(TerrestrialTime(NodeTime(k)));
            node.first = true;
        }
        return node.second;
    }

    double start_;
    FrameOfDate frame_;
    Motion sun_;
    mutable std::array<std::pair<bool, Motion>, kNodes> nodes_{};
};

// The Moon's shadow against the Earth at one instant, with the Earth's polar
// axis stretched by 1/(1 - f) so that the ellipsoid becomes a sphere of the
// equatorial radius (km).
struct Shadow {
    double offAxis = 0.0;    // the axis's least distance from the Earth's centre
    double behindMoon = 0.0; // from the Moon's centre to that nearest point, along the axis
    double sunToMoon = 0.0;  // centre to centre
    double penumbra = 0.0;   // the penumbra's radius at the nearest point
    double umbra = 0.0;      // the umbra's at the nearest point; negative: the antumbra's
    // The umbra's radius at a distance behind the Moon (km): positive while
    // the Moon covers the whole Sun there.
    double UmbraAt(double behind) const {
        const double sinU = (kSunRadiusKm - kMoonRadiusKm) / sunToMoon;
        const double cosU = std::sqrt(1.0 - sinU * sinU);
        return kMoonRadiusKm / cosU - behind * sinU / cosU;
    }
};

Shadow ShadowAt(const SunAndMoon& bodies, const Ellipsoid& earth, double unixSeconds) {
    double sun[3], moon[3];
    bodies.At(unixSeconds, sun, moon);
    Shadow s;
    double fromSun[3];
    for (int i = 0; i < 3; ++i)
        fromSun[i] = moon[i] - sun[i];
    s.sunToMoon = Length(fromSun);
    const double stretch = 1.0 / (1.0 - earth.flattening);
    sun[2] *= stretch;
    moon[2] *= stretch;
    double axis[3];
    for (int i = 0; i < 3; ++i)
        axis[i] = moon[i] - sun[i];
    const double axisLength = Length(axis);
    for (double& x : axis)
        x /= axisLength;
    s.behindMoon = -Dot(moon, axis);
    double nearest[3];
    for (int i = 0; i < 3; ++i)
        nearest[i] = moon[i] + s.behindMoon * axis[i];
    s.offAxis = Length(nearest);
    const double sinP = (kSunRadiusKm + kMoonRadiusKm) / s.sunToMoon;
    const double cosP = std::sqrt(1.0 - sinP * sinP);
    s.penumbra = kMoonRadiusKm / cosP + s.behindMoon * sinP / cosP;
    s.umbra = s.UmbraAt(s.behindMoon);
    return s;
}

// Whether the umbra reaches the Earth's surface where the axis meets it, at
// an instant when the axis meets the Earth.
bool TotalOnAxis(const Shadow& s, const Ellipsoid& earth) {
    const double depth =
        std::sqrt(std::max(0.0, earth.radiusKm * earth.radiusKm - s.offAxis * s.offAxis));
    return s.UmbraAt(s.behindMoon - depth) > 0.0;
}

// The instant at which f, negative at inside, crosses zero going away from
// inside in steps of step seconds (negative: backwards) up to reach seconds;
// none when it stays negative.
std::optional<double> Crossing(const std::function<double(double)>& f, double inside, double step,
                               double reach) {
    double a = inside;
    for (double gone = 0.0; gone < reach; gone += std::fabs(step)) {
        const double b = a + step;
        if (f(b) >= 0.0)
            return RootBetween(f, std::min(a, b), std::max(a, b), kTolerance);
        a = b;
    }
    return std::nullopt;
}

// The Sun and the Moon seen from a place (km, true equator of date).
struct SeenFromPlace {
    double sun[3] = {};
    double moon[3] = {};
    double zenith[3] = {}; // unit vector, the geodetic vertical

    double Separation() const { return AngleBetween(sun, moon); }
    double SunRadius() const { return std::asin(kSunRadiusKm / Length(sun)); }
    double MoonRadius() const { return std::asin(kMoonRadiusKm / Length(moon)); }
    double SunAltitudeDegrees() const {
        return std::asin(std::clamp(Dot(sun, zenith) / Length(sun), -1.0, 1.0)) * ERFA_DR2D;
    }
};

class LocalView {
public:
    LocalView(const SunAndMoon& bodies, const Place& place) : bodies_(bodies) {
        const double lon = place.longitudeDegrees * ERFA_DD2R;
        const double lat = place.latitudeDegrees * ERFA_DD2R;
        double metres[3];
        eraGd2gc(ERFA_WGS84, lon, lat, 0.0, metres);
        for (int i = 0; i < 3; ++i)
            terrestrial_[i] = metres[i] / 1000.0;
        longitude_ = lon;
        latitude_ = lat;
    }

    SeenFromPlace At(double unixSeconds) const {
        SeenFromPlace v;
        bodies_.At(unixSeconds, v.sun, v.moon);
        // Polar motion (under 0.5") is left out.
        const double gast = bodies_.SiderealTime(unixSeconds);
        const double c = std::cos(gast);
        const double s = std::sin(gast);
        const double observer[3] = {c * terrestrial_[0] - s * terrestrial_[1],
                                    s * terrestrial_[0] + c * terrestrial_[1], terrestrial_[2]};
        for (int i = 0; i < 3; ++i) {
            v.sun[i] -= observer[i];
            v.moon[i] -= observer[i];
        }
        const double local = gast + longitude_;
        v.zenith[0] = std::cos(latitude_) * std::cos(local);
        v.zenith[1] = std::cos(latitude_) * std::sin(local);
        v.zenith[2] = std::sin(latitude_);
        return v;
    }

private:
    const SunAndMoon& bodies_;
    double terrestrial_[3] = {}; // km, terrestrial axes
    double longitude_ = 0.0;
    double latitude_ = 0.0;
};

// The fraction of a disc of radius sun covered by a disc of radius moon whose
// centre is separation away (any one angular unit).
double CoveredFraction(double sun, double moon, double separation) {
    if (separation >= sun + moon)
        return 0.0;
    if (separation <= std::fabs(sun - moon))
        return std::min(1.0, (moon * moon) / (sun * sun));
    // The lens where the two discs overlap.
    const double d = separation;
    const double a =
        std::acos(std::clamp((d * d + moon * moon - sun * sun) / (2 * d * moon), -1.0, 1.0));
    const double b =
        std::acos(std::clamp((d * d + sun * sun - moon * moon) / (2 * d * sun), -1.0, 1.0));
    const double kite = 0.5 * std::sqrt(std::max(0.0, (-d + moon + sun) * (d + moon - sun) *
                                                          (d - moon + sun) * (d + moon + sun)));
    const double lens = moon * moon * a + sun * sun * b - kite;
    return std::clamp(lens / (ERFA_DPI * sun * sun), 0.0, 1.0);
}

SolarContact Contact(const LocalView& view, double unixSeconds) {
    SolarContact c;
    c.unixSeconds = std::llround(unixSeconds);
    c.sunAltitudeDegrees = view.At(unixSeconds).SunAltitudeDegrees();
    return c;
}

} // namespace

std::optional<SolarEclipse> SolarEclipseAtNewMoon(double newMoon) {
    {
        // Most new moons pass far from the Sun: told apart cheaply, from the
        // Moon alone. At the new moon the two share their ecliptic
        // longitude and the Sun keeps within about 1" of the ecliptic, so
        // they are as far apart as the Moon's ecliptic latitude (the Sun's
        // place would cost ten times the Moon's).
        const JulianDate tt = TerrestrialTime(newMoon);
        const Motion moon = MoonApparent(tt);
        double ecliptic[3][3]; // GCRS to the mean ecliptic and equinox of date
        eraEcm06(tt.jd1, tt.jd2, ecliptic);
        double p[3];
        eraRxp(ecliptic, const_cast<double*>(moon.position), p);
        if (std::fabs(std::asin(std::clamp(p[2] / Length(p), -1.0, 1.0))) > kPossibleSeparation)
            return std::nullopt;
    }
    const SunAndMoon bodies(newMoon);
    const Ellipsoid earth = Wgs84();
    const auto offAxis = [&](double t) { return ShadowAt(bodies, earth, t).offAxis; };
    const double greatest =
        MinimumBetween(offAxis, newMoon - kGlobalWindow, newMoon + kGlobalWindow, kTolerance);
    const Shadow s = ShadowAt(bodies, earth, greatest);
    if (s.offAxis >= earth.radiusKm + s.penumbra)
        return std::nullopt;
    SolarEclipse e;
    e.greatest = std::llround(greatest);
    e.gamma = s.offAxis / earth.radiusKm;
    if (s.offAxis >= earth.radiusKm)
        return e; // partial
    const bool total = TotalOnAxis(s, earth);
    e.kind = total ? SolarEclipseKind::Total : SolarEclipseKind::Annular;
    // Where the axis meets and leaves the Earth the surface lies farthest
    // from the Moon: a total eclipse may be annular there.
    const auto outside = [&](double t) { return offAxis(t) - earth.radiusKm; };
    for (const double step : {-kScanStep, kScanStep}) {
        const auto edge = Crossing(outside, greatest, step, kGlobalWindow);
        if (!edge)
            continue;
        // Just inside the edge, so that the axis still meets the Earth.
        const double inside = *edge - std::copysign(1.0, step);
        const Shadow there = ShadowAt(bodies, earth, inside);
        if (there.offAxis < earth.radiusKm && TotalOnAxis(there, earth) != total)
            e.kind = SolarEclipseKind::Hybrid;
    }
    return e;
}

std::optional<LocalSolarEclipse> SolarEclipseSeenFrom(const SolarEclipse& eclipse,
                                                      const Place& place) {
    const double greatest = static_cast<double>(eclipse.greatest);
    const SunAndMoon bodies(greatest);
    const LocalView view(bodies, place);
    const auto separation = [&](double t) { return view.At(t).Separation(); };

    // The discs' centres nearest: the least of a coarse scan, then refined.
    double best = greatest - kLocalWindow;
    double bestSeparation = separation(best);
    for (double t = best + kScanStep; t <= greatest + kLocalWindow; t += kScanStep) {
        const double x = separation(t);
        if (x < bestSeparation) {
            best = t;
            bestSeparation = x;
        }
    }
    const double peak = MinimumBetween(separation, best - kScanStep, best + kScanStep, kTolerance);
    const SeenFromPlace atPeak = view.At(peak);
    const double sunRadius = atPeak.SunRadius();
    const double moonRadius = atPeak.MoonRadius();
    if (atPeak.Separation() >= sunRadius + moonRadius)
        return std::nullopt;

    const auto outer = [&](double t) {
        const SeenFromPlace v = view.At(t);
        return v.Separation() - (v.SunRadius() + v.MoonRadius());
    };
    const auto begin = Crossing(outer, peak, -kScanStep, kLocalWindow);
    const auto end = Crossing(outer, peak, kScanStep, kLocalWindow);
    if (!begin || !end)
        return std::nullopt;

    // Seen only if the Sun's centre is above the horizon at some moment of
    // it: sampled, as the Sun may culminate during a long eclipse.
    constexpr int kSamples = 16;
    double highest = -90.0;
    for (int i = 0; i <= kSamples; ++i) {
        const double t = *begin + (*end - *begin) * i / kSamples;
        highest = std::max(highest, view.At(t).SunAltitudeDegrees());
    }
    highest = std::max(highest, atPeak.SunAltitudeDegrees());
    if (highest <= 0.0)
        return std::nullopt;

    LocalSolarEclipse local;
    local.begin = Contact(view, *begin);
    local.peak = Contact(view, peak);
    local.end = Contact(view, *end);
    local.obscuration = CoveredFraction(sunRadius, moonRadius, atPeak.Separation());
    const auto inner = [&](double t) {
        const SeenFromPlace v = view.At(t);
        return v.Separation() - std::fabs(v.SunRadius() - v.MoonRadius());
    };
    if (inner(peak) < 0.0) {
        const auto second = Crossing(inner, peak, -kCentralStep, kLocalWindow);
        const auto third = Crossing(inner, peak, kCentralStep, kLocalWindow);
        if (second && third) {
            local.kind = moonRadius > sunRadius ? LocalSolarKind::Total : LocalSolarKind::Annular;
            local.centralBegin = Contact(view, *second);
            local.centralEnd = Contact(view, *third);
        }
    }
    return local;
}

} // namespace sky
