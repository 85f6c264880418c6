#pragma once

#include <QPointF>

class QPainter;

namespace kestrov::art {

// The warship seen from above, nose up, drawn in a 64 x 64 box. Every picture
// of the ship (sprite, about window, icons, title) scales this one drawing.
class Warship {
public:
    // The middle of the ship's body in box units.
    static constexpr QPointF BodyCentre{32.0, 32.0};

    // outlineWidth: the dark rim around the silhouette, in box units; it keeps
    // the ship readable on light backgrounds. flameLength: how far the engine
    // glow reaches behind the nozzles, in box units.
    static void Draw(QPainter& painter, double outlineWidth, double flameLength);
};

} // namespace kestrov::art
