#pragma once

namespace kestrov {

// Under X a held key repeats as release and press pairs, and Qt cannot always
// tell such a pair from a real release: when the press is still on its way as
// the release is handled, a steering tick in between sees the arrow up and
// the ship stutters. With the server's detectable auto-repeat a held key
// repeats with presses alone, as on Windows, so only letting go releases it.
// Without X (Wayland, offscreen) there is nothing to change.
struct XKeyRepeat {
    // Once the application object exists; true when the X server agreed.
    static bool RepeatWithPressesOnly();
};

} // namespace kestrov
