#include "GameFixture.h"

namespace kestrov::testing {
namespace {

enum class Command { Enter, OtherKey, StartGame, PauseContinue, Help, About };

struct Transition {
    std::int32_t from;
    Command command;
    std::int32_t to;
};

std::string Name(std::int32_t state) {
    switch (state) {
    case StateTitle:
        return "Title";
    case StatePlaying:
        return "Playing";
    case StatePaused:
        return "Paused";
    default:
        return "Over";
    }
}

void Reach(GameRig& game, std::int32_t state) {
    game.StartUp();
    if (state == StateTitle) {
        return;
    }
    game.events.Form_KeyPress(13);
    if (state == StatePaused) {
        game.events.m_Control_pausecontinue_Click();
    } else if (state == StateOver) {
        game.module.GameOver();
    }
    game.log.Clear();
}

void Apply(MainWindowEvents& events, Command command) {
    switch (command) {
    case Command::Enter:
        events.Form_KeyPress(13);
        break;
    case Command::OtherKey:
        events.Form_KeyPress(32);
        break;
    case Command::StartGame:
        events.m_Control_startgame_Click();
        break;
    case Command::PauseContinue:
        events.m_Control_pausecontinue_Click();
        break;
    case Command::Help:
        events.m_help_Game_Click();
        break;
    case Command::About:
        events.m_help_about_Click();
        break;
    }
}

class TransitionTable : public ::testing::TestWithParam<Transition>, public GameRig {};

TEST_P(TransitionTable, EachCommandLeadsWhereTheStateMachineSays) {
    Reach(*this, GetParam().from);
    Apply(events, GetParam().command);
    EXPECT_EQ(Name(module.GameState()), Name(GetParam().to));
}

constexpr Transition Table[] = {
    {StateTitle, Command::Enter, StatePlaying},
    {StateTitle, Command::OtherKey, StateTitle},
    {StateTitle, Command::StartGame, StatePlaying},
    {StateTitle, Command::PauseContinue, StateTitle},
    {StateTitle, Command::Help, StateTitle},
    {StateTitle, Command::About, StateTitle},
    {StatePlaying, Command::Enter, StatePlaying},
    {StatePlaying, Command::StartGame, StatePlaying},
    {StatePlaying, Command::PauseContinue, StatePaused},
    {StatePlaying, Command::Help, StatePaused},
    {StatePlaying, Command::About, StatePaused},
    {StatePaused, Command::Enter, StatePaused},
    {StatePaused, Command::StartGame, StatePlaying},
    {StatePaused, Command::PauseContinue, StatePlaying},
    {StatePaused, Command::Help, StatePaused},
    {StatePaused, Command::About, StatePaused},
    {StateOver, Command::Enter, StateTitle},
    {StateOver, Command::OtherKey, StateOver},
    {StateOver, Command::StartGame, StatePlaying},
    {StateOver, Command::PauseContinue, StateOver},
    {StateOver, Command::Help, StateOver},
    {StateOver, Command::About, StateOver},
};

INSTANTIATE_TEST_SUITE_P(AllStates, TransitionTable, ::testing::ValuesIn(Table));

class Commands : public GameFixture {};

TEST_F(Commands, HelpAndAboutShowTheirWindowsInEveryState) {
    StartUp();
    events.m_help_Game_Click();
    events.m_help_about_Click();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"frmHelp.Show", "frmAbout.Show"}));
}

TEST_F(Commands, HelpWhilePlayingPausesBeforeTheWindowOpens) {
    StartGame();
    events.m_help_Game_Click();
    EXPECT_EQ(Steps().back(), "frmHelp.Show");
    EXPECT_EQ(Steps()[Steps().size() - 2], "Timer1.Enabled=False");
    EXPECT_EQ(window->caption, "Kestrov-[已暂停]");
}

TEST_F(Commands, StartGameWhilePausedMakesAFreshGameWithPlayTimeFromZero) {
    StartGame();
    keys.down = {VK_RIGHT};
    events.Timer_Plane_Timer();
    ticks.now += 4000;
    events.m_Control_pausecontinue_Click();
    ticks.now += 1000;
    events.m_Control_startgame_Click();
    EXPECT_EQ(module.Ship().PosX(), Int16(-16));
    EXPECT_EQ(window->imgPlane.left, -16);
    EXPECT_EQ(window->caption, "Kestrov");
    EXPECT_EQ(window->pauseItem.caption, "暂停");
    EXPECT_TRUE(window->pauseItem.enabled);
    ticks.now += 700;
    module.GameOver();
    EXPECT_EQ(window->resultTime.caption, "时间:00.700秒");
}

TEST_F(Commands, PauseItemIsEnabledExactlyWhilePlayingOrPaused) {
    StartUp();
    EXPECT_FALSE(window->pauseItem.enabled);
    events.Form_KeyPress(13);
    EXPECT_TRUE(window->pauseItem.enabled);
    events.m_Control_pausecontinue_Click();
    EXPECT_TRUE(window->pauseItem.enabled);
    EXPECT_EQ(window->pauseItem.caption, "继续");
    events.m_Control_pausecontinue_Click();
    module.GameOver();
    EXPECT_FALSE(window->pauseItem.enabled);
}

TEST_F(Commands, PlayTimeLeavesEveryPauseOut) {
    StartUp();
    ticks.now = 5000;
    events.Form_KeyPress(13);
    for (int round = 0; round < 3; ++round) {
        ticks.now += 1200;
        events.m_Control_pausecontinue_Click();
        ticks.now += 99999;
        events.m_help_about_Click();
        events.m_Control_pausecontinue_Click();
    }
    ticks.now += 400;
    module.GameOver();
    EXPECT_EQ(window->resultTime.caption, "时间:04.000秒");
    EXPECT_EQ(module.Timing().ElapsedMs(), Int32(0));
}

TEST_F(Commands, ReturningToTheTitleResetsTheStopwatch) {
    StartGame();
    ticks.now += 3000;
    events.m_Control_pausecontinue_Click();
    ASSERT_EQ(module.Timing().ElapsedMs(), Int32(3000));
    events.m_Control_startgame_Click();
    module.GameOver();
    events.Form_KeyPress(13);
    EXPECT_EQ(module.Timing().ElapsedMs(), Int32(0));
}

} // namespace
} // namespace kestrov::testing
