#pragma once

#include <cstdint>

namespace kestrov {

// The game state codes; only SetState writes the current one.
inline constexpr std::int32_t StateNone = -1;
inline constexpr std::int32_t StateTitle = 0;
inline constexpr std::int32_t StatePlaying = 1;
inline constexpr std::int32_t StatePaused = 2;
inline constexpr std::int32_t StateOver = 3;

// Where a face of the main window stands when shown and when hidden, twips.
inline constexpr float FaceShownLeft = 120.0f;
inline constexpr float FaceHiddenLeft = -12000.0f;

} // namespace kestrov
