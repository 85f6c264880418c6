/*
 * Reads the keyboard once per tick, moves the ship for each arrow key held, and repositions the
 * sprite only when some key moved it.
 */
#include "Steering.h"

#include "Game.h"
#include "IKeyboard.h"

namespace kestrov {

namespace {

bool IsDown(const KeyState& keys, int key) {
    return (keys[key] & KeyDownBit) != 0;
}

} // namespace

void SteeringTick(Game& game, IKeyboard& keyboard) {
    KeyState keys{};
    if (!keyboard.GetKeyboardState(keys)) {
        // A failed read counts as no key held, so the ship stays where it is.
        keys.fill(0);
    }
    Ship& ship = game.Ship();
    bool moved = false;
    if (IsDown(keys, VK_LEFT)) {
        ship.MoveLeft();
        moved = true;
    }
    if (IsDown(keys, VK_UP)) {
        ship.MoveUp();
        moved = true;
    }
    // Left and right held together cancel out: at x = -16, left gives -18 and right brings it back
    // to -16.
    if (IsDown(keys, VK_RIGHT)) {
        ship.MoveRight();
        moved = true;
    }
    if (IsDown(keys, VK_DOWN)) {
        ship.MoveDown();
        moved = true;
    }
    if (moved) {
        IImage& sprite = game.Window().ShipSprite();
        sprite.SetLeft(static_cast<float>(ship.X().Value()));
        sprite.SetTop(static_cast<float>(ship.Y().Value()));
    }
}

} // namespace kestrov
