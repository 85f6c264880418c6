#pragma once

namespace kestrov {

class IKeyboard;
class PUblicModule1;

// One steering step: a single keyboard snapshot, 2 units per arrow key held
// (left, up, right, down in that order), then the sprite follows the ship.
void SteeringTick(PUblicModule1& module, IKeyboard& keyboard);

} // namespace kestrov
