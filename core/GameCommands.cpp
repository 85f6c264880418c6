/*
 * Maps the window's key presses, menu commands and timer ticks onto Game. Enter and the menu drive
 * the state machine, help and about pause a running game first, and each tick reports its lateness
 * to the stopwatch before the steering or frame work runs.
 */
#include "GameCommands.h"

#include "Field.h"
#include "Game.h"
#include "Steering.h"

namespace kestrov {

namespace {

constexpr std::int16_t KeyEnter = 13;

} // namespace

GameCommands::GameCommands(Game& game, IKeyboard& keyboard) : game_(game), keyboard_(keyboard) {}

void GameCommands::OnKeyPress(Int16 code) {
    // Enter alone acts, and only on the title or over screen; in the playing or paused state it is
    // ignored.
    if (code != Int16(KeyEnter)) {
        return;
    }
    if (game_.State() == StateTitle) {
        game_.SetState(StatePlaying);
        game_.NewGame();
    } else if (game_.State() == StateOver) {
        game_.SetState(StateTitle);
    }
}

void GameCommands::OnNewGame() {
    // The stopwatch is reset before the state change, even when a game is already running or
    // paused.
    game_.Timing().Reset();
    game_.SetState(StatePlaying);
    game_.NewGame();
}

void GameCommands::OnPauseContinue() {
    game_.TogglePause();
}

void GameCommands::OnHelp() {
    if (game_.State() == StatePlaying) {
        game_.SetState(StatePaused);
    }
    game_.Window().ShowHelp();
}

void GameCommands::OnAbout() {
    if (game_.State() == StatePlaying) {
        game_.SetState(StatePaused);
    }
    game_.Window().ShowAbout();
}

void GameCommands::OnPlayerAway() {
    if (game_.State() == StatePlaying) {
        game_.SetState(StatePaused);
    }
}

void GameCommands::OnSteeringTick(std::uint32_t lateMs) {
    game_.Timing().NoteTick(lateMs);
    SteeringTick(game_, keyboard_);
}

void GameCommands::OnFrameTick(std::uint32_t lateMs) {
    game_.Timing().NoteTick(lateMs);
    FrameTick(game_);
}

} // namespace kestrov
