#include "WindowBench.h"

#include "PlayingWindow.h"
#include "resources/AppInfo.h"
#include "ui/drawing/Typography.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace kestrov::bench {

namespace {

void KeepPlaying(benchmark::State& state, PlayingWindow& game) {
    if (game.Over()) {
        state.PauseTiming();
        game.Restart();
        state.ResumeTiming();
    }
}

// Clear, 54 dots, hit tests and moves, drawn into Field's image.
void FrameTickIntoPicture(benchmark::State& state) {
    PlayingWindow game;
    for (auto _ : state) {
        game.Window().OnFrameTick();
        state.PauseTiming();
        PlayingWindow::Settle();
        state.ResumeTiming();
        KeepPlaying(state, game);
    }
}
BENCHMARK(FrameTickIntoPicture);

// The same frame and the window's repaint of it into its backing store.
void FrameTickOnScreen(benchmark::State& state) {
    PlayingWindow game;
    for (auto _ : state) {
        game.Window().OnFrameTick();
        PlayingWindow::Settle();
        KeepPlaying(state, game);
    }
}
BENCHMARK(FrameTickOnScreen);

// One 2-unit step of the ship and the sprite's repaint. The ship swings
// left and right so it never rests against a wall.
void SteeringTickOnScreen(benchmark::State& state) {
    constexpr int StepsPerSwing = 128;
    PlayingWindow game;
    int step = 0;
    for (auto _ : state) {
        const int phase = (step++ / StepsPerSwing) % 4;
        const bool left = phase == 0 || phase == 3;
        game.Hold(Qt::Key_Left, left);
        game.Hold(Qt::Key_Right, !left);
        game.Window().OnSteeringTick();
        PlayingWindow::Settle();
    }
}
BENCHMARK(SteeringTickOnScreen);

} // namespace

int RunWindowBenchmarks(int argc, char** argv, int devicePixelRatio) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (devicePixelRatio != 1) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(devicePixelRatio));
    }
    QApplication app(argc, argv);
    AppInfo::Apply();
    Typography::Install(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace kestrov::bench
