#include "moon/MoonPhases.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>

#include "moon/MoonAge.h"

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
// The same mean rate, pass limit and tolerance as the new-moon search of the
// moon age.

constexpr int Quarter(int n) {
    return ((n % 4) + 4) % 4;
}

// The phase numbered n (any integer; quarter n mod 4) reached from an instant
// whose elongation is e0, at the mean rate: the search's first estimate.
PrincipalPhase Search(double from, double e0, int n) {
    const double target = 90.0 * n;
    return {Quarter(n),
            RefineToElongation(90.0 * Quarter(n), from + (target - e0) / kMeanElongationRate)};
}

} // namespace

double MjdFromUnixSeconds(double unixSeconds) {
    return kUnixEpochMjd + unixSeconds / 86400.0;
}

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

PrincipalPhase NextPrincipalPhase(double mjdUtc) {
    const double e0 = Elongation(mjdUtc);
    int n = static_cast<int>(std::floor(e0 / 90.0)) + 1;
    // Within the tolerance of a phase, that phase has been reached: otherwise
    // searching from a phase just found could find it again a moment later.
    if (90.0 * n - e0 <= kElongationTolerance)
        ++n;
    PrincipalPhase found = Search(mjdUtc, e0, n);
    // Just before a phase, the search may settle on it within its tolerance
    // but not after mjdUtc: that one does not count.
    while (!(found.mjdUtc > mjdUtc) && n < 8)
        found = Search(mjdUtc, e0, ++n);
    return found;
}

PrincipalPhase PreviousPrincipalPhase(double mjdUtc) {
    const double e0 = Elongation(mjdUtc);
    int n = static_cast<int>(std::floor(e0 / 90.0));
    if (e0 - 90.0 * n <= kElongationTolerance)
        --n;
    PrincipalPhase found = Search(mjdUtc, e0, n);
    while (!(found.mjdUtc < mjdUtc) && n > -4)
        found = Search(mjdUtc, e0, --n);
    return found;
}

std::vector<PrincipalPhase> NextPrincipalPhases(double mjdUtc, int count) {
    std::vector<PrincipalPhase> phases;
    if (count <= 0)
        return phases;
    phases.reserve(static_cast<std::size_t>(count));
    phases.push_back(NextPrincipalPhase(mjdUtc));
    while (static_cast<int>(phases.size()) < count) {
        // Each phase is a quarter turn after the one before: start from there
        // rather than searching from scratch, so none is found twice.
        const PrincipalPhase& last = phases.back();
        phases.push_back(Search(last.mjdUtc, 90.0 * last.quarter, last.quarter + 1));
    }
    return phases;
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
