#include "ui/forms/Timer.h"

#include "tests/support/FakeTickCounter.h"
#include "tests/ui/support/TimerHold.h"
#include "tests/ui/support/TimerSeam.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/forms/TickCatchUp.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace kestrov::testing {
namespace {

struct CatchUpCase {
    const char* name;
    std::vector<std::int64_t> timeouts; // ms since the start
    std::vector<int> ticks;             // ticks run at each
};

TEST(TickCatchUp, RunsTheTicksALateTimeoutMissedAndForgivesALongHoldUp) {
    const CatchUpCase cases[] = {
        {"on time", {15, 30, 45, 60}, {1, 1, 1, 1}},
        {"one held up", {15, 47, 60, 75}, {1, 2, 1, 1}},
        {"a little early", {14, 29, 45, 60}, {1, 1, 1, 1}},
        {"held up past four", {15, 300, 315, 330}, {1, 4, 1, 1}},
        {"late from the start", {44, 60}, {2, 2}},
    };
    for (const CatchUpCase& c : cases) {
        TickCatchUp catchUp(15);
        std::vector<int> ticks;
        for (std::int64_t elapsed : c.timeouts) {
            ticks.push_back(catchUp.Due(elapsed));
        }
        EXPECT_EQ(ticks, c.ticks) << c.name;
    }
}

// A sleeping timer's ticks lapse: after the skip the next falls due on the
// same grid, and a skip to an earlier time takes back no tick delivered.
TEST(TickCatchUp, ASkipOwesNothingForTheTimeBeforeAndKeepsTheGrid) {
    TickCatchUp catchUp(100);
    EXPECT_EQ(catchUp.Due(100), 1);
    catchUp.SkipBefore(450);
    EXPECT_EQ(catchUp.NextDueMs(), 500);
    EXPECT_EQ(catchUp.Due(500), 1);
    catchUp.SkipBefore(300);
    EXPECT_EQ(catchUp.NextDueMs(), 600);
    EXPECT_EQ(catchUp.Due(800), 3);
}

// The frame timer: after a hold-up one tick, at the pace it had.
TEST(TickCatchUp, WithOneAtMostRunsOneTickAfterAHoldUpAndKeepsItsPace) {
    TickCatchUp frame(100, 1);
    EXPECT_EQ(frame.Due(100), 1);
    EXPECT_EQ(frame.Due(450), 1);
    EXPECT_EQ(frame.NextDueMs(), 500);
    EXPECT_EQ(frame.Due(500), 1);
    EXPECT_EQ(frame.NextDueMs(), 600);
}

// A timer held from the event loop and run by a fake clock, with how late
// each of its ticks came.
struct HeldTimer {
    HeldTimer(const QString& name, int intervalMs, int mostAtOnce)
        : timer(&owner, name, intervalMs, mostAtOnce, clock) {
        TimerSeam::Toolkit(timer).installEventFilter(&hold);
        QObject::connect(&timer, &Timer::Tick, [this] { lateness.push_back(timer.LateMs()); });
    }

    FakeTickCounter clock;
    QObject owner;
    Timer timer;
    TimerHold hold;
    std::vector<std::uint32_t> lateness;
};

// Paused after 60 ms of an interval and continued minutes later, the timer
// ticks when the other 40 ms have run, not a whole interval later.
TEST(Timer, EnabledAgainItTicksWhenTheRestOfItsIntervalHasRun) {
    HeldTimer held(QStringLiteral("FrameTimer"), 100, 1);
    Timer& timer = held.timer;

    timer.SetEnabled(true);
    held.clock.Advance(60);
    timer.SetEnabled(false);
    held.clock.Advance(300000);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.DueInMs(), 40);
    held.clock.Advance(40);
    EXPECT_EQ(timer.DueInMs(), 0);
    timer.Deliver();
    EXPECT_EQ(held.lateness.size(), 1u);
    EXPECT_EQ(timer.DueInMs(), 100);
}

// A late timeout's ticks each say how late they come: the stopwatch tells a
// stall from a tick that merely waited its turn by that.
TEST(Timer, EachTickOfALateTimeoutSaysHowLateItComes) {
    HeldTimer held(QStringLiteral("SteeringTimer"), 15, 7);

    held.timer.SetEnabled(true);
    held.clock.Advance(15);
    held.timer.Deliver();
    held.clock.Advance(32);
    held.timer.Deliver();
    held.clock.Advance(500);
    held.timer.Deliver();
    EXPECT_EQ(held.lateness,
              (std::vector<std::uint32_t>{0, 17, 2, 487, 472, 457, 442, 427, 412, 397}));
}

// Asleep, an enabled timer keeps the process asleep too; woken, it ticks on
// the grid it always had, the ticks of the sleep lapsed, none of them late.
// Put to sleep 15 ms into its time, it is woken 100 ms later, 5 ms before
// the next tick on its grid.
TEST(Timer, WokenItTicksOnItsOwnGridWithoutTheTicksOfTheSleep) {
    for (const bool pausedWhileAsleep : {false, true}) {
        SCOPED_TRACE(pausedWhileAsleep ? "woken by enabling it after a pause" : "woken by a press");
        HeldTimer held(QStringLiteral("SteeringTimer"), 15, 7);
        Timer& timer = held.timer;

        timer.SetEnabled(true);
        held.clock.Advance(15);
        timer.Deliver();
        timer.Sleep();
        EXPECT_TRUE(timer.Enabled());
        EXPECT_FALSE(TimerSeam::Armed(timer));
        held.clock.Advance(100);
        timer.Deliver();
        if (pausedWhileAsleep) {
            timer.SetEnabled(false);
            held.clock.Advance(60000);
            timer.SetEnabled(true);
        } else {
            timer.Wake();
        }
        EXPECT_TRUE(TimerSeam::Armed(timer));
        EXPECT_EQ(timer.DueInMs(), 5);
        held.clock.Advance(5);
        timer.Deliver();
        EXPECT_EQ(held.lateness, (std::vector<std::uint32_t>{0, 0}));
        EXPECT_EQ(timer.DueInMs(), 15);
    }
}

// The event loop is held up for seven intervals: the first timeout after it
// delivers the most ticks at once instead of one.
TEST(Timer, TicksForTheTimeoutsABusyEventLoopMissed) {
    QObject owner;
    Timer timer(&owner, QStringLiteral("SteeringTimer"), 15);
    int pending = 0;
    std::vector<int> perTimeout;
    // Ticks run within the timeout, before this later connection sees it.
    QObject::connect(&timer, &Timer::Tick, [&] { ++pending; });
    QObject::connect(&TimerSeam::Toolkit(timer), &QTimer::timeout, [&] {
        perTimeout.push_back(pending);
        pending = 0;
    });
    timer.SetEnabled(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(105));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !perTimeout.empty(); }, 5000));
    timer.SetEnabled(false);
    EXPECT_EQ(perTimeout.front(), int(TickCatchUp::MostAtOnce));
}

// A tick that ends the game stops the timer: the ticks still owed lapse.
TEST(Timer, StopsTickingAtOnceWhenATickDisablesIt) {
    QObject owner;
    Timer timer(&owner, QStringLiteral("FrameTimer"), 15);
    int ticks = 0;
    QObject::connect(&timer, &Timer::Tick, [&] {
        ++ticks;
        timer.SetEnabled(false);
    });
    timer.SetEnabled(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(105));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
