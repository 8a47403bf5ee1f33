/*
 * Turns the timer's ticks into change events: Start seeds the last instant, hour and minute from
 * the wall clock and enables the timer, and each tick after Start compares the local time with the
 * last values seen and calls the handler of each field that changed.
 */
#include "clock/MinuteClock.h"

#include <utility>

MinuteClock::MinuteClock(std::unique_ptr<Timer> t) : timer(std::move(t)) {
    timer->SetOnTimer([this] { OnTimer(); });
}

MinuteClock::~MinuteClock() {
    timer->SetEnabled(false);
}

void MinuteClock::Start() {
    timer->SetInterval(0);
    timer->SetEnabled(false);
    lastInstant = NowInstant();
    clockTime = LocalTime(lastInstant);
    lastMinute = clockTime.minute;
    lastHour = clockTime.hour;
    timer->SetInterval(kIntervalMs);
    timer->SetEnabled(true);
    running_ = true;
}

void MinuteClock::OnTimer() {
    const Instant now = NowInstant();
    current = LocalTime(now);
    if (running_)
        ClockTick(now);
}

void MinuteClock::ClockTick(Instant now) {
    const Instant moved = now - lastInstant;
    // A move past a minute either way counts as a jump; for example, going from 1000 to 1075 is 75
    // seconds, while a normal tick moves about 10.
    const bool jumped = moved > kJumpSeconds || moved < -kJumpSeconds;
    lastInstant = now;
    clockTime = current;
    auto fire = [](const std::function<void()>& handler) {
        if (handler)
            handler();
    };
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
    } else if (jumped) {
        // This runs only when the minute is unchanged, for example when the clock is set back
        // exactly an hour, because otherwise the minute handler has already run.
        fire(OnClockJumped);
    }
}
