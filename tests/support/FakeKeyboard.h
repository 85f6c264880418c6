#pragma once

#include "core/IKeyboard.h"

#include <set>

namespace kestrov::testing {

// The virtual keys held down, as the test sets them; or a keyboard whose
// snapshot fails.
class FakeKeyboard : public IKeyboard {
public:
    bool GetKeyboardState(KeyState& keys) override {
        if (fails) {
            keys.fill(0xFF);
            return false;
        }
        for (int key : down) {
            keys[key] = KeyDownBit;
        }
        return true;
    }

    std::set<int> down;
    bool fails = false;
};

} // namespace kestrov::testing
