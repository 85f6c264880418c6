#pragma once

#include <cstdint>
#include <ostream>

namespace kestrov::testing {

// What the player, the window or the passing time does to the game next.
enum class Action : std::uint8_t {
    Enter,
    OtherKey,
    StartGame,
    PauseContinue,
    PlayerAway,
    Help,
    CloseHelp,
    About,
    CloseAbout,
    HoldKey,
    ReleaseKey,
    SteerIntoTraffic,
    SteeringTicks,
    FrameTicks,
    Cruise,
    AdvanceClock,
    JumpClockTo,
};

struct Step {
    Action action = Action::Enter;
    // The key code, the number of ticks or rounds, the milliseconds or the
    // clock reading.
    std::int64_t value = 0;
};

// How RapidCheck prints a step in a failing sequence.
void showValue(const Step& step, std::ostream& out);

} // namespace kestrov::testing
