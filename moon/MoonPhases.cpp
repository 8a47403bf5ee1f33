#include "moon/MoonPhases.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>

#include "moon/MoonAge.h"

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// The mean new moon of 2000-01-06 (Unix seconds, 14:19:34 UTC) and a
// quarter of the mean synodic month of 29.530588861 days: where the search
// for the phases after an instant starts, within about a day of the truth.
constexpr double kMeanNewMoon2000 = 947168374.0;
constexpr double kQuarterSeconds = 29.530588861 * 86400.0 / 4.0;

// The number of the phase whose mean instant is the last at or before t.
std::int64_t MeanPhaseNumber(double unixSeconds) {
    return static_cast<std::int64_t>(
        std::floor((unixSeconds - kMeanNewMoon2000) / kQuarterSeconds));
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

int QuarterOfPhase(std::int64_t number) {
    return static_cast<int>(((number % 4) + 4) % 4);
}

NumberedPhase CanonicalPhase(std::int64_t number, const PhaseFinder& find) {
    return {number, std::llround(find(number))};
}

NumberedPhase FirstPhaseAfter(std::int64_t unixSeconds, const PhaseFinder& find) {
    // A phase before unixSeconds: its mean instant is a quarter earlier, and
    // a true phase strays a day at most; step back further if a finder says
    // otherwise.
    std::int64_t n = MeanPhaseNumber(static_cast<double>(unixSeconds)) - 1;
    NumberedPhase p = CanonicalPhase(n, find);
    while (p.unixSeconds > unixSeconds)
        p = CanonicalPhase(--n, find);
    while (p.unixSeconds <= unixSeconds)
        p = CanonicalPhase(++n, find);
    return p;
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
    return kPrincipal[QuarterOfPhase(quarter)];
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

// In the order of MoonPhase. The phases between the principal ones are
// described by their neighbours: the traditional names (三日月, 十三夜,
// 寝待月, ...) belong to single days of the lunar month, not to a week of
// it (see moon/LunarDayNames.h).
constexpr PhaseNames kNames[] = {
    {"new-moon", "New moon", "新月"},
    {"waxing-crescent", "Waxing crescent", "上弦前の月"},
    {"first-quarter", "First quarter", "上弦の月"},
    {"waxing-gibbous", "Waxing gibbous", "満月前の月"},
    {"full-moon", "Full moon", "満月"},
    {"waning-gibbous", "Waning gibbous", "満月後の月"},
    {"last-quarter", "Last quarter", "下弦の月"},
    {"waning-crescent", "Waning crescent", "下弦後の月"},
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
