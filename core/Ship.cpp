/*
 * From the start corner (-16, 16), steps of 2 land exactly on every bound, so the ship stops right
 * on the edge.
 */
#include "Ship.h"

namespace kestrov {

void Ship::MoveLeft() {
    if (x_ > Int16(MinX)) {
        x_ -= Step;
    }
}

void Ship::MoveRight() {
    if (x_ < Int16(MaxX)) {
        x_ += Step;
    }
}

void Ship::MoveUp() {
    if (y_ < Int16(MaxY)) {
        y_ += Step;
    }
}

void Ship::MoveDown() {
    if (y_ > Int16(MinY)) {
        y_ -= Step;
    }
}

} // namespace kestrov
