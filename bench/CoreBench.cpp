#include "Field.h"
#include "IKeyboard.h"
#include "MainWindowEvents.h"
#include "NullWindow.h"
#include "PUblicModule1.h"
#include "Random.h"
#include "SteadyTickCounter.h"
#include "SystemGuidSource.h"

#include <benchmark/benchmark.h>

namespace kestrov::bench {
namespace {

class HeldKeys : public IKeyboard {
public:
    bool GetKeyboardState(KeyState& keys) override {
        keys[VK_LEFT] = KeyDownBit;
        keys[VK_UP] = KeyDownBit;
        return true;
    }
};

// A running game over a window that does nothing.
struct Game {
    Game() : module([this]() -> IMainWindow& { return window; }, ticks, random, guids) {
        module.Main();
        events.m_Control_startgame_Click();
    }

    // A hit ends the game now and then; the restart is rare enough to be
    // noise in the frame figure.
    void KeepPlaying() {
        if (module.GameState() != StatePlaying) {
            events.m_Control_startgame_Click();
        }
    }

    NullWindow window;
    SteadyTickCounter ticks;
    ClockSeededRandom random;
    SystemGuidSource guids;
    HeldKeys keys;
    PUblicModule1 module;
    MainWindowEvents events{module, keys};
};

void FrameTickCoreOnly(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.events.Timer1_Timer();
        game.KeepPlaying();
    }
}
BENCHMARK(FrameTickCoreOnly);

void SteeringTickWithSpriteMove(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.events.Timer_Plane_Timer();
    }
}
BENCHMARK(SteeringTickWithSpriteMove);

void SpawnOneMeteorite(benchmark::State& state) {
    ClockSeededRandom random;
    for (auto _ : state) {
        Point point(random);
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(SpawnOneMeteorite);

void GameOverWithItsTexts(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.module.GameOver();
        state.PauseTiming();
        game.events.m_Control_startgame_Click();
        state.ResumeTiming();
    }
}
BENCHMARK(GameOverWithItsTexts);

} // namespace
} // namespace kestrov::bench

BENCHMARK_MAIN();
