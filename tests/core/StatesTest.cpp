#include "GameFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace kestrov::testing {
namespace {

using States = GameFixture;

const std::vector<std::string> LoadSettings = {
    "GameShow.BackColor=0", "GameBox.BackColor=0",  "GameBox.Scale (-300, 250)-(300, -250)",
    "GameBox.DrawWidth=8",  "PicResult.Width=9000", "PicResult.Height=7500",
};

const std::vector<std::string> TitleSteps = {
    "m_Control_pausecontinue.Enabled=False",
    "GameShow.Picture=LOGO",
    "GameShow_Frame.Visible=False",
    "GameShow.Left=120",
    "GameBox.Left=-12000",
};

const std::vector<std::string> PlayingSteps = {
    "GameShow.Left=-12000",
    "GameBox.Left=120",
    "m_Control_pausecontinue.Caption=暂停",
    "m_Control_pausecontinue.Enabled=True",
    "frmMain.Caption=Kestrov",
    "Timer_Plane.Enabled=True",
    "Timer1.Enabled=True",
};

const std::vector<std::string> NewGameSteps = {
    "ImgPlane.Left=-16",
    "ImgPlane.Top=16",
    "Timer1.Enabled=True",
};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST_F(States, StartUpLoadsTheWindowBeforeTheTitleTakesEffectAndShowsItLast) {
    module.Main();
    EXPECT_THAT(Steps(), ElementsAreArray(Joined(
                             {{"frmMain.Create"}, LoadSettings, TitleSteps, {"frmMain.Show"}})));
    EXPECT_EQ(module.GameState(), StateTitle);
}

TEST_F(States, TheNoneStateTouchesNoControlSoTheWindowIsNotCreated) {
    module.SetGameState(StateNone);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(module.GameState(), StateNone);
}

TEST_F(States, EnterOnTheTitleEntersPlayingThenMakesANewGame) {
    StartUp();
    events.Form_KeyPress(13);
    EXPECT_THAT(Steps(), ElementsAreArray(Joined({PlayingSteps, NewGameSteps})));
    EXPECT_EQ(random.reseeds, PointCount);
    EXPECT_EQ(module.GameState(), StatePlaying);
}

TEST_F(States, PausingStopsTimersAndMarksTheCaption) {
    StartGame();
    events.m_Control_pausecontinue_Click();
    EXPECT_THAT(Steps(), ElementsAre("m_Control_pausecontinue.Caption=继续",
                                     "frmMain.Caption=Kestrov-[已暂停]",
                                     "Timer_Plane.Enabled=False", "Timer1.Enabled=False"));
    EXPECT_EQ(module.GameState(), StatePaused);
}

TEST_F(States, ContinuingRepeatsThePlayingStepsWithoutANewGame) {
    StartGame();
    events.m_Control_pausecontinue_Click();
    log.Clear();
    events.m_Control_pausecontinue_Click();
    EXPECT_THAT(Steps(), ElementsAreArray(PlayingSteps));
    EXPECT_EQ(module.GameState(), StatePlaying);
}

TEST_F(States, GameOverShowsTheResultPanelThenFillsIt) {
    StartGame();
    module.GameOver();
    EXPECT_THAT(
        Steps(),
        ElementsAre("m_Control_pausecontinue.Enabled=False", "GameShow.Picture=Nothing",
                    "GameShow_Frame.Visible=True", "GameShow.Left=120", "GameBox.Left=-12000",
                    "GameBox.Cls", "Timer_Plane.Enabled=False", "Timer1.Enabled=False",
                    "Game_result_Time.Caption=时间:00.000秒",
                    "Game_result_Level.Caption=水平:☆☆☆☆☆☆☆☆☆",
                    "Game_result_Title.Caption=头衔:见习飞行员",
                    "gameresult_guid.Caption=GUID:\r\n1234ABCD-00EF-4A01-8001020304050607"));
    EXPECT_EQ(module.GameState(), StateOver);
}

TEST_F(States, EnterOnTheResultPanelReturnsToTheTitleAndReloadsItsPicture) {
    StartGame();
    module.GameOver();
    log.Clear();
    events.Form_KeyPress(13);
    EXPECT_THAT(Steps(), ElementsAreArray(TitleSteps));
    EXPECT_EQ(window->gameShow.picture, "LOGO");
    EXPECT_FALSE(window->gameShowFrame.visible);
}

TEST_F(States, AStateIsStoredOnlyAfterItsLastStep) {
    StartUp();
    log.failAt = "Timer1.Enabled=True";
    EXPECT_THROW(events.Form_KeyPress(13), RuntimeError);
    EXPECT_EQ(module.GameState(), StateTitle);
    EXPECT_EQ(Steps().back(), "Timer_Plane.Enabled=True");
}

TEST_F(States, AnUnknownCodeTakesNoStepAndIsOnlyStored) {
    StartUp();
    module.SetGameState(7);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(module.GameState(), 7);
}

} // namespace
} // namespace kestrov::testing
