#pragma once

#include "core/runtime/CheckedInt.h"

#include <cstdint>

namespace kestrov {

class Game;
class IKeyboard;

// The handlers of MainWindow that belong to the game rules. The window forwards
// its key presses, menu commands and timer events here.
class GameCommands {
public:
    GameCommands(Game& game, IKeyboard& keyboard);

    // Character code of a key press; Enter is 13.
    void OnKeyPress(Int16 code);
    void OnNewGame();
    void OnPauseContinue();
    void OnHelp();
    void OnAbout();
    // The player left the game: its window minimised, or the keyboard gone to
    // another program. A running game pauses as the pause command pauses it.
    void OnPlayerAway();
    // The steering tick, every 15 ms while playing, lateMs after it fell due.
    // Each tick also tells the stopwatch how late it came, so a stall before
    // it counts only a frame.
    void OnSteeringTick(std::uint32_t lateMs = 0);
    // The frame tick, every 100 ms while playing.
    void OnFrameTick(std::uint32_t lateMs = 0);

private:
    Game& game_;
    IKeyboard& keyboard_;
};

} // namespace kestrov
