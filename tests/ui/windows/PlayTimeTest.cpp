#include "core/GameState.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/UiTestMain.h"

#include <QRegularExpression>
#include <QWindow>
#include <functional>

namespace kestrov::testing {
namespace {

// A whole game with its timers run by the fake clock: the play time the
// result panel shows against the frames the field was played. Every
// meteorite falls straight onto the idle ship, so the game ends after a
// fixed number of frames however the play is cut up.
class PlayTime : public GameFixture {
protected:
    std::vector<double> Draws() const override { return {0.0}; }

    void SetUp() override {
        GameFixture::SetUp();
        QObject::connect(&Window().FrameTimer(), &Timer::Tick, [this] { ++frames; });
        PressKey(Qt::Key_Return);
        ASSERT_EQ(State(), StatePlaying);
    }

    void F4(bool press, bool repeat) {
        QTest::simulateEvent(Window().windowHandle(), press, Qt::Key_F4, Qt::NoModifier, QString(),
                             repeat);
    }

    // Continues a paused game, then runs the clock until the hit.
    void PlayToTheEnd() {
        if (State() == StatePaused) {
            F4(true, false);
            F4(false, false);
        }
        for (int ms = 0; State() == StatePlaying && ms < 60000; ++ms) {
            RunClock(1);
        }
        ASSERT_EQ(State(), StateOver);
    }

    // The time on the result panel, in milliseconds.
    int ShownMs() {
        static const QRegularExpression time(QStringLiteral("时间:(?:(\\d+)分)?(\\d+)\\.(\\d+)秒"));
        const QRegularExpressionMatch shown = time.match(Window().TimeLabel().text());
        EXPECT_TRUE(shown.hasMatch()) << Window().TimeLabel().text().toStdString();
        return shown.captured(1).toInt() * 60000 + shown.captured(2).toInt() * 1000 +
               shown.captured(3).toInt();
    }

    // The play time the field moved for: one frame a frame interval.
    int FieldMs() const { return frames * 100; }

    int frames = 0;
};

TEST_F(PlayTime, F4HeldForTenSecondsPausesOnceAndTheScoreFollowsTheField) {
    RunClock(1000);
    F4(true, false);
    RunClock(500);
    // The X server repeats a held key as presses alone, every 30 ms here.
    for (int repeat = 0; repeat < 316; ++repeat) {
        F4(true, true);
        ASSERT_EQ(State(), StatePaused) << "repeat " << repeat;
        RunClock(30);
    }
    F4(false, false);
    PlayToTheEnd();
    EXPECT_NEAR(ShownMs(), FieldMs(), 100);
}

TEST_F(PlayTime, F4TappedTwelveTimesASecondCannotRaiseTheScore) {
    RunClock(1000);
    for (int tap = 0; tap < 120; ++tap) {
        F4(true, false);
        F4(false, false);
        RunClock(tap % 3 == 0 ? 41 : 42);
    }
    PlayToTheEnd();
    EXPECT_NEAR(ShownMs(), FieldMs(), 100);
}

// kill -STOP for a minute: the event loop runs no timer while the clock
// goes on. Afterwards the frame timer ticks once, not for the frames missed.
TEST_F(PlayTime, AStopOfTheProcessAddsAtMostOneFrameAndNoBurstOfFrames) {
    const std::uint32_t start = ticks.GetTickCount();
    RunClock(2000);
    ticks.Advance(60000);
    const int framesBefore = frames;
    RunClock(1);
    EXPECT_EQ(frames, framesBefore + 1);
    PlayToTheEnd();
    const auto played = static_cast<int>(ticks.GetTickCount() - start) - 60000;
    EXPECT_LE(ShownMs(), played + 100);
    EXPECT_NEAR(ShownMs(), FieldMs(), 100);
}

// A stop of the process, and after it the player leaves or pauses before
// the overdue frame comes: still at most one frame of the stop counts.
TEST_F(PlayTime, AStopEndedByAPauseBeforeTheOverdueFrameAddsAtMostOneFrame) {
    struct Ending {
        const char* name;
        std::function<void()> pause;
    };
    const Ending endings[] = {
        {"F4", [this] { PressKey(Qt::Key_F4); }},
        {"the window minimised", [this] { Window().showMinimized(); }},
        {"the keyboard gone to another program", [this] { Window().OnPlayerAway(); }},
        {"the help window opened", [this] { Choose("HelpItem"); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Choose("NewGameItem");
        ASSERT_EQ(State(), StatePlaying);
        RunClock(2050);
        ticks.Advance(60000);
        ending.pause();
        ASSERT_EQ(State(), StatePaused);
        // Play up to the last frame, and one frame of the stop.
        EXPECT_EQ(Game().Timing().ElapsedMs().Value(), 2100);
        Window().showNormal();
    }
}

// Enter on the title and F1 at any time start a game whose timers start a
// whole interval from then; a pause and its continuation keep their phase.
TEST_F(PlayTime, ANewGameStartsBothTimersOnAFreshInterval) {
    struct Start {
        const char* name;
        std::function<void()> start;
    };
    const Start starts[] = {
        {"F1 while playing", [this] { PressKey(Qt::Key_F1); }},
        {"F1 while paused",
         [this] {
             PressKey(Qt::Key_F4);
             RunClock(40);
             PressKey(Qt::Key_F1);
         }},
        {"Enter on the title after a game",
         [this] {
             PlayToTheEnd();
             PressKey(Qt::Key_Return);
             RunClock(40);
             PressKey(Qt::Key_Return);
         }},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        RunClock(160);
        start.start();
        ASSERT_EQ(State(), StatePlaying);
        EXPECT_EQ(Window().FrameTimer().DueInMs(), 100);
        EXPECT_EQ(Window().SteeringTimer().DueInMs(), 15);
    }
    RunClock(60);
    PressKey(Qt::Key_F4);
    RunClock(500);
    PressKey(Qt::Key_F4);
    EXPECT_EQ(Window().FrameTimer().DueInMs(), 40);
}

// A loaded machine holds the event loop up for most of a frame now and then:
// the stopwatch counts each hold-up in full, and both ticks make up for it,
// with an arrow held and with the steering timer asleep for want of one.
class HoldUps : public PlayTime, public ::testing::WithParamInterface<bool> {};

TEST_P(HoldUps, AreCountedAndCaughtUpByBothTicks) {
    const bool arrowHeld = GetParam();
    int steeringTicks = 0;
    QObject::connect(&Window().SteeringTimer(), &Timer::Tick, [&] { ++steeringTicks; });
    if (arrowHeld) {
        KeyDown(Qt::Key_Left);
    }
    for (int holdUp = 0; holdUp < 20; ++holdUp) {
        RunClock(200);
        ticks.Advance(80);
    }
    RunClock(1);
    F4(true, false);
    ASSERT_EQ(State(), StatePaused);
    const int counted = Game().Timing().ElapsedMs().Value();
    EXPECT_EQ(counted, 20 * 280 + 1);
    EXPECT_NEAR(counted, FieldMs(), 100);
    if (arrowHeld) {
        EXPECT_NEAR(counted, steeringTicks * 15, 15);
    } else {
        EXPECT_LE(steeringTicks, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(PlayTime, HoldUps, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& held) {
                             return held.param ? "WithAnArrowHeld" : "WithNoArrowHeld";
                         });

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
