#include "TrafficPilot.h"

#include "IKeyboard.h"
#include "PUblicModule1.h"

#include <limits>

namespace kestrov::testing {

namespace {

struct Offset {
    int dx;
    int dy;
};

// From the ship's hit centre to the nearest meteorite.
Offset NearestMeteorite(const PUblicModule1& module) {
    const int centreX = module.Ship().PosX().Value() + 12;
    const int centreY = module.Ship().PosY().Value() - 12;
    Offset nearest{0, 0};
    long best = std::numeric_limits<long>::max();
    for (std::int16_t i = 0; i < PointCount; ++i) {
        const Offset offset{module.Points(i).PosX().Value() - centreX,
                            module.Points(i).PosY().Value() - centreY};
        const long distance = long{offset.dx} * offset.dx + long{offset.dy} * offset.dy;
        if (distance < best) {
            best = distance;
            nearest = offset;
        }
    }
    return nearest;
}

} // namespace

std::set<int> ArrowsTowardsTraffic(const PUblicModule1& module) {
    const Offset towards = NearestMeteorite(module);
    std::set<int> arrows;
    if (towards.dx != 0) {
        arrows.insert(towards.dx < 0 ? VK_LEFT : VK_RIGHT);
    }
    if (towards.dy != 0) {
        arrows.insert(towards.dy > 0 ? VK_UP : VK_DOWN);
    }
    return arrows;
}

} // namespace kestrov::testing
