// `qorva --events --count 10000` as the command line runs it (search and
// formatting; goal: under a second), the part of it that finds the solar
// eclipses and what the place sees of them (goal: at most 30 % added to the
// rest), and one month of the calendar: its days, their events and their 42
// pictures (goal: under 5 ms).

#include <benchmark/benchmark.h>

#include <QStringList>

#include "app/CalendarMonth.h"
#include "app/CommandLine.h"
#include "gfx/Bitmap.h"
#include "moon/MoonDrawing.h"
#include "sky/Events.h"
#include "sky/SolarEclipses.h"

namespace {

// 2026-12-17 14:43 in Tokyo.
constexpr Instant kNow = 1797486180;
const sky::Place kTokyo{35.68, 139.69};

void BM_EventsCommandLine(benchmark::State& state) {
    const QStringList args{QStringLiteral("qorva"),   QStringLiteral("--events"),
                           QStringLiteral("--count"), QStringLiteral("10000"),
                           QStringLiteral("--place"), QStringLiteral("35.68,139.69")};
    CommandLineContext context;
    context.now = kNow;
    context.localOffset = [](std::int64_t) { return 9 * 60; };
    for (auto _ : state) {
        const CommandLineResult r = ProcessCommandLine(args, context);
        benchmark::DoNotOptimize(r.out.data());
    }
}
BENCHMARK(BM_EventsCommandLine)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the solar eclipses cost of the run above: the look at each of its new
// moons (most told apart at once as too far from the Sun), and for each
// eclipse what Tokyo sees. The rest of the run is BM_EventsCommandLine less
// this.
void BM_EventsSolarPart(benchmark::State& state) {
    std::vector<double> newMoons;
    for (const sky::MoonEvent& e : sky::EventsAfter(kNow, 10000, kTokyo))
        if (e.kind == sky::EventKind::NewMoon)
            newMoons.push_back(static_cast<double>(e.unixSeconds));
    int eclipses = 0;
    for (auto _ : state) {
        eclipses = 0;
        for (const double t : newMoons)
            if (const auto e = sky::SolarEclipseAtNewMoon(t)) {
                benchmark::DoNotOptimize(sky::SolarEclipseSeenFrom(*e, kTokyo));
                ++eclipses;
            }
    }
    state.counters["new_moons"] = static_cast<double>(newMoons.size());
    state.counters["eclipses"] = eclipses;
}
BENCHMARK(BM_EventsSolarPart)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CalendarMonth(benchmark::State& state) {
    Bitmap picture(22, 22);
    const PictureColors colors{0xE9D8EC, 0x00FFFF, 0x303030};
    int month = 0;
    for (auto _ : state) {
        // A different month each time: nothing is cached between them.
        const CalendarMonth m =
            BuildCalendarMonth(2026 + month / 12, month % 12 + 1, 7, kNow, kTokyo);
        for (const CalendarDay& d : m.days)
            DrawPhasePicture(picture, MoonState{d.age, d.principalPhase}, 10, colors);
        benchmark::DoNotOptimize(picture.Row(0));
        ++month;
    }
}
BENCHMARK(BM_CalendarMonth)->Unit(benchmark::kMillisecond);

} // namespace
