#pragma once

#include "core/Game.h"
#include "core/GameCommands.h"
#include "core/runtime/Random.h"
#include "tests/support/FakeGuidSource.h"
#include "tests/support/FakeKeyboard.h"
#include "tests/support/FakeTickCounter.h"
#include "tests/support/RecordingWindow.h"

#include <cstdint>
#include <memory>

namespace kestrov::testing {

// The real game and window handlers over the recording window and
// fakes. The meteorites draw from the clock-seeded generator whose clock is
// the fake tick counter offset by a seed, so every run replays exactly.
struct ModelRig {
    ModelRig(std::uint64_t seed, std::uint32_t clockStart)
        : ticks(clockStart), random([this, seed] { return seed + ticks.now; }),
          game(
              [this]() -> IMainWindow& {
                  window = std::make_unique<RecordingWindow>(log);
                  return *window;
              },
              ticks, random, guids),
          events(game, keys) {}

    StepLog log;
    std::unique_ptr<RecordingWindow> window;
    FakeTickCounter ticks;
    ClockSeededRandom random;
    FakeGuidSource guids{FakeGuidSource::Sample};
    FakeKeyboard keys;
    Game game;
    GameCommands events;
};

} // namespace kestrov::testing
