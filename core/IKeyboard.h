#pragma once

#include <array>
#include <cstdint>

namespace kestrov {

// One snapshot of the 256 virtual keys; a key is down when bit 7 of its byte
// is set.
using KeyState = std::array<std::uint8_t, 256>;

inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr std::uint8_t KeyDownBit = 0x80;

class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    // Fills the snapshot; returns false when no snapshot could be taken.
    virtual bool GetKeyboardState(KeyState& keys) = 0;
};

} // namespace kestrov
