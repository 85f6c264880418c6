/*
 * Tests of the game's states by their exact step sequences. Each transition's expected steps are
 * built from shared segments joined in order. The stopwatch's calls share the log with the
 * window's steps, so the position of each Stopwatch step is checked too.
 */
#include "GameFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace kestrov::testing {
namespace {

using States = GameFixture;

// The one-time settings applied when the window loads, before the title state takes effect.
const std::vector<std::string> LoadSettings = {
    "TitleFace.BackColor=0", "Field.BackColor=0",        "Field.Scale (-300, 250)-(300, -250)",
    "Field.DotSize=8",       "ResultPicture.Width=9000", "ResultPicture.Height=7500",
};

// The stopwatch is zeroed last.
const std::vector<std::string> TitleSteps = {
    "PauseItem.Enabled=False", "TitleFace.Picture=Title", "ResultPanel.Visible=False",
    "TitleFace.Left=120",      "Field.Left=-12000",       "Stopwatch.Reset",
};

// The stopwatch starts last, once the timers run.
const std::vector<std::string> PlayingSteps = {
    "TitleFace.Left=-12000",   "Field.Left=120",           "PauseItem.Text=暂停",
    "PauseItem.Enabled=True",  "MainWindow.Title=Kestrov", "SteeringTimer.Enabled=True",
    "FrameTimer.Enabled=True", "Stopwatch.Start",
};

const std::vector<std::string> NewGameSteps = {
    "ShipSprite.Left=-16",
    "ShipSprite.Top=16",
    "FrameTimer.Enabled=True",
};

// Concatenates the segments in the order given.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST_F(States, StartUpLoadsTheWindowBeforeTheTitleTakesEffectAndShowsItLast) {
    game.Start();
    // The window is built on the first touch of a control, so Create leads the log, and Show comes
    // only after the title state's steps.
    EXPECT_THAT(Steps(),
                ElementsAreArray(Joined(
                    {{"MainWindow.Create"}, LoadSettings, TitleSteps, {"MainWindow.Show"}})));
    EXPECT_EQ(game.State(), StateTitle);
}

TEST_F(States, TheNoneStateTouchesNoControlSoTheWindowIsNotCreated) {
    game.SetState(StateNone);
    // No step means the factory never ran, so window stays null.
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(game.State(), StateNone);
}

TEST_F(States, EnterOnTheTitleEntersPlayingThenMakesANewGame) {
    StartUp();
    events.OnKeyPress(13);
    EXPECT_THAT(Steps(), ElementsAreArray(Joined({PlayingSteps, NewGameSteps})));
    // Each meteorite reseeds once on creation, so a new game reseeds MeteoriteCount times.
    EXPECT_EQ(random.reseeds, MeteoriteCount);
    EXPECT_EQ(game.State(), StatePlaying);
}

TEST_F(States, TheStartCommandZeroesTheStopwatchBeforeItEntersPlayingAndMakesANewGame) {
    StartGame();
    events.OnNewGame();
    // A restart from play first zeroes the stopwatch, then repeats the Enter path.
    EXPECT_THAT(Steps(),
                ElementsAreArray(Joined({{"Stopwatch.Reset"}, PlayingSteps, NewGameSteps})));
    EXPECT_EQ(game.State(), StatePlaying);
}

TEST_F(States, PausingStopsTimersAndMarksTheCaption) {
    StartGame();
    events.OnPauseContinue();
    EXPECT_THAT(Steps(), ElementsAre("Stopwatch.Stop", "PauseItem.Text=继续",
                                     "MainWindow.Title=Kestrov-[已暂停]",
                                     "SteeringTimer.Enabled=False", "FrameTimer.Enabled=False"));
    EXPECT_EQ(game.State(), StatePaused);
}

TEST_F(States, ContinuingRepeatsThePlayingStepsWithoutANewGame) {
    StartGame();
    events.OnPauseContinue();
    log.Clear();
    events.OnPauseContinue();
    // There are no NewGameSteps here, so the ship and the meteorites are kept.
    EXPECT_THAT(Steps(), ElementsAreArray(PlayingSteps));
    EXPECT_EQ(game.State(), StatePlaying);
}

TEST_F(States, GameOverShowsTheResultPanelThenFillsIt) {
    StartGame();
    game.GameOver();
    // No ticks passed, so the elapsed time read is 0 ms and the labels show the lowest result. The
    // identifier is the GUID source's first record.
    EXPECT_THAT(Steps(),
                ElementsAre("Stopwatch.Stop", "PauseItem.Enabled=False",
                            "TitleFace.Picture=Nothing", "ResultPanel.Visible=True",
                            "TitleFace.Left=120", "Field.Left=-12000", "Field.Clear",
                            "SteeringTimer.Enabled=False", "FrameTimer.Enabled=False",
                            "Stopwatch.ElapsedMs", "TimeLabel.Text=时间:00.000秒",
                            "StarsLabel.Text=水平:☆☆☆☆☆☆☆☆☆", "RankLabel.Text=头衔:见习飞行员",
                            "ResultIdLabel.Text=GUID:\r\n1234ABCD-00EF-4A01-8001020304050607",
                            "Stopwatch.Reset"));
    EXPECT_EQ(game.State(), StateOver);
}

TEST_F(States, EnterOnTheResultPanelReturnsToTheTitleAndReloadsItsPicture) {
    StartGame();
    game.GameOver();
    log.Clear();
    events.OnKeyPress(13);
    EXPECT_THAT(Steps(), ElementsAreArray(TitleSteps));
    EXPECT_EQ(window->titleFace.picture, "Title");
    EXPECT_FALSE(window->resultPanel.visible);
}

TEST_F(States, AStateIsStoredOnlyAfterItsLastStep) {
    StartUp();
    // The failing step is not logged, so the last recorded step is the one just before it.
    log.failAt = "FrameTimer.Enabled=True";
    EXPECT_THROW(events.OnKeyPress(13), RuntimeError);
    // The state is still Title because it is stored only after the final step.
    EXPECT_EQ(game.State(), StateTitle);
    EXPECT_EQ(Steps().back(), "SteeringTimer.Enabled=True");
}

TEST_F(States, AnUnknownCodeTakesNoStepAndIsOnlyStored) {
    StartUp();
    // 7 is not one of the named state codes.
    game.SetState(GameState{7});
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(game.State(), 7);
}

} // namespace
} // namespace kestrov::testing
