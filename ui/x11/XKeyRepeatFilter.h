#pragma once

#include <QAbstractNativeEventFilter>
#include <bitset>
#include <cstdint>

namespace kestrov {

// A held key repeats about 25 times a second. Nothing in the main window acts
// on a repeat: the steering tick reads whether an arrow is down, and a held
// command key acts once. Yet Qt, handed each repeat, stamps the window's user
// time, a property change the server reports back: two wake-ups a repeat for
// nothing. With the server repeating held keys as presses alone, a press of a
// key already down in the window is a repeat, and is dropped before Qt sees
// it. Losing the keyboard forgets the keys down, and a release counts in any
// window, so a real press is never taken for a repeat. Menus and the other
// windows get their repeats: their events name another window.
class XKeyRepeatFilter : public QAbstractNativeEventFilter {
public:
    // The X window the main window's key events name.
    explicit XKeyRepeatFilter(std::uint32_t window) : window_(window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t window_;
    std::bitset<256> down_;
};

} // namespace kestrov
