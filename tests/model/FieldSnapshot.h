#pragma once

#include "core/Game.h"
#include "tests/support/RecordingWindow.h"

#include <array>
#include <optional>
#include <ostream>
#include <vector>

namespace kestrov::testing {

struct MeteoriteState {
    int x;
    int y;
    int speedX;
    int speedY;
    bool operator==(const MeteoriteState&) const = default;
};

inline void showValue(const MeteoriteState& m, std::ostream& out) {
    out << "at (" << m.x << ", " << m.y << ") speed (" << m.speedX << ", " << m.speedY << ")";
}

// The ship and the meteorites as a frame tick finds them.
struct FieldSnapshot {
    int shipX;
    int shipY;
    std::array<MeteoriteState, MeteoriteCount> meteorites;
};

FieldSnapshot TakeSnapshot(const Game& game);

// The first slot whose meteorite lies within 16.5 units of the ship's hit
// centre, 12 right of and 12 below its corner.
std::optional<int> FirstHit(const FieldSnapshot& field);

// Slots before `visited` have moved by their speed, or were renewed on an edge
// when they stood beyond the field's 8-unit margin; the others are untouched.
void CheckAdvanced(const FieldSnapshot& before, const FieldSnapshot& after, int visited);

// One yellow dot per meteorite, where the tick found it, in slot order.
void CheckDots(const FieldSnapshot& before, const std::vector<RecordingPictureBox::Dot>& dots);

} // namespace kestrov::testing
