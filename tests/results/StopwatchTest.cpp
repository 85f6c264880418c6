/*
 * Drives Stopwatch with a hand-set tick counter: Start marks a tick, and Stop adds the ticks since
 * then to a signed 32-bit total that ElapsedMs reports. Tick differences are taken modulo 2^32, so
 * stretches across the counter's wrap count normally. NoteTick and the overdue time given to Stop
 * limit a revealed stall to one 100 ms frame. A total past the largest Int32 raises error 6 and
 * keeps the old total.
 */
#include "results/Stopwatch.h"

#include "tests/support/FakeTickCounter.h"
#include "tests/support/RaisesError.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace kestrov {
namespace {

using testing::FakeTickCounter;

constexpr std::int32_t MaxTotal = std::numeric_limits<std::int32_t>::max();

// ticks is declared before watch, so it exists when watch is built with a reference to it.
class PlayTimeStopwatch : public ::testing::Test {
protected:
    // One play stretch from the current tick, lasting ms.
    void Play(std::uint32_t ms) {
        watch.Start();
        ticks.Advance(ms);
        watch.Stop();
    }

    FakeTickCounter ticks;
    Stopwatch watch{ticks};
};

TEST_F(PlayTimeStopwatch, MeasuresAGameWithoutPauses) {
    ticks.now = 1'000'000;
    Play(12345);
    EXPECT_EQ(watch.ElapsedMs().Value(), 12345);
}

// The playing parts sum to 3000 + 250 + 1 + 40000 = 43251; the 67123 ms of pauses never count.
TEST_F(PlayTimeStopwatch, LeavesPausesOutOfThePlayTime) {
    struct Stretch {
        std::uint32_t playing;
        std::uint32_t paused;
    };
    const Stretch game[] = {{3000, 7000}, {250, 60000}, {1, 0}, {40000, 123}};
    ticks.now = 500;
    std::int32_t played = 0;
    for (const auto& stretch : game) {
        Play(stretch.playing);
        played += static_cast<std::int32_t>(stretch.playing);
        EXPECT_EQ(watch.ElapsedMs().Value(), played);
        ticks.Advance(stretch.paused);
    }
    EXPECT_EQ(watch.ElapsedMs().Value(), 43251);
}

// The unchanged read count shows ElapsedMs does not look at the clock, so the 5000 ms of the open
// stretch stay out.
TEST_F(PlayTimeStopwatch, CountsOnlyFinishedStretchesWhileOneIsRunning) {
    Play(100);
    watch.Start();
    ticks.Advance(5000);
    const int readsBefore = ticks.reads;
    EXPECT_EQ(watch.ElapsedMs().Value(), 100);
    EXPECT_EQ(ticks.reads, readsBefore) << "ElapsedMs read the clock";
}

// The second Start restarts the stretch, so the first 4000 ms are dropped.
TEST_F(PlayTimeStopwatch, AbandonsAStretchThatIsStartedAgain) {
    ticks.now = 10;
    watch.Start();
    ticks.Advance(4000);
    Play(300);
    EXPECT_EQ(watch.ElapsedMs().Value(), 300);
}

// Reset drops the banked 200 ms, but the stretch started at 1200 keeps running, so Stop adds 50 +
// 70 = 120.
TEST_F(PlayTimeStopwatch, ResetZeroesTheTotalButKeepsTheRunningStretch) {
    ticks.now = 1000;
    Play(200);
    watch.Start();
    ticks.Advance(50);
    watch.Reset();
    EXPECT_EQ(watch.ElapsedMs().Value(), 0);
    ticks.Advance(70);
    watch.Stop();
    EXPECT_EQ(watch.ElapsedMs().Value(), 120);
}

// Each case first banks 700 ms, so a wrong crossing shows against a non-zero total. For example,
// 4294967295u − 9 to 20 is 10 ticks to the wrap plus 20, which is 30.
TEST_F(PlayTimeStopwatch, CountsAStretchAcrossTheCounterWrapAndTheSignBoundary) {
    struct Crossing {
        const char* name;
        std::uint32_t start;
        std::uint32_t stop;
        std::int32_t elapsed;
    };
    const Crossing cases[] = {
        {"wrap from 4,294,967,295 to 0", 4294967295u, 0u, 1},
        {"wrap a little either side", 4294967295u - 9, 20u, 30},
        {"2^31 - 100 to 2^31 + 50", 2147483548u, 2147483698u, 150},
        {"largest positive to most negative signed value", 2147483647u, 2147483648u, 1},
        {"negative signed values only", 3000000000u, 3000065432u, 65432},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTickCounter counter;
        Stopwatch stopwatch(counter);
        counter.now = 5000;
        stopwatch.Start();
        counter.Advance(700);
        stopwatch.Stop();
        counter.now = c.start;
        stopwatch.Start();
        counter.now = c.stop;
        stopwatch.Stop();
        EXPECT_EQ(stopwatch.ElapsedMs().Value(), 700 + c.elapsed);
    }
}

// The game's ticks in one stretch, each after some time and as late as its
// timer says, then Stop with the next tick as overdue as it is by then, and
// the play time counted.
TEST_F(PlayTimeStopwatch, CountsAtMostOneFrameOfAStallThatTheTicksReveal) {
    struct Tick {
        std::uint32_t after;
        std::uint32_t late;
    };
    struct Stall {
        const char* name;
        std::vector<Tick> ticks;
        std::uint32_t beforeStop;
        std::int32_t counted;
        std::uint32_t overdueAtStop = 0;
    };
    // Here a tick more than 100 ms late makes the time since the previous tick, or since Start,
    // count as 100 ms, while lateness up to 100 keeps it whole: {200, 101} counts 100 and {200,
    // 100} counts 200. Stop's overdue time is judged the same way for the time since the last
    // tick.
    const Stall cases[] = {
        {"punctual steering ticks", {{15, 0}, {15, 0}, {15, 0}, {15, 0}}, 15, 75},
        {"a tick exactly one frame late", {{100, 100}}, 15, 115},
        {"a tick exactly one frame late after two frames", {{200, 100}}, 15, 215},
        {"a tick just over a frame late after two frames", {{200, 101}}, 15, 115},
        {"a 125 s stop of the process", {{15, 0}, {125000, 124985}, {15, 0}}, 15, 145},
        {"a stall before the first tick", {{60000, 59985}}, 15, 115},
        {"two stalls", {{15, 0}, {500, 485}, {15, 0}, {300, 285}, {15, 0}}, 15, 260},
        {"both timers revealing one stall", {{500, 485}, {0, 400}}, 15, 115},
        {"a hold-up of most of a frame before a punctual frame", {{180, 80}}, 15, 195},
        {"a quiet stretch before a punctual tick", {{3000, 0}}, 15, 3015},
        {"a long gap before Stop that no tick revealed", {{15, 0}, {15, 0}}, 400, 430},
        {"a stall that a pause ends before the overdue tick", {{15, 0}}, 60000, 115, 59915},
        {"a pause a frame after the overdue tick fell due", {{15, 0}}, 185, 200, 100},
    };
    for (const Stall& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTickCounter counter;
        Stopwatch stopwatch(counter);
        // Starting 96 ms before the counter wraps puts every stretch across the wrap.
        counter.now = 4294967200u;
        stopwatch.Start();
        for (const Tick& tick : c.ticks) {
            counter.Advance(tick.after);
            stopwatch.NoteTick(tick.late);
        }
        counter.Advance(c.beforeStop);
        stopwatch.Stop(c.overdueAtStop);
        EXPECT_EQ(stopwatch.ElapsedMs().Value(), c.counted);
    }
}

// The 10000 ms stretch counts one frame, 100, and the 300 ms stretch after it counts whole, for
// 400.
TEST_F(PlayTimeStopwatch, ForgetsAStallOfTheStretchBeforeWhenTheNextStarts) {
    watch.Start();
    ticks.Advance(10000);
    watch.NoteTick(10000);
    watch.Stop();
    ticks.Advance(5000);
    Play(300);
    EXPECT_EQ(watch.ElapsedMs().Value(), 400);
}

TEST_F(PlayTimeStopwatch, ReachesTheLargestTotalExactly) {
    Play(MaxTotal - 10);
    Play(10);
    EXPECT_EQ(watch.ElapsedMs().Value(), MaxTotal);
}

// Eleven more ms would pass 2147483647 by one.
TEST_F(PlayTimeStopwatch, RaisesOverflowAndKeepsTheTotalWhenItWouldPassTheLargest) {
    Play(MaxTotal - 10);
    watch.Start();
    ticks.Advance(11);
    EXPECT_TRUE(RaisesError(6, [&] { watch.Stop(); }));
    EXPECT_EQ(watch.ElapsedMs().Value(), MaxTotal - 10);
}

// 2^31 ms alone exceeds the largest Int32, whatever the banked total.
TEST_F(PlayTimeStopwatch, RaisesOverflowForASingleStretchLongerThanTheLargestTotal) {
    Play(250);
    watch.Start();
    ticks.Advance(2147483648u);
    EXPECT_TRUE(RaisesError(6, [&] { watch.Stop(); }));
    EXPECT_EQ(watch.ElapsedMs().Value(), 250);
}

} // namespace
} // namespace kestrov
