// The moon age against the cost of the series it evaluates, the next principal
// phases, and the phase picture at every size the options offer, which must
// not allocate.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "clock/WallClock.h"
#include "gfx/Bitmap.h"
#include "gfx/Canvas.h"
#include "moon/MoonAge.h"
#include "moon/MoonDrawing.h"
#include "moon/MoonPhases.h"

namespace {
std::int64_t allocations = 0;
}

// Counts every allocation of the program, so a benchmark can show that its
// loop made none. Kept out of line: once inlined, the compiler mistakes the
// free() below for a mismatched deallocation.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// 2020-12-17 12:00 Japan time (03:00 UTC): an ordinary day, away from any
// principal phase.
constexpr std::int64_t kFixedInstant = 1608174000;

void BM_MoonNow(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MoonStateAtInstant(NowInstant()));
}
BENCHMARK(BM_MoonNow)->Name("MoonStateAtInstant/systemClock");

void BM_MoonAtFixedInstant(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MoonStateAtInstant(kFixedInstant));
}
BENCHMARK(BM_MoonAtFixedInstant)->Name("MoonStateAtInstant/2020-12-17T12:00+09:00");

// One evaluation of both series: the unit the moon age is measured in.
void BM_LongitudePair(benchmark::State& state) {
    double t = LocalTimeToMjd(DateToMjd(2020, 12, 17), 12, 0, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SunLongitude(t) + MoonLongitude(t));
        t += 1e-6;
    }
}
BENCHMARK(BM_LongitudePair)->Name("SunLongitude+MoonLongitude");

// r = MoonHeight / 2 for the offered heights 16, 24, ..., 80.
void BM_DrawMoon(benchmark::State& state) {
    const int r = static_cast<int>(state.range(0));
    Bitmap picture(2 * r + 2, 2 * r + 2);
    Canvas canvas(picture);
    canvas.FillRect(0, 0, picture.Width(), picture.Height(), 0x000000);
    const double age = AdjustAgeForRadius(20.0, r); // waning: the most spans
    const std::int64_t before = allocations;
    for (auto _ : state) {
        DrawMoon(canvas, age, r, 0xFFFFFF, 0x808080);
        benchmark::ClobberMemory();
    }
    const std::int64_t made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
    if (made != 0)
        state.SkipWithError("DrawMoon allocated");
}
BENCHMARK(BM_DrawMoon)->Name("DrawMoon/r")->DenseRange(8, 40, 4);

} // namespace
