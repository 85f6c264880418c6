#pragma once

#include <cstdint>

namespace kestrov {

// The game state, stored as its 32-bit code; only SetState writes it. A code
// none of these names is kept as it is.
enum GameState : std::int32_t {
    StateNone = -1,
    StateTitle = 0,
    StatePlaying = 1,
    StatePaused = 2,
    StateOver = 3,
};

} // namespace kestrov
