#pragma once

namespace kestrov {

// Positions and sizes of the windows are given in twips, 15 to a logical pixel.
inline constexpr int TwipsPerPixel = 15;

constexpr int Px(double twips) {
    return static_cast<int>(twips / TwipsPerPixel + (twips < 0 ? -0.5 : 0.5));
}

} // namespace kestrov
