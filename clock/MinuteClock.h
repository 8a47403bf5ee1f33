#pragma once
// The clock that keeps the display in step with the time: a 10-second timer
// whose ticks compare the second, day, hour and minute with those seen last
// and call the handler of each one that changed. A tick that finds the wall
// clock moved by more than a minute since the last one (a resume from
// suspend, the clock set by hand) calls the jump handler when the minute
// handler did not run, so the display need not wait for the next minute.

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

    // Change handlers; the program uses the minute (a refresh) and the second
    // (looking for a tray that came after it).
    std::function<void()> OnSecondChanged;
    std::function<void()> OnDayChanged;
    std::function<void()> OnHourChanged;
    std::function<void()> OnMinuteChanged;
    std::function<void()> OnClockJumped;

    const WallClockTime& Current() const { return current; }
    const WallClockTime& ClockTime() const { return clockTime; }
    bool IsRunning() const { return running_; }
    std::int32_t LastSecond() const { return lastSecond; }
    std::int32_t LastMinute() const { return lastMinute; }
    std::int32_t LastHour() const { return lastHour; }
    std::int32_t LastDay() const { return lastDay; }

    static constexpr int kIntervalMs = 10000;
    // How far the wall clock may move between two ticks before it counts as
    // a jump, in seconds.
    static constexpr Instant kJumpSeconds = 60;

private:
    void ClockTick(Instant now);

    std::unique_ptr<Timer> timer;
    WallClockTime current;
    WallClockTime clockTime;
    bool running_ = false;
    std::int32_t lastSecond = -1;
    std::int32_t lastMinute = -1;
    std::int32_t lastHour = -1;
    std::int32_t lastDay = -1;
    Instant lastInstant = 0; // of the last tick or the start
};
