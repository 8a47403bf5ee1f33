#pragma once
// The clock that keeps the display in step with the time: a 10-second timer
// whose ticks compare the second, day, hour and minute with those seen last
// and call the handler of each one that changed.

#include <cstdint>
#include <functional>
#include <memory>

#include "clock/Timer.h"
#include "clock/WallClock.h"

class MinuteClock {
public:
    // Takes ownership of the timer; its ticks call OnTimer.
    explicit MinuteClock(std::unique_ptr<Timer> timer);
    ~MinuteClock(); // the timer goes with the clock, so no tick arrives afterwards
    MinuteClock(const MinuteClock&) = delete;
    MinuteClock& operator=(const MinuteClock&) = delete;

    void Start();
    void OnTimer();

    // Change handlers; the program only uses the minute.
    std::function<void()> OnSecondChanged;
    std::function<void()> OnDayChanged;
    std::function<void()> OnHourChanged;
    std::function<void()> OnMinuteChanged;

    const WallClockTime& Current() const { return current; }
    const WallClockTime& ClockTime() const { return clockTime; }
    bool IsRunning() const { return running_; }
    std::int32_t LastSecond() const { return lastSecond; }
    std::int32_t LastMinute() const { return lastMinute; }
    std::int32_t LastHour() const { return lastHour; }
    std::int32_t LastDay() const { return lastDay; }

    static constexpr int kIntervalMs = 10000;

private:
    void ClockTick();

    std::unique_ptr<Timer> timer;
    WallClockTime current;
    WallClockTime clockTime;
    bool running_ = false;
    std::int32_t lastSecond = -1;
    std::int32_t lastMinute = -1;
    std::int32_t lastHour = -1;
    std::int32_t lastDay = -1;
};
