/*
 * Steps the plane by Step along one axis, only while that coordinate is still short of its bound.
 * Up raises posY_ and down lowers it.
 */
#include "Plane.h"

namespace kestrov {

void Plane::MoveLeft() {
    if (posX_ > Int16(MinX)) {
        posX_ -= Step;
    }
}

void Plane::MoveRight() {
    if (posX_ < Int16(MaxX)) {
        posX_ += Step;
    }
}

void Plane::MoveUp() {
    if (posY_ < Int16(MaxY)) {
        posY_ += Step;
    }
}

void Plane::MoveDown() {
    if (posY_ > Int16(MinY)) {
        posY_ -= Step;
    }
}

} // namespace kestrov
