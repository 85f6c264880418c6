#pragma once

#include "core/Game.h"
#include "core/GameCommands.h"
#include "tests/support/FakeGuidSource.h"
#include "tests/support/FakeKeyboard.h"
#include "tests/support/FakeTickCounter.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <memory>

namespace kestrov::testing {

// The game over fakes; the window is created on the game's first
// touch of a control, exactly as the real one is. The stopwatch's calls go
// into the same log as the window's steps.
struct GameRig {
    GameRig()
        : game(
              [this]() -> IMainWindow& {
                  log.Add("MainWindow.Create");
                  window = std::make_unique<RecordingWindow>(log);
                  return *window;
              },
              ticks, random, guids),
          events(game, keys) {
        game.Timing().SetWatcher([this](const std::string& call) { log.Add("Stopwatch." + call); });
    }

    // Start-up, then a fresh log.
    void StartUp() {
        game.Start();
        log.Clear();
    }

    // From the title into a game, then a fresh log.
    void StartGame() {
        StartUp();
        events.OnKeyPress(13);
        log.Clear();
    }

    const std::vector<std::string>& Steps() const { return log.steps; }

    StepLog log;
    std::unique_ptr<RecordingWindow> window;
    FakeTickCounter ticks;
    ScriptedRandom random;
    FakeGuidSource guids{FakeGuidSource::Sample};
    FakeKeyboard keys;
    Game game;
    GameCommands events;
};

class GameFixture : public ::testing::Test, public GameRig {};

} // namespace kestrov::testing
