#pragma once

#include "Fakes.h"
#include "Game.h"
#include "GameCommands.h"
#include "Random.h"
#include "RecordingWindow.h"

#include <cstdint>
#include <memory>

namespace kestrov::testing {

// The real game and window handlers over the recording window and
// fakes. The meteorites draw from the clock-seeded generator whose clock is
// the fake tick counter offset by a seed, so every run replays exactly.
struct ModelRig {
    ModelRig(std::uint64_t seed, std::uint32_t clockStart)
        : ticks(CounterAt(clockStart)), random([this, seed] { return seed + ticks.now; }),
          game(
              [this]() -> IMainWindow& {
                  window = std::make_unique<RecordingWindow>(log);
                  return *window;
              },
              ticks, random, guids),
          events(game, keys) {}

    static FakeTickCounter CounterAt(std::uint32_t reading) {
        FakeTickCounter counter;
        counter.now = reading;
        return counter;
    }

    StepLog log;
    std::unique_ptr<RecordingWindow> window;
    FakeTickCounter ticks;
    ClockSeededRandom random;
    FakeGuidSource guids;
    FakeKeyboard keys;
    Game game;
    GameCommands events;
};

} // namespace kestrov::testing
