#include "FieldSnapshot.h"

#include <cstdlib>
#include <rapidcheck.h>

namespace kestrov::testing {

namespace {

constexpr std::int32_t Yellow = 247 + 256 * 228 + 65536 * 2;

bool BeyondMargin(const Meteorite& m) {
    return std::abs(m.x) > 308 || std::abs(m.y) > 258;
}

// On an edge, heading into the field at 2 units a tick or more.
bool FreshOnAnEdge(const Meteorite& m) {
    const bool entering = (m.y == 250 && m.speedY <= -2) || (m.y == -250 && m.speedY >= 2) ||
                          (m.x == -300 && m.speedX >= 2) || (m.x == 300 && m.speedX <= -2);
    return entering && std::abs(m.speedX) <= 13 && std::abs(m.speedY) <= 11;
}

void CheckOneAdvanced(const Meteorite& before, const Meteorite& after) {
    if (BeyondMargin(before)) {
        RC_ASSERT(FreshOnAnEdge(after));
        return;
    }
    const Meteorite moved{before.x + before.speedX, before.y + before.speedY, before.speedX,
                          before.speedY};
    RC_ASSERT(after == moved);
}

} // namespace

FieldSnapshot TakeSnapshot(const PUblicModule1& module) {
    FieldSnapshot field{module.Ship().PosX().Value(), module.Ship().PosY().Value(), {}};
    for (std::int16_t i = 0; i < PointCount; ++i) {
        const Point& point = module.Points(i);
        field.meteorites[i] = {point.PosX().Value(), point.PosY().Value(), point.SpeedX().Value(),
                               point.SpeedY().Value()};
    }
    return field;
}

std::optional<int> FirstHit(const FieldSnapshot& field) {
    for (int i = 0; i < PointCount; ++i) {
        const int dx = field.shipX + 12 - field.meteorites[i].x;
        const int dy = field.shipY - 12 - field.meteorites[i].y;
        if (dx * dx + dy * dy <= 272) {
            return i;
        }
    }
    return std::nullopt;
}

void CheckAdvanced(const FieldSnapshot& before, const FieldSnapshot& after, int visited) {
    for (int i = 0; i < PointCount; ++i) {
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
        RC_ASSERT(dots[i].x == static_cast<float>(before.meteorites[i].x));
        RC_ASSERT(dots[i].y == static_cast<float>(before.meteorites[i].y));
        RC_ASSERT(dots[i].color == Yellow);
    }
}

} // namespace kestrov::testing
