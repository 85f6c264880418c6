#pragma once

#include <set>

class QKeyEvent;

namespace kestrov {

// Which keys the main window has seen pressed and not yet released, to tell
// a held key's repeats from new presses. Under X with detectable auto-repeat
// (see XKeyRepeat) a held key repeats as presses alone, which Qt does not
// mark as repeats: a press of a key that is still down is one. The shortcut
// check that comes before a press counts as the press itself.
class HeldKeys {
public:
    // For a press, a release or the shortcut check before a press: whether
    // it repeats a key that is held down.
    bool IsRepeat(const QKeyEvent& event);
    // The window stopped receiving keys: their releases go elsewhere.
    void Clear();

private:
    std::set<int> down_;
    // The key whose shortcut check came before its press.
    int checked_ = 0;
};

} // namespace kestrov
