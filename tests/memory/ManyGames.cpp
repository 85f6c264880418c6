// Plays complete games of the core headless, one process from start-up on,
// so that a memory checker watches every ship and meteorite come and go:
// start, steer into the traffic, frame ticks until a hit, the result, back
// to the title. Usage: kestrov_many_games [GAMES]
#include "QuietGame.h"
#include "tests/model/TrafficPilot.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

namespace kestrov::testing {
namespace {

constexpr int SteeringTicksPerFrame = 6;
constexpr int FramesPerPause = 5;
// The pilot meets a meteorite long before this.
constexpr int MostFramesPerGame = 5000;

void Expect(bool holds, const std::string& what) {
    if (!holds) {
        throw std::logic_error(what);
    }
}

void FrameRound(QuietGame& game) {
    game.keys.down = ArrowsTowardsTraffic(game.game);
    for (int i = 0; i < SteeringTicksPerFrame && game.game.State() == StatePlaying; ++i) {
        game.ticks.now += 15;
        game.events.OnSteeringTick();
    }
    game.ticks.now += 10;
    if (game.game.State() == StatePlaying) {
        game.events.OnFrameTick();
    }
}

// Even games start with Enter, odd ones with the start-game command.
int PlayOneGame(QuietGame& game, int number) {
    if (number % 2 == 0) {
        game.events.OnKeyPress(13);
    } else {
        game.events.OnNewGame();
    }
    int frames = 0;
    while (game.game.State() == StatePlaying) {
        Expect(++frames <= MostFramesPerGame, "game " + std::to_string(number) + " never ended");
        FrameRound(game);
        if (frames % FramesPerPause == 0 && game.game.State() == StatePlaying) {
            game.events.OnPauseContinue();
            game.events.OnPauseContinue();
        }
    }
    Expect(game.game.State() == StateOver, "game " + std::to_string(number) + " not over");
    game.events.OnKeyPress(13);
    Expect(game.game.State() == StateTitle, "no title after game " + std::to_string(number));
    return frames;
}

int PlayGames(int games) {
    QuietGame game;
    game.game.Start();
    long frames = 0;
    for (int number = 0; number < games; ++number) {
        frames += PlayOneGame(game, number);
    }
    std::cout << games << " games played, " << frames << " frame ticks\n";
    return EXIT_SUCCESS;
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    try {
        return kestrov::testing::PlayGames(games);
    } catch (const std::exception& error) {
        std::cerr << "kestrov_many_games: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
