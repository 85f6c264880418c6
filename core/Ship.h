#pragma once

#include "core/runtime/CheckedInt.h"

namespace kestrov {

// The player's warship: the top-left corner of its 32-unit sprite, in field
// units, stepped 2 units at a time without leaving the field.
class Ship {
public:
    Int16 X() const { return x_; }
    Int16 Y() const { return y_; }

    void Idle() {}
    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();

    static constexpr std::int16_t Step = 2;
    static constexpr std::int16_t MinX = -300;
    static constexpr std::int16_t MaxX = 268;
    static constexpr std::int16_t MinY = -218;
    static constexpr std::int16_t MaxY = 250;

private:
    Int16 x_{-16};
    Int16 y_{16};
};

} // namespace kestrov
