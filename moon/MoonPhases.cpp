#include "moon/MoonPhases.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>

#include "moon/MoonAge.h"

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// Phase number 0: the new moon of 2000-01-06 about 18:14 UTC (MJD, UTC), and
// a quarter of the mean synodic month, 29.530589 days: the first estimate of
// any phase from its number, within about a day of the true instant.
constexpr double kPhaseEpochMjd = 51549.7597;
constexpr double kQuarterDays = 29.530588861 / 4.0;

constexpr int Quarter(std::int64_t n) {
    return static_cast<int>(((n % 4) + 4) % 4);
}

// The number of the phase whose mean instant is the last at or before mjdUtc.
std::int64_t MeanPhaseNumber(double mjdUtc) {
    return static_cast<std::int64_t>(std::floor((mjdUtc - kPhaseEpochMjd) / kQuarterDays));
}

} // namespace

std::int64_t UnixSecondsFromMjd(double mjdUtc) {
    return std::llround((mjdUtc - kUnixEpochMjd) * 86400.0);
}

double ElongationOf(double moonLongitude, double sunLongitude) {
    double e = std::fmod(moonLongitude - sunLongitude, 360.0);
    if (e < 0.0)
        e += 360.0;
    // A tiny negative difference rounds up to 360 when 360 is added.
    if (e >= 360.0)
        e -= 360.0;
    return e;
}

double Elongation(double mjdUtc) {
    return ElongationOf(MoonLongitude(mjdUtc), SunLongitude(mjdUtc));
}

double SeriesPhaseInstant(std::int64_t number) {
    return RefineToElongation(90.0 * Quarter(number),
                              kPhaseEpochMjd + static_cast<double>(number) * kQuarterDays);
}

PrincipalPhase CanonicalPhase(std::int64_t number, const PhaseFinder& find) {
    return {Quarter(number), TimeArgumentAt(UnixSecondsFromMjd(find(number)))};
}

std::vector<PrincipalPhase> PhasesAfter(double mjdUtc, int count, const PhaseFinder& find) {
    std::vector<PrincipalPhase> phases;
    if (count <= 0 || !std::isfinite(mjdUtc))
        return phases;
    // A phase before mjdUtc: its mean instant is a quarter earlier, which a
    // true phase never strays that far from; step back further if a finder
    // says otherwise.
    std::int64_t n = MeanPhaseNumber(mjdUtc) - 1;
    PrincipalPhase p = CanonicalPhase(n, find);
    while (p.mjdUtc > mjdUtc)
        p = CanonicalPhase(--n, find);
    while (!(p.mjdUtc > mjdUtc))
        p = CanonicalPhase(++n, find);
    phases.reserve(static_cast<std::size_t>(count));
    phases.push_back(p);
    while (static_cast<int>(phases.size()) < count)
        phases.push_back(CanonicalPhase(++n, find));
    return phases;
}

PrincipalPhase NextPrincipalPhase(double mjdUtc) {
    const std::vector<PrincipalPhase> next = PhasesAfter(mjdUtc, 1, &SeriesPhaseInstant);
    return next.empty() ? PrincipalPhase{0, mjdUtc} : next.front();
}

PrincipalPhase PreviousPrincipalPhase(double mjdUtc) {
    if (!std::isfinite(mjdUtc))
        return {0, mjdUtc};
    std::int64_t n = MeanPhaseNumber(mjdUtc) + 2;
    PrincipalPhase p = CanonicalPhase(n, &SeriesPhaseInstant);
    while (p.mjdUtc < mjdUtc)
        p = CanonicalPhase(++n, &SeriesPhaseInstant);
    while (!(p.mjdUtc < mjdUtc))
        p = CanonicalPhase(--n, &SeriesPhaseInstant);
    return p;
}

std::vector<PrincipalPhase> NextPrincipalPhases(double mjdUtc, int count) {
    return PhasesAfter(mjdUtc, count, &SeriesPhaseInstant);
}

double LitFraction(double elongation) {
    return (1.0 - std::cos(elongation * kDegToRad)) / 2.0;
}

double LitFractionAt(double mjdUtc) {
    return LitFraction(Elongation(mjdUtc));
}

MoonPhase PhaseOfQuarter(int quarter) {
    constexpr MoonPhase kPrincipal[] = {MoonPhase::NewMoon, MoonPhase::FirstQuarter,
                                        MoonPhase::FullMoon, MoonPhase::LastQuarter};
    return kPrincipal[Quarter(quarter)];
}

MoonPhase PhaseOfLongitudes(double moonLongitude, double sunLongitude) {
    const double e = ElongationOf(moonLongitude, sunLongitude);
    if (InPrincipalPhaseBand(moonLongitude, sunLongitude))
        return PhaseOfQuarter(static_cast<int>(std::lround(e / 90.0)));
    if (e < 90.0)
        return MoonPhase::WaxingCrescent;
    if (e < 180.0)
        return MoonPhase::WaxingGibbous;
    if (e < 270.0)
        return MoonPhase::WaningGibbous;
    return MoonPhase::WaningCrescent;
}

MoonPhase PhaseAt(double mjdUtc) {
    const double moon = MoonLongitude(mjdUtc);
    return PhaseOfLongitudes(moon, SunLongitude(mjdUtc));
}

namespace {

struct PhaseNames {
    std::string_view key, english, japanese;
};

// In the order of MoonPhase.
constexpr PhaseNames kNames[] = {
    {"new-moon", "New moon", "新月"},
    {"waxing-crescent", "Waxing crescent", "三日月"},
    {"first-quarter", "First quarter", "上弦の月"},
    {"waxing-gibbous", "Waxing gibbous", "十三夜月"},
    {"full-moon", "Full moon", "満月"},
    {"waning-gibbous", "Waning gibbous", "寝待月"},
    {"last-quarter", "Last quarter", "下弦の月"},
    {"waning-crescent", "Waning crescent", "有明月"},
};

const PhaseNames& NamesOf(MoonPhase phase) {
    static constexpr PhaseNames kNone{};
    const auto i = static_cast<std::size_t>(phase);
    return i < std::size(kNames) ? kNames[i] : kNone;
}

} // namespace

std::string_view PhaseKey(MoonPhase phase) {
    return NamesOf(phase).key;
}

std::string_view PhaseEnglishName(MoonPhase phase) {
    return NamesOf(phase).english;
}

std::string_view PhaseJapaneseName(MoonPhase phase) {
    return NamesOf(phase).japanese;
}
