/*
 * Drives MinuteClock through a fake timer and a fake time source to check which change handlers
 * run on each tick. The fixture installs FakeNow as the instant source, hands the clock a
 * FakeTimer while keeping a raw pointer to it, and counts runs of OnMinuteChanged, and in
 * JumpingClock of OnClockJumped, as refreshes. TickAt sets the fake time, fires the timer and
 * reports whether a refresh happened. TearDown clears the source set in SetUp. NearestMinute is
 * checked separately for rounding on both sides of 1970.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/MinuteClock.h"

namespace {

// Records what the clock asks of the timer and lets a test run the handler at once instead of
// waiting; Fire assumes a handler was set.
struct FakeTimer : Timer {
    int interval = -1;
    bool enabled = false;
    std::function<void()> handler;
    bool* destroyedEnabled = nullptr;
    void SetInterval(int ms) override { interval = ms; }
    void SetEnabled(bool e) override { enabled = e; }
    void SetOnTimer(std::function<void()> h) override { handler = std::move(h); }
    void Fire() { handler(); }
};

// Read by FakeNow, which is handed to SetInstantSource as a free function, so the fake time lives
// outside the fixture.
WallClockTime fakeNow;
Instant FakeNow() {
    return FromLocalTime(fakeNow);
}

// A local time in December 2026 on the given day; fields not set here keep WallClockTime's
// defaults.
WallClockTime At(int day, int h, int m, int s) {
    WallClockTime t;
    t.year = 2026;
    t.month = 12;
    t.day = day;
    t.hour = h;
    t.minute = m;
    t.second = s;
    return t;
}

class Clock : public ::testing::Test {
protected:
    void SetUp() override {
        SetInstantSource(&FakeNow);
        auto t = std::make_unique<FakeTimer>();
        timer = t.get();
        // The clock owns the timer; the raw pointer kept above is valid only while the clock
        // lives.
        clock = std::make_unique<MinuteClock>(std::move(t));
        clock->OnSecondChanged = [this] { events.push_back("second"); };
        clock->OnDayChanged = [this] { events.push_back("day"); };
        clock->OnHourChanged = [this] { events.push_back("hour"); };
        clock->OnMinuteChanged = [this] {
            events.push_back("minute");
            ++refreshes;
        };
    }
    void TearDown() override { SetInstantSource(nullptr); }

    void StartAt(WallClockTime t) {
        fakeNow = t;
        clock->Start();
    }
    // Ticks at the given time; answers whether it refreshed the Moon.
    bool TickAt(WallClockTime t) {
        const int before = refreshes;
        fakeNow = t;
        timer->Fire();
        return refreshes > before;
    }

    FakeTimer* timer = nullptr;
    std::unique_ptr<MinuteClock> clock;
    std::vector<std::string> events;
    int refreshes = 0;
};

// Before Start a tick still updates Current but records no Last value and runs no handler.
TEST_F(Clock, BeforeStartATickOnlyReadsTheTime) {
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_EQ(clock->LastSecond(), -1);
    EXPECT_EQ(clock->LastMinute(), -1);
    EXPECT_EQ(clock->LastHour(), -1);
    EXPECT_EQ(clock->LastDay(), -1);
    EXPECT_FALSE(TickAt(At(17, 12, 0, 0)));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(clock->Current().hour, 12);
    EXPECT_EQ(clock->LastMinute(), -1);
}

// Start records minute and hour but leaves second and day at -1, which is why the first tick
// reports those two as changed.
TEST_F(Clock, StartArmsATenSecondTimerAndRecordsMinuteAndHourOnly) {
    StartAt(At(17, 12, 34, 55));
    EXPECT_EQ(timer->interval, 10000);
    EXPECT_TRUE(timer->enabled);
    EXPECT_TRUE(clock->IsRunning());
    EXPECT_EQ(clock->LastMinute(), 34);
    EXPECT_EQ(clock->LastHour(), 12);
    EXPECT_EQ(clock->LastSecond(), -1);
    EXPECT_EQ(clock->LastDay(), -1);
    EXPECT_TRUE(events.empty());
}

// 12:34:55 to 12:35:05 changes the minute, so the first tick refreshes; the next five ticks stay
// in 12:35 and do not.
TEST_F(Clock, StartJustBeforeAMinuteRefreshesAtTheFirstTickThenOncePerMinute) {
    StartAt(At(17, 12, 34, 55));
    EXPECT_TRUE(TickAt(At(17, 12, 35, 5)));
    // second and day were never seen, so their handlers run on the first tick
    EXPECT_EQ(events, (std::vector<std::string>{"second", "day", "minute"}));
    for (int s = 15; s <= 55; s += 10)
        EXPECT_FALSE(TickAt(At(17, 12, 35, s))) << "12:35:" << s;
    EXPECT_TRUE(TickAt(At(17, 12, 36, 5)));
    EXPECT_EQ(refreshes, 2);
}

TEST_F(Clock, StartEarlyInAMinuteWaitsForTheNextMinute) {
    StartAt(At(17, 12, 34, 20));
    EXPECT_FALSE(TickAt(At(17, 12, 34, 30)));
    EXPECT_FALSE(TickAt(At(17, 12, 34, 40)));
    EXPECT_FALSE(TickAt(At(17, 12, 34, 50)));
    EXPECT_TRUE(TickAt(At(17, 12, 35, 0)));
    EXPECT_EQ(refreshes, 1);
}

// The hour goes back but the minute field stays 34, so the hour handler runs and, without a jump
// handler, nothing refreshes.
TEST_F(Clock, ClockSetBackAnHourWithinTheSameMinuteDoesNotRefresh) {
    StartAt(At(17, 12, 34, 0));
    EXPECT_FALSE(TickAt(At(17, 12, 34, 10)));
    events.clear();
    EXPECT_FALSE(TickAt(At(17, 11, 34, 20)));
    EXPECT_EQ(events, (std::vector<std::string>{"second", "hour"}));
    EXPECT_EQ(clock->LastHour(), 11);
}

// One tick changes day, hour and minute, in that handler order, and the minute handler runs once.
TEST_F(Clock, PassingMidnightRefreshesOnce) {
    StartAt(At(17, 23, 59, 50));
    EXPECT_FALSE(TickAt(At(17, 23, 59, 58)));
    events.clear();
    EXPECT_TRUE(TickAt(At(18, 0, 0, 8)));
    EXPECT_EQ(events, (std::vector<std::string>{"second", "day", "hour", "minute"}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(clock->LastDay(), 18);
}

// With the jump handler set, as the gadget sets it: a refresh is either.
class JumpingClock : public Clock {
protected:
    void SetUp() override {
        Clock::SetUp();
        clock->OnClockJumped = [this] {
            events.push_back("jump");
            ++refreshes;
        };
    }
};

// Moves of hours or a day count as a jump even with the minute field unchanged; 45 s forward or 9
// s back do not. Each case starts the clock again at 12:34:00.
TEST_F(JumpingClock, AWallClockMovedMoreThanAMinuteRefreshesAtTheNextTick) {
    struct Case {
        const char* name;
        WallClockTime tick; // after ticks at 12:34:00 and 12:34:10 on the 17th
        bool refreshes;
    } cases[] = {
        // Resumed after two hours asleep, the minute field the same.
        {"suspendedTwoHours", At(17, 14, 34, 20), true},
        // Set back an hour by hand.
        {"setBackAnHour", At(17, 11, 34, 20), true},
        // A day later to the minute (a long suspend).
        {"aDayLater", At(18, 12, 34, 20), true},
        // Within the minute: 45 s on, not a jump.
        {"sameMinute", At(17, 12, 34, 55), false},
        // Back 9 s: not a jump either.
        {"backNineSeconds", At(17, 12, 34, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(At(17, 12, 34, 0));
        EXPECT_FALSE(TickAt(At(17, 12, 34, 10)));
        events.clear();
        EXPECT_EQ(TickAt(c.tick), c.refreshes);
        // The next ordinary tick in the same minute does not refresh again.
        WallClockTime later = c.tick;
        // Two seconds on stays within the minute in every case; the largest second reached is 57.
        later.second += 2;
        EXPECT_FALSE(TickAt(later));
    }
}

// A jump that also changes the minute runs the minute handler only, so there is one refresh and no
// "jump" event.
TEST_F(JumpingClock, AJumpThatChangesTheMinuteRefreshesOnce) {
    StartAt(At(17, 12, 34, 0));
    EXPECT_FALSE(TickAt(At(17, 12, 34, 10)));
    events.clear();
    EXPECT_TRUE(TickAt(At(17, 15, 7, 20)));
    EXPECT_EQ(events, (std::vector<std::string>{"second", "hour", "minute"}));
    EXPECT_EQ(refreshes, 1);
}

// The timer's destructor records whether it was still enabled; false shows the clock disabled it
// before releasing it.
TEST(ClockLifetime, DestroyingTheClockStopsItsTimer) {
    bool enabledAtDeath = true;
    struct WatchedTimer : FakeTimer {
        bool* watch;
        explicit WatchedTimer(bool* w) : watch(w) {}
        ~WatchedTimer() override { *watch = enabled; }
    };
    {
        MinuteClock clock(std::make_unique<WatchedTimer>(&enabledAtDeath));
        clock.Start();
    }
    EXPECT_FALSE(enabledAtDeath);
}

} // namespace

// Half a minute rounds up, also before 1970, where plain division would
// round towards 1970 instead.
TEST(NearestMinute, HalfAMinuteRoundsUpOnBothSidesOf1970) {
    // Seconds since 1970. -30 is exactly half a minute and goes up to 0, -90 goes up to -60, and
    // -91 goes down to -120; 1798761630 is 29979360 minutes and 30 s, so it rounds up to
    // 1798761660.
    const struct {
        Instant t, minute;
    } cases[] = {{0, 0},
                 {29, 0},
                 {30, 60},
                 {89, 60},
                 {90, 120},
                 {-1, 0},
                 {-30, 0},
                 {-31, -60},
                 {-89, -60},
                 {-90, -60},
                 {-91, -120},
                 {1798761629, 1798761600},
                 {1798761630, 1798761660}};
    for (const auto& c : cases)
        EXPECT_EQ(NearestMinute(c.t), c.minute) << c.t;
}
