/*
 * Polls the clock on a repeating timer and turns changes of second, day, hour and minute into
 * handler calls. Ticks reach the handlers only after Start has seeded the last values and switched
 * the clock on.
 */
#include "Ktime.h"

#include <utility>

ktime::ktime(std::unique_ptr<Timer> t) : timer(std::move(t)) {
    timer->SetOnTimer([this] { OnTimer(); });
}

ktime::~ktime() {
    // Disables the timer whose callback holds this object's pointer.
    timer->SetEnabled(false);
}

void ktime::Start() {
    timer->SetInterval(0);
    timer->SetEnabled(false);
    clockTime = Now();
    // Only minute and hour are seeded, so the first tick may still fire the second and day
    // handlers.
    lastMinute = clockTime.minute;
    lastHour = clockTime.hour;
    timer->SetInterval(kIntervalMs);
    timer->SetEnabled(true);
    clockOn = 1;
}

void ktime::OnTimer() {
    current = Now();
    if (clockOn == 1)
        ClockTick();
}

void ktime::ClockTick() {
    clockTime = current;
    auto fire = [](const std::function<void()>& handler) {
        if (handler)
            handler();
    };
    // Handlers fire in the order second, day, hour, minute, each after its last value is stored.
    // An empty handler is skipped.
    if (clockTime.second != lastSecond) {
        lastSecond = clockTime.second;
        fire(OnSecondChanged);
    }
    if (clockTime.day != lastDay) {
        lastDay = clockTime.day;
        fire(OnDayChanged);
    }
    if (clockTime.hour != lastHour) {
        lastHour = clockTime.hour;
        fire(OnHourChanged);
    }
    if (clockTime.minute != lastMinute) {
        lastMinute = clockTime.minute;
        fire(OnMinuteChanged);
    }
}
