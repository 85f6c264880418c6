/*
 * Keeps which of the four arrows the main window saw pressed and not released, and reports them as
 * virtual-key state for the steering tick.
 */
#include "KeyboardTracker.h"

#include <QKeyEvent>
#include <algorithm>

namespace kestrov {

namespace {

// Qt numbers the arrow keys left, up, right, down, as the virtual keys do.
int ArrowIndex(int key) {
    if (key >= Qt::Key_Left && key <= Qt::Key_Down) {
        return key - Qt::Key_Left;
    }
    return -1;
}

} // namespace

bool KeyboardTracker::Track(const QKeyEvent& event) {
    const int arrow = ArrowIndex(event.key());
    if (arrow < 0) {
        return false;
    }
    // Repeats leave the state as it is but still count as arrows, so they are consumed too.
    if (!event.isAutoRepeat()) {
        down_[arrow] = event.type() == QEvent::KeyPress;
    }
    return true;
}

void KeyboardTracker::Clear() {
    down_.fill(false);
}

bool KeyboardTracker::AnyArrowDown() const {
    return std::find(down_.begin(), down_.end(), true) != down_.end();
}

bool KeyboardTracker::GetKeyboardState(KeyState& keys) {
    keys.fill(0);
    for (int arrow = 0; arrow < 4; ++arrow) {
        if (down_[arrow]) {
            // Example: Down, index 3, sets VK_LEFT + 3.
            keys[VK_LEFT + arrow] = KeyDownBit;
        }
    }
    return true;
}

} // namespace kestrov
