/*
 * Picks the arrows that steer the ship's hit centre, 12 right of and 12 below its corner, towards
 * the meteorite nearest by squared distance.
 */
#include "TrafficPilot.h"

#include "core/Game.h"
#include "core/IKeyboard.h"

#include <limits>

namespace kestrov::testing {

namespace {

struct Offset {
    int dx;
    int dy;
};

// From the ship's hit centre to the nearest meteorite.
Offset NearestMeteorite(const Game& game) {
    const int centreX = game.Ship().X().Value() + 12;
    const int centreY = game.Ship().Y().Value() - 12;
    Offset nearest{0, 0};
    // Squares are summed in long, and the strict < keeps the lowest slot among equally near
    // meteorites.
    long best = std::numeric_limits<long>::max();
    for (std::int16_t i = 0; i < MeteoriteCount; ++i) {
        const Offset offset{game.Meteorite(i).X().Value() - centreX,
                            game.Meteorite(i).Y().Value() - centreY};
        const long distance = long{offset.dx} * offset.dx + long{offset.dy} * offset.dy;
        if (distance < best) {
            best = distance;
            nearest = offset;
        }
    }
    return nearest;
}

} // namespace

std::set<int> ArrowsTowardsTraffic(const Game& game) {
    const Offset towards = NearestMeteorite(game);
    std::set<int> arrows;
    if (towards.dx != 0) {
        arrows.insert(towards.dx < 0 ? VK_LEFT : VK_RIGHT);
    }
    // y grows upwards, so a meteorite above gives VK_UP. An axis with zero offset presses no
    // arrow, and a meteorite at the centre presses none.
    if (towards.dy != 0) {
        arrows.insert(towards.dy > 0 ? VK_UP : VK_DOWN);
    }
    return arrows;
}

} // namespace kestrov::testing
