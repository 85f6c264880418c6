/*
 * Spawns a meteorite on a random edge of the field, with its speed across that edge pointing into
 * the field, then moves it by that speed on each step. Positions and speeds are checked Int16
 * values.
 */
#include "Meteorite.h"

#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"

#include <cmath>

namespace kestrov {

namespace {

enum Side : std::int16_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

} // namespace

Meteorite::Meteorite(IRandom& random) : color_(RGB(247, 228, 2)) {
    Spawn(random);
}

// The odds of the sides are 1/6, 1/3, 1/3, 1/6, because rounding 3r half to
// even favours the middle values.
void Meteorite::Spawn(IRandom& random) {
    random.Randomize();
    // The side is 0 to 3, since CInt rounds 3r up to 3 when r is at least 5/6; 3 falls to the
    // default branch, the right edge.
    const Int16 side = CInt(3 * random.Rnd());
    // s is +1 or -1, because Int(2r) is 0 or 1. Example: s = -1 on the top edge gives x in
    // -301..-2 and speedX in 0..11, so the drift points back towards the centre.
    const double s = CInt(std::pow(-1.0, Int(2 * random.Rnd()))).Value();
    switch (side.Value()) {
    case Top:
        y_ = 250;
        x_ = CInt(s * Int(300 * random.Rnd() + 2));
        speedX_ = CInt(-s * Int(12 * random.Rnd()));
        speedY_ = CInt(-(Int(10 * random.Rnd()) + 2));
        break;
    case Bottom:
        y_ = -250;
        x_ = CInt(s * Int(300 * random.Rnd()));
        speedX_ = CInt(-s * (Int(12 * random.Rnd()) + 2));
        speedY_ = CInt(Int(10 * random.Rnd()) + 2);
        break;
    case Left:
        x_ = -300;
        y_ = CInt(s * Int(250 * random.Rnd() + 1));
        speedX_ = CInt(Int(12 * random.Rnd()) + 2);
        speedY_ = CInt(s * Int(10 * random.Rnd()));
        break;
    default:
        x_ = 300;
        y_ = CInt(s * Int(250 * random.Rnd() + 1));
        speedX_ = CInt(-(Int(10 * random.Rnd()) + 2));
        speedY_ = CInt(-s * Int(12 * random.Rnd()));
        break;
    }
}

void Meteorite::Move() {
    x_ = x_ + speedX_;
    y_ = y_ + speedY_;
}

} // namespace kestrov
