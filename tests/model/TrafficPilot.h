#pragma once

#include <set>

namespace kestrov {
class Game;
}

namespace kestrov::testing {

// The arrow keys that take the ship's hit centre straight towards the nearest
// meteorite: a pilot who makes games end soon.
std::set<int> ArrowsTowardsTraffic(const Game& game);

} // namespace kestrov::testing
