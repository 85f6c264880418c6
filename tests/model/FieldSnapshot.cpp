/*
 * Copies the ship and the meteorites out of the live game into plain ints, then holds a frame tick
 * to the rules. It finds the first slot the ship's hit centre touches, checks how each slot must
 * have moved, and checks which dots the field shows. Each rule fails the RapidCheck property
 * through RC_ASSERT.
 */
#include "FieldSnapshot.h"

#include <cstdlib>
#include <rapidcheck.h>

namespace kestrov::testing {

namespace {

constexpr std::int32_t Yellow = 247 + 256 * 228 + 65536 * 2;

bool BeyondMargin(const MeteoriteState& m) {
    // The field spans ±300 across and ±250 up and down, so x = 309 is past the 8-unit margin and
    // due for renewal, while x = 308 still just moves.
    return std::abs(m.x) > 308 || std::abs(m.y) > 258;
}

// On an edge, heading into the field at 2 units a tick or more.
bool FreshOnAnEdge(const MeteoriteState& m) {
    // Each edge pairs with the speed sign that points inward: on the top edge, y = 250, the
    // meteorite must fall with speedY ≤ -2.
    const bool entering = (m.y == 250 && m.speedY <= -2) || (m.y == -250 && m.speedY >= 2) ||
                          (m.x == -300 && m.speedX >= 2) || (m.x == 300 && m.speedX <= -2);
    return entering && std::abs(m.speedX) <= 13 && std::abs(m.speedY) <= 11;
}

void CheckOneAdvanced(const MeteoriteState& before, const MeteoriteState& after) {
    if (BeyondMargin(before)) {
        RC_ASSERT(FreshOnAnEdge(after));
        return;
    }
    const MeteoriteState moved{before.x + before.speedX, before.y + before.speedY, before.speedX,
                               before.speedY};
    RC_ASSERT(after == moved);
}

} // namespace

FieldSnapshot TakeSnapshot(const Game& game) {
    FieldSnapshot field{game.Ship().X().Value(), game.Ship().Y().Value(), {}};
    for (std::int16_t i = 0; i < MeteoriteCount; ++i) {
        const Meteorite& point = game.Meteorite(i);
        field.meteorites[i] = {point.X().Value(), point.Y().Value(), point.SpeedX().Value(),
                               point.SpeedY().Value()};
    }
    return field;
}

std::optional<int> FirstHit(const FieldSnapshot& field) {
    for (int i = 0; i < MeteoriteCount; ++i) {
        const int dx = field.shipX + 12 - field.meteorites[i].x;
        const int dy = field.shipY - 12 - field.meteorites[i].y;
        // 272 is the largest integer below 16.5 squared (272.25). So offsets dx = 16, dy = 4 (272)
        // hit, while dx = 16, dy = 5 (281) miss.
        if (dx * dx + dy * dy <= 272) {
            return i;
        }
    }
    return std::nullopt;
}

void CheckAdvanced(const FieldSnapshot& before, const FieldSnapshot& after, int visited) {
    for (int i = 0; i < MeteoriteCount; ++i) {
        // visited is the hit slot, or MeteoriteCount when nothing hit. The tick stops at the
        // meteorite that hit, so that slot and every later one keep their place.
        if (i < visited) {
            CheckOneAdvanced(before.meteorites[i], after.meteorites[i]);
        } else {
            RC_ASSERT(after.meteorites[i] == before.meteorites[i]);
        }
    }
}

void CheckDots(const FieldSnapshot& before, const std::vector<RecordingPictureBox::Dot>& dots) {
    RC_ASSERT(dots.size() == before.meteorites.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // Dots are compared with the snapshot taken before the tick, where the tick found the
        // meteorites.
        RC_ASSERT(dots[i].x == static_cast<float>(before.meteorites[i].x));
        RC_ASSERT(dots[i].y == static_cast<float>(before.meteorites[i].y));
        RC_ASSERT(dots[i].color == Yellow);
    }
}

} // namespace kestrov::testing
