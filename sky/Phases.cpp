#include "sky/Phases.h"

#include <cmath>
#include <numbers>

#include "moon/MoonPhases.h"
#include "sky/GeocentricMotion.h"
#include "sky/TimeScales.h"

namespace sky {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// The mean new moon of 2000 January 6 (POSIX seconds) and the mean synodic
// month (days): only where each search starts, hours from the true instant.
constexpr double kMeanNewMoon2000 = 947168374.0;
constexpr double kSynodicMonthDays = 29.530588861;
constexpr double kQuarterSeconds = kSynodicMonthDays * kSecondsPerDay / 4.0;
// The search stops after a step below this (seconds).
constexpr double kLastStep = 1.0;
constexpr int kMaxSteps = 12;

// x reduced to -pi < x <= pi.
double Reduced(double x) {
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    x = std::remainder(x, kTwoPi);
    return x <= -std::numbers::pi ? x + kTwoPi : x;
}

double MeanInstant(std::int64_t number) {
    return kMeanNewMoon2000 + static_cast<double>(number) * kQuarterSeconds;
}

// Newton's method on the elongation, from the mean instant. The Sun is
// placed once and carried along its velocity (its path curves by well under
// an arcsecond in the day a search spans), as is the frame; the Moon is
// placed at every step. The same start always gives the same instant.
PhaseSearch Search(std::int64_t number) {
    const double start = MeanInstant(number);
    const double target = static_cast<double>(((number % 4) + 4) % 4) * std::numbers::pi / 2.0;
    const JulianDate tt0 = TerrestrialTime(start);
    double frame[3][3];
    GcrsToTrueEcliptic(tt0, frame);
    const Motion sun0 = SunApparent(tt0);
    PhaseSearch search{start, 0};
    double& t = search.unixSeconds;
    while (search.steps < kMaxSteps) {
        const LongitudeAndRate moon = EclipticLongitude(frame, MoonApparent(TerrestrialTime(t)));
        const LongitudeAndRate sun =
            EclipticLongitude(frame, Carried(sun0, (t - start) / kSecondsPerDay));
        const double off = Reduced(moon.longitude - sun.longitude - target);
        const double step = -off / (moon.rate - sun.rate) * kSecondsPerDay;
        t += step;
        ++search.steps;
        // The error after a step is about the square of the step times the
        // Moon's relative acceleration over its rate: under a millisecond
        // once the step is under a second.
        if (std::fabs(step) < kLastStep)
            break;
    }
    return search;
}

double ExactInstant(std::int64_t number) {
    return Search(number).unixSeconds;
}

PrincipalPhase Numbered(const NumberedPhase& p) {
    return {p.number, QuarterOfPhase(p.number), p.unixSeconds};
}

} // namespace

PhaseSearch SearchPhase(std::int64_t number) {
    return Search(number);
}

// The time of a phase and which phases come after a time follow the one rule
// of moon/MoonPhases.h, on the ephemeris' instants.
PrincipalPhase PhaseNumbered(std::int64_t number) {
    return Numbered(CanonicalPhase(number, &ExactInstant));
}

PrincipalPhase NextPhase(std::int64_t unixSeconds) {
    return Numbered(FirstPhaseAfter(unixSeconds, &ExactInstant));
}

PrincipalPhase PreviousPhase(std::int64_t unixSeconds) {
    const PrincipalPhase next = NextPhase(unixSeconds);
    return PhaseNumbered(next.number - 1);
}

std::vector<PrincipalPhase> NextPhases(std::int64_t unixSeconds, int count) {
    std::vector<PrincipalPhase> phases;
    if (count <= 0)
        return phases;
    phases.reserve(static_cast<std::size_t>(count));
    phases.push_back(NextPhase(unixSeconds));
    while (static_cast<int>(phases.size()) < count)
        phases.push_back(PhaseNumbered(phases.back().number + 1));
    return phases;
}

} // namespace sky
