#include "Steering.h"

#include "IKeyboard.h"
#include "PUblicModule1.h"

namespace kestrov {

namespace {

bool IsDown(const KeyState& keys, int key) {
    return (keys[key] & KeyDownBit) != 0;
}

} // namespace

void SteeringTick(PUblicModule1& module, IKeyboard& keyboard) {
    KeyState keys{};
    if (!keyboard.GetKeyboardState(keys)) {
        keys.fill(0);
    }
    Plane& ship = module.Ship();
    bool moved = false;
    if (IsDown(keys, VK_LEFT)) {
        ship.MoveLeft();
        moved = true;
    }
    if (IsDown(keys, VK_UP)) {
        ship.MoveUp();
        moved = true;
    }
    if (IsDown(keys, VK_RIGHT)) {
        ship.MoveRight();
        moved = true;
    }
    if (IsDown(keys, VK_DOWN)) {
        ship.MoveDown();
        moved = true;
    }
    if (moved) {
        IImage& sprite = module.frmMain().ImgPlane();
        sprite.SetLeft(static_cast<float>(ship.PosX().Value()));
        sprite.SetTop(static_cast<float>(ship.PosY().Value()));
    }
}

} // namespace kestrov
