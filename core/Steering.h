#pragma once

namespace kestrov {

class IKeyboard;
class Game;

// One steering step: a single keyboard snapshot, 2 units per arrow key held
// (left, up, right, down in that order), then the sprite follows the ship.
void SteeringTick(Game& game, IKeyboard& keyboard);

} // namespace kestrov
