#pragma once

#include "Fakes.h"
#include "MainWindowEvents.h"
#include "NullWindow.h"
#include "PUblicModule1.h"
#include "Random.h"

#include <cstdint>

namespace kestrov::testing {

// The game over a window that takes every step silently, so that a memory
// checker spends its time on the rules. The meteorites' generator reads the
// fake tick counter, which starts just before its wrap; every run is alike.
struct QuietGame {
    QuietGame()
        : random([this] { return std::uint64_t{ticks.now}; }),
          module([this]() -> IMainWindow& { return window; }, ticks, random, guids),
          events(module, keys) {
        ticks.now = 4294960000u;
    }

    bench::NullWindow window;
    FakeTickCounter ticks;
    ClockSeededRandom random;
    FakeGuidSource guids;
    FakeKeyboard keys;
    PUblicModule1 module;
    MainWindowEvents events;
};

} // namespace kestrov::testing
