#pragma once

#include <QPoint>

class QPainter;

namespace kestrov::art {

// The pointing-hand mouse cursor of link-like labels, 32 x 32: a white hand
// with a dark outline, the index finger pointing up.
class HandCursor {
public:
    static constexpr int Size = 32;
    // The tip of the index finger: the cursor's hot spot.
    static constexpr QPoint HotSpot{6, 0};

    static void Draw(QPainter& painter);
};

} // namespace kestrov::art
