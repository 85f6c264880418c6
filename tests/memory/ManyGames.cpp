// Plays complete games of the core headless, one process from start-up on,
// so that a memory checker watches every ship and meteorite come and go:
// start, steer into the traffic, frame ticks until a hit, the result, back
// to the title. Usage: kestrov_many_games [GAMES]
#include "ModelRig.h"
#include "TrafficPilot.h"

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

void FrameRound(ModelRig& rig) {
    rig.keys.down = ArrowsTowardsTraffic(rig.module);
    for (int i = 0; i < SteeringTicksPerFrame && rig.window->timerPlane.enabled; ++i) {
        rig.ticks.now += 15;
        rig.events.Timer_Plane_Timer();
    }
    rig.ticks.now += 10;
    if (rig.window->timer1.enabled) {
        rig.events.Timer1_Timer();
    }
    rig.log.Clear();
}

// Even games start with Enter, odd ones with the start-game command.
int PlayOneGame(ModelRig& rig, int number) {
    if (number % 2 == 0) {
        rig.events.Form_KeyPress(13);
    } else {
        rig.events.m_Control_startgame_Click();
    }
    int frames = 0;
    while (rig.module.GameState() == StatePlaying) {
        Expect(++frames <= MostFramesPerGame, "game " + std::to_string(number) + " never ended");
        FrameRound(rig);
        if (frames % FramesPerPause == 0 && rig.module.GameState() == StatePlaying) {
            rig.events.m_Control_pausecontinue_Click();
            rig.events.m_Control_pausecontinue_Click();
        }
    }
    Expect(rig.module.GameState() == StateOver, "game " + std::to_string(number) + " not over");
    rig.events.Form_KeyPress(13);
    Expect(rig.module.GameState() == StateTitle, "no title after game " + std::to_string(number));
    rig.log.Clear();
    return frames;
}

int PlayGames(int games) {
    ModelRig rig(20240601, 4294960000u);
    rig.module.Main();
    long frames = 0;
    for (int number = 0; number < games; ++number) {
        frames += PlayOneGame(rig, number);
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
