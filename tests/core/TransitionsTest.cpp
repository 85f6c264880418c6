/*
 * Drives the game's state machine through its command handlers and checks where each command leads
 * and what the window shows. Reach brings a fresh rig to a state by real commands and clears the
 * log. After that, Apply's single command is all a test inspects. TransitionTable runs every row
 * of Table this way and compares state names. The Commands tests check side effects across states:
 * windows shown, the pause item, the caption, and play time measured against the fake tick
 * counter.
 */
#include "GameFixture.h"

#include <algorithm>

namespace kestrov::testing {
namespace {

// Apply maps each value to one GameCommands handler. Enter sends key code 13, and OtherKey sends
// 32, a key the table treats unlike Enter.
enum class Command { Enter, OtherKey, StartGame, PauseContinue, Help, About, PlayerAway };

struct Transition {
    std::int32_t from;
    Command command;
    std::int32_t to;
};

// Any state number other than Title, Playing or Paused prints as Over.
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

std::string Name(Command command) {
    switch (command) {
    case Command::Enter:
        return "Enter";
    case Command::OtherKey:
        return "OtherKey";
    case Command::StartGame:
        return "StartGame";
    case Command::PauseContinue:
        return "PauseContinue";
    case Command::Help:
        return "Help";
    case Command::About:
        return "About";
    case Command::PlayerAway:
        return "PlayerAway";
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return "Unknown";
}

// "TitleThenEnterIsPlaying": the state, the command and the state it leads to.
std::string TransitionName(const ::testing::TestParamInfo<Transition>& info) {
    return Name(info.param.from) + "Then" + Name(info.param.command) + "Is" + Name(info.param.to);
}

// Reaches each state along the player's path: start-up leaves the title, Enter starts play, and
// from there a pause command or a direct GameOver call.
void Reach(GameRig& game, std::int32_t state) {
    game.StartUp();
    if (state == StateTitle) {
        return;
    }
    game.events.OnKeyPress(13);
    if (state == StatePaused) {
        game.events.OnPauseContinue();
    } else if (state == StateOver) {
        game.game.GameOver();
    }
    // Clearing here keeps the steps of getting to the state out of what the test checks.
    game.log.Clear();
}

void Apply(GameCommands& events, Command command) {
    switch (command) {
    case Command::Enter:
        events.OnKeyPress(13);
        break;
    case Command::OtherKey:
        events.OnKeyPress(32);
        break;
    case Command::StartGame:
        events.OnNewGame();
        break;
    case Command::PauseContinue:
        events.OnPauseContinue();
        break;
    case Command::Help:
        events.OnHelp();
        break;
    case Command::About:
        events.OnAbout();
        break;
    case Command::PlayerAway:
        events.OnPlayerAway();
        break;
    }
}

// Mixing GameRig into the parameterised fixture gives each row its own freshly built game, with
// events and game reachable directly in the test body.
class TransitionTable : public ::testing::TestWithParam<Transition>, public GameRig {};

TEST_P(TransitionTable, EachCommandLeadsWhereTheStateMachineSays) {
    Reach(*this, GetParam().from);
    Apply(events, GetParam().command);
    // Names rather than numbers, so a failure reads as Paused against Playing.
    EXPECT_EQ(Name(game.State()), Name(GetParam().to));
}

// StartGame leads to Playing from every state, and Enter from Over returns to the title. Help,
// About and PlayerAway pause a running game and leave every other state as it is.
constexpr Transition Table[] = {
    {StateTitle, Command::Enter, StatePlaying},
    {StateTitle, Command::OtherKey, StateTitle},
    {StateTitle, Command::StartGame, StatePlaying},
    {StateTitle, Command::PauseContinue, StateTitle},
    {StateTitle, Command::Help, StateTitle},
    {StateTitle, Command::About, StateTitle},
    {StateTitle, Command::PlayerAway, StateTitle},
    {StatePlaying, Command::Enter, StatePlaying},
    {StatePlaying, Command::StartGame, StatePlaying},
    {StatePlaying, Command::PauseContinue, StatePaused},
    {StatePlaying, Command::Help, StatePaused},
    {StatePlaying, Command::About, StatePaused},
    {StatePlaying, Command::PlayerAway, StatePaused},
    {StatePaused, Command::Enter, StatePaused},
    {StatePaused, Command::StartGame, StatePlaying},
    {StatePaused, Command::PauseContinue, StatePlaying},
    {StatePaused, Command::Help, StatePaused},
    {StatePaused, Command::About, StatePaused},
    {StatePaused, Command::PlayerAway, StatePaused},
    {StateOver, Command::Enter, StateTitle},
    {StateOver, Command::OtherKey, StateOver},
    {StateOver, Command::StartGame, StatePlaying},
    {StateOver, Command::PauseContinue, StateOver},
    {StateOver, Command::Help, StateOver},
    {StateOver, Command::About, StateOver},
    {StateOver, Command::PlayerAway, StateOver},
};

// ValuesIn turns the 26 rows into 26 separate tests under AllStates, each named by TransitionName.
INSTANTIATE_TEST_SUITE_P(AllStates, TransitionTable, ::testing::ValuesIn(Table), TransitionName);

class Commands : public GameFixture {};

// Outside a running game the window opens and nothing else happens; a
// running game is paused first.
TEST_F(Commands, HelpAndAboutShowTheirWindowsInEveryState) {
    for (const std::int32_t state : {StateTitle, StatePlaying, StatePaused, StateOver}) {
        for (const Command command : {Command::Help, Command::About}) {
            const std::string shown =
                command == Command::Help ? "HelpWindow.Show" : "AboutWindow.Show";
            // A new rig per state and command pair, so nothing from one case carries into the
            // next.
            GameRig rig;
            Reach(rig, state);
            Apply(rig.events, command);
            // Stops this case before back() would be taken on an empty step list.
            ASSERT_FALSE(rig.Steps().empty()) << Name(state) << " " << shown;
            EXPECT_EQ(rig.Steps().back(), shown) << Name(state);
            EXPECT_EQ(std::count(rig.Steps().begin(), rig.Steps().end(), shown), 1) << Name(state);
            // In Playing the pause steps come before the window step, so only the other states are
            // held to a single step.
            if (state != StatePlaying) {
                EXPECT_EQ(rig.Steps().size(), 1u) << Name(state) << " " << shown;
            }
        }
    }
}

TEST_F(Commands, HelpWhilePlayingPausesBeforeTheWindowOpens) {
    StartGame();
    events.OnHelp();
    EXPECT_EQ(Steps().back(), "HelpWindow.Show");
    // The step just before the window turns the frame timer off, which proves the pause came
    // first.
    EXPECT_EQ(Steps()[Steps().size() - 2], "FrameTimer.Enabled=False");
    EXPECT_EQ(window->title, "Kestrov-[已暂停]");
}

// Steers right, plays 4000 ms, pauses, waits 1000 ms, then starts anew. The ship is back at -16,
// and the caption and pause item are reset. A game over 700 ms later shows 00.700, so neither
// earlier span was kept.
TEST_F(Commands, StartGameWhilePausedMakesAFreshGameWithPlayTimeFromZero) {
    StartGame();
    keys.down = {VK_RIGHT};
    events.OnSteeringTick();
    ticks.now += 4000;
    events.OnPauseContinue();
    ticks.now += 1000;
    events.OnNewGame();
    EXPECT_EQ(game.Ship().X(), Int16(-16));
    EXPECT_EQ(window->shipSprite.left, -16);
    EXPECT_EQ(window->title, "Kestrov");
    EXPECT_EQ(window->pauseItem.text, "暂停");
    EXPECT_TRUE(window->pauseItem.enabled);
    ticks.now += 700;
    game.GameOver();
    EXPECT_EQ(window->timeLabel.text, "时间:00.700秒");
}

TEST_F(Commands, PauseItemIsEnabledExactlyWhilePlayingOrPaused) {
    StartUp();
    // On the title the pause item is off; it turns on with Enter and stays on while paused.
    EXPECT_FALSE(window->pauseItem.enabled);
    events.OnKeyPress(13);
    EXPECT_TRUE(window->pauseItem.enabled);
    events.OnPauseContinue();
    EXPECT_TRUE(window->pauseItem.enabled);
    EXPECT_EQ(window->pauseItem.text, "继续");
    events.OnPauseContinue();
    game.GameOver();
    // Continuing and then ending the game turns the item off again.
    EXPECT_FALSE(window->pauseItem.enabled);
}

// Play starts at 5000 ms. Each round plays 1200 ms and then sits paused for 99999 ms, with About
// opened during the pause. That gives 3 × 1200 + 400 = 4000 ms of play, shown as 04.000.
TEST_F(Commands, PlayTimeLeavesEveryPauseOut) {
    StartUp();
    ticks.now = 5000;
    events.OnKeyPress(13);
    for (int round = 0; round < 3; ++round) {
        ticks.now += 1200;
        events.OnPauseContinue();
        ticks.now += 99999;
        events.OnAbout();
        events.OnPauseContinue();
    }
    ticks.now += 400;
    game.GameOver();
    EXPECT_EQ(window->timeLabel.text, "时间:04.000秒");
    // After the game over the stopwatch itself reads zero; only the label keeps the total.
    EXPECT_EQ(game.Timing().ElapsedMs(), Int32(0));
}

// Records the steps PlayerAway makes after 700 ms of play. The test then continues, plays another
// 700 ms and pauses by command, and requires the same step list.
TEST_F(Commands, ThePlayerGoingAwayPausesARunningGameAsThePauseCommandDoes) {
    StartGame();
    ticks.now += 700;
    events.OnPlayerAway();
    const std::vector<std::string> away = Steps();
    EXPECT_EQ(game.Timing().ElapsedMs(), Int32(700));
    events.OnPauseContinue();
    // Clearing after the continue leaves only the second pause's steps for the comparison.
    log.Clear();
    ticks.now += 700;
    events.OnPauseContinue();
    EXPECT_EQ(Steps(), away);
}

// The process stopped for two minutes between two steering ticks: the
// late tick shows the stall, and only one frame of it is play.
TEST_F(Commands, AStallBetweenTwoTicksCountsOneFrameOfPlay) {
    StartGame();
    for (int i = 0; i < 4; ++i) {
        ticks.now += 15;
        events.OnSteeringTick();
    }
    ticks.now += 120000;
    // The late tick is told it is 120000 - 15 ms overdue. Expected play is 4 × 15 = 60, plus one
    // 100 ms frame for the stall, plus the 15 ms tick after it: 175.
    events.OnSteeringTick(120000 - 15);
    ticks.now += 15;
    events.OnSteeringTick();
    events.OnPauseContinue();
    EXPECT_EQ(game.Timing().ElapsedMs(), Int32(4 * 15 + 100 + 15));
}

// The process stopped for two minutes, and the pause came before the
// overdue frame: the frame timer says how overdue it is, and only one frame
// of the stall is play.
TEST_F(Commands, AStallThatAPauseEndsBeforeTheOverdueFrameCountsOneFrameOfPlay) {
    StartGame();
    ticks.now += 100;
    events.OnFrameTick();
    ticks.now += 120000;
    // The frame timer reports the 120000 ms stall. Play is the 100 ms before the frame tick plus
    // one 100 ms frame: 200.
    window->frameTimer.overdueMs = 120000;
    events.OnPauseContinue();
    EXPECT_EQ(game.Timing().ElapsedMs(), Int32(100 + 100));
}

// A game over zeroes the stopwatch itself, so the title's own reset shows
// only after a game over that failed before its last step.
TEST_F(Commands, ReturningToTheTitleResetsTheStopwatch) {
    StartGame();
    ticks.now += 3000;
    events.OnPauseContinue();
    ASSERT_EQ(game.Timing().ElapsedMs(), Int32(3000));
    // Starting anew while paused drops the 3000 ms already counted.
    events.OnNewGame();
    EXPECT_EQ(game.Timing().ElapsedMs(), Int32(0)) << "the start command kept the old total";
    ticks.now += 2000;
    // Making the log throw at this step cuts GameOver short. The state is already Over, but the
    // 2000 ms is still on the stopwatch, so the Enter that follows shows the title's own reset.
    log.failAt = "RankLabel.Text=头衔:见习飞行员";
    EXPECT_THROW(game.GameOver(), RuntimeError);
    ASSERT_EQ(game.State(), StateOver);
    ASSERT_EQ(game.Timing().ElapsedMs(), Int32(2000));
    events.OnKeyPress(13);
    ASSERT_EQ(game.State(), StateTitle);
    EXPECT_EQ(game.Timing().ElapsedMs(), Int32(0));
}

} // namespace
} // namespace kestrov::testing
