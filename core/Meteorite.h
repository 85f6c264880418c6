#pragma once

#include "core/runtime/CheckedInt.h"

namespace kestrov {

class IRandom;

// A meteorite: a dot that enters from an edge of the field with a random
// velocity into it and flies straight on.
class Meteorite {
public:
    // Places the meteorite on an edge; reseeds the generator first.
    explicit Meteorite(IRandom& random);

    Int16 X() const { return x_; }
    Int16 Y() const { return y_; }
    Int32 Color() const { return color_; }
    Int16 SpeedX() const { return speedX_; }
    Int16 SpeedY() const { return speedY_; }

    void Move();

private:
    void Spawn(IRandom& random);

    Int16 x_;
    Int16 y_;
    Int32 color_;
    Int16 speedX_;
    Int16 speedY_;
};

} // namespace kestrov
