#pragma once

#include <QSizeF>

class QPainter;

namespace kestrov::art {

// Deep space behind the title: a dark gradient, a nebula drifting from the
// lower left to the upper right, and a field of stars.
class SpaceBackdrop {
public:
    static void Draw(QPainter& painter, QSizeF size);
};

} // namespace kestrov::art
