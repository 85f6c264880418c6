#pragma once

#include "core/Game.h"
#include "core/GameCommands.h"
#include "core/runtime/Random.h"
#include "tests/support/FakeGuidSource.h"
#include "tests/support/FakeKeyboard.h"
#include "tests/support/FakeTickCounter.h"
#include "tests/support/NullWindow.h"

#include <cstdint>

namespace kestrov::testing {

// The game over a window that takes every step silently, so that a memory
// checker spends its time on the rules. The meteorites' generator reads the
// fake tick counter, which starts just before its wrap; every run is alike.
struct QuietGame {
    QuietGame()
        : random([this] { return std::uint64_t{ticks.now}; }),
          game([this]() -> IMainWindow& { return window; }, ticks, random, guids),
          events(game, keys) {
        ticks.now = 4294960000u;
    }

    NullWindow window;
    FakeTickCounter ticks;
    ClockSeededRandom random;
    FakeGuidSource guids{FakeGuidSource::Sample};
    FakeKeyboard keys;
    Game game;
    GameCommands events;
};

} // namespace kestrov::testing
