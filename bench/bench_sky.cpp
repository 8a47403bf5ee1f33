// The sky of one instant for a place, as the details window, the turned
// picture and --sky compute it at most once a minute: the Moon's position
// (altitude, azimuth, distance, bright limb) and the next rise, transit and
// set. The goal is under 2 ms for the whole.

#include <benchmark/benchmark.h>

#include "sky/RiseTransitSet.h"

namespace {

// 2026-12-17 12:00 UTC and an hour apart, so no two runs share a frame.
constexpr double kStart = 1797508800.0;

const sky::Place kPlaces[] = {{35.68, 139.69}, {52.52, 13.405}, {-33.87, 151.21}, {61.2, -149.9}};

void SkyOfAnInstant(benchmark::State& state) {
    const sky::Place& place = kPlaces[state.range(0)];
    double t = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sky::MoonPositionAt(t, place));
        benchmark::DoNotOptimize(sky::NextMoonEvents(t, place));
        t += 3600.0;
    }
}
BENCHMARK(SkyOfAnInstant)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void PositionOnly(benchmark::State& state) {
    double t = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sky::MoonPositionAt(t, kPlaces[0]));
        t += 3600.0;
    }
}
BENCHMARK(PositionOnly)->Unit(benchmark::kMicrosecond);

void TwoLocalDays(benchmark::State& state) {
    double t = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sky::MoonEventsBetween(t, t + 86400.0, kPlaces[0]));
        benchmark::DoNotOptimize(sky::MoonEventsBetween(t + 86400.0, t + 172800.0, kPlaces[0]));
        t += 3600.0;
    }
}
BENCHMARK(TwoLocalDays)->Unit(benchmark::kMillisecond);

} // namespace
