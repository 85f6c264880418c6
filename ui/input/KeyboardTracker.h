#pragma once

#include "core/IKeyboard.h"

#include <array>

class QKeyEvent;

namespace kestrov {

// The keyboard as the steering tick reads it: which of the four arrow keys
// the main window has seen pressed and not yet released. Auto-repeat is
// ignored, and Clear forgets every key when the window stops receiving
// input, so no key stays down after a release that went elsewhere.
class KeyboardTracker : public IKeyboard {
public:
    // True when the event is about an arrow key, which the window consumes.
    bool Track(const QKeyEvent& event);
    void Clear();
    bool AnyArrowDown() const;

    bool GetKeyboardState(KeyState& keys) override;

private:
    std::array<bool, 4> down_{};
};

} // namespace kestrov
