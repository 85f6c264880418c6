#pragma once

#include "Fakes.h"
#include "MainWindowEvents.h"
#include "PUblicModule1.h"
#include "RecordingWindow.h"

#include <gtest/gtest.h>
#include <memory>

namespace kestrov::testing {

// The game module over fakes; the window is created on the module's first
// touch of a control, exactly as the real one is.
struct GameRig {
    GameRig()
        : module(
              [this]() -> IMainWindow& {
                  log.Add("frmMain.Create");
                  window = std::make_unique<RecordingWindow>(log);
                  return *window;
              },
              ticks, random, guids),
          events(module, keys) {}

    // Start-up, then a fresh log.
    void StartUp() {
        module.Main();
        log.Clear();
    }

    // From the title into a game, then a fresh log.
    void StartGame() {
        StartUp();
        events.Form_KeyPress(13);
        log.Clear();
    }

    const std::vector<std::string>& Steps() const { return log.steps; }

    StepLog log;
    std::unique_ptr<RecordingWindow> window;
    FakeTickCounter ticks;
    ScriptedRandom random;
    FakeGuidSource guids;
    FakeKeyboard keys;
    PUblicModule1 module;
    MainWindowEvents events;
};

class GameFixture : public ::testing::Test, public GameRig {};

} // namespace kestrov::testing
