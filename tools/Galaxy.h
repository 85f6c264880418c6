#pragma once

#include <QPointF>

class QPainter;

namespace kestrov::art {

// A two-armed spiral galaxy seen at a slant: a warm core, bluish arms with
// pink star-forming knots.
class Galaxy {
public:
    // tilt: the turn of the galaxy's long axis, degrees clockwise.
    static void Draw(QPainter& painter, QPointF centre, double radius, double tilt);
};

} // namespace kestrov::art
