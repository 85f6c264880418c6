#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace kestrov {

// A held key repeats about 25 times a second. Nothing in the main window acts
// on a repeat: the steering tick reads whether an arrow is down, and a held
// command key acts once. Yet Qt, handed each repeat, stamps the window's user
// time, a property change the server reports back: two wake-ups a repeat for
// nothing. With the server repeating held keys as presses alone, a press of a
// key that is held is a repeat, and one for the main window is dropped before
// Qt sees it. Whether a key is held is the game's to say, not this filter's:
// menus and the other windows get their repeats.
class XKeyRepeatFilter : public QAbstractNativeEventFilter {
public:
    // Whether the key of an X key code is held.
    using HeldKey = std::function<bool(std::uint32_t keyCode)>;

    // The X window the main window's key events name.
    XKeyRepeatFilter(std::uint32_t window, HeldKey held)
        : window_(window), held_(std::move(held)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t window_;
    HeldKey held_;
};

} // namespace kestrov
