#pragma once

#include "CheckedInt.h"

namespace kestrov {

class IRandom;

// A meteorite: a dot that enters from an edge of the field with a random
// velocity into it and flies straight on.
class Point {
public:
    // Places the meteorite on an edge; reseeds the generator first.
    explicit Point(IRandom& random);

    Int16 PosX() const { return posX_; }
    Int16 PosY() const { return posY_; }
    Int32 Color() const { return color_; }
    Int16 SpeedX() const { return speedX_; }
    Int16 SpeedY() const { return speedY_; }

    void Move();

private:
    void Spawn(IRandom& random);

    Int16 posX_;
    Int16 posY_;
    Int32 color_;
    Int16 speedX_;
    Int16 speedY_;
};

} // namespace kestrov
