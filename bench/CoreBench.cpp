/*
 * Times the game core alone with Google Benchmark, over a window that draws nothing: a frame tick,
 * a steering tick, the making of one meteorite, and a game over. CoreRig starts the game and
 * begins a new one, and its keyboard reports left and up held on every read, so the ship keeps
 * moving.
 */
#include "core/Field.h"
#include "core/Game.h"
#include "core/GameCommands.h"
#include "core/IKeyboard.h"
#include "core/runtime/Random.h"
#include "results/SteadyTickCounter.h"
#include "results/SystemGuidSource.h"
#include "tests/support/NullWindow.h"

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
struct CoreRig {
    // The window, clock, chance and identifiers are declared before game, so they exist when its
    // constructor takes them; commands follows game for the same reason.
    CoreRig() : game([this]() -> IMainWindow& { return window; }, ticks, random, guids) {
        game.Start();
        commands.OnNewGame();
    }

    // A hit ends the game now and then; the restart is rare enough to be
    // noise in the frame figure.
    void KeepPlaying() {
        if (game.State() != StatePlaying) {
            commands.OnNewGame();
        }
    }

    testing::NullWindow window;
    SteadyTickCounter ticks;
    ClockSeededRandom random;
    SystemGuidSource guids;
    HeldKeys keys;
    Game game;
    GameCommands commands{game, keys};
};

void FrameTickCoreOnly(benchmark::State& state) {
    CoreRig rig;
    for (auto _ : state) {
        rig.commands.OnFrameTick();
        rig.KeepPlaying();
    }
}
BENCHMARK(FrameTickCoreOnly);

void SteeringTickWithSpriteMove(benchmark::State& state) {
    CoreRig rig;
    for (auto _ : state) {
        rig.commands.OnSteeringTick();
    }
}
BENCHMARK(SteeringTickWithSpriteMove);

void SpawnOneMeteorite(benchmark::State& state) {
    ClockSeededRandom random;
    for (auto _ : state) {
        Meteorite point(random);
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(SpawnOneMeteorite);

void GameOverWithItsTexts(benchmark::State& state) {
    CoreRig rig;
    for (auto _ : state) {
        rig.game.GameOver();
        // Only the game over is timed; the new game that allows the next one is left out of the
        // figure.
        state.PauseTiming();
        rig.commands.OnNewGame();
        state.ResumeTiming();
    }
}
BENCHMARK(GameOverWithItsTexts);

} // namespace
} // namespace kestrov::bench

BENCHMARK_MAIN();
