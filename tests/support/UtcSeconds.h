#pragma once
// Expected instants for tests, by arithmetic a reader can redo.

#include <cstdint>

// Unix seconds of a UTC date and time in the years 1 on, by the
// days-from-civil arithmetic (March-based years, 400-year eras).
constexpr std::int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    y -= mo <= 2;
    const std::int64_t era = y / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t days = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
    return days * 86400 + h * 3600 + mi * 60 + s;
}
