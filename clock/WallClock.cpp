#include "clock/WallClock.h"

#include <algorithm>
#include <ctime>

namespace {

WallClockTime SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    WallClockTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = std::min(local.tm_sec, 59);
    return t;
}

NowFunction source = &SystemNow;

} // namespace

WallClockTime Now() {
    return source();
}

void SetNowFunction(NowFunction s) {
    source = s ? s : &SystemNow;
}
