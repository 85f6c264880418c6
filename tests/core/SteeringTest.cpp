/*
 * Tests of steering. Each steering tick reads the held keys, moves the ship 2 units per arrow
 * without passing the field bounds, then places the sprite at the new position. The fixture holds
 * a key set for a number of ticks. A separate walk checks Ship on its own over every step.
 */
#include "GameFixture.h"

#include <cstdlib>

namespace kestrov::testing {
namespace {

class Steering : public GameFixture {
protected:
    void SetUp() override { StartGame(); }

    void Hold(std::set<int> down, int ticks) {
        // The set stays held after the ticks, until the next Hold replaces it.
        keys.down = std::move(down);
        for (int i = 0; i < ticks; ++i) {
            events.OnSteeringTick();
        }
    }

    std::pair<int, int> Ship() const { return {game.Ship().X().Value(), game.Ship().Y().Value()}; }
};

TEST_F(Steering, ANewShipStandsAtItsStartAndTheSpriteIsPlacedThere) {
    // (-16, 16) is the ship's start, and the new game places the sprite there.
    EXPECT_EQ(Ship(), std::make_pair(-16, 16));
    EXPECT_EQ(window->shipSprite.left, -16);
    EXPECT_EQ(window->shipSprite.top, 16);
}

struct Hold {
    std::set<int> keys;
    std::pair<int, int> afterOneTick;
    std::pair<int, int> atRest;
};

// "LeftAndUp": the keys held.
std::string KeysName(const ::testing::TestParamInfo<Hold>& info) {
    std::string name;
    // A std::set yields keys in ascending code order, so the name follows that order, not the
    // order written. Any code other than left, right or up is named Down.
    for (int key : info.param.keys) {
        name += std::string(name.empty() ? "" : "And") + (key == VK_LEFT    ? "Left"
                                                          : key == VK_RIGHT ? "Right"
                                                          : key == VK_UP    ? "Up"
                                                                            : "Down");
    }
    return name;
}

class HeldKeys : public Steering, public ::testing::WithParamInterface<Hold> {};

TEST_P(HeldKeys, StepTwoUnitsPerTickAndStopAtTheBounds) {
    Hold(GetParam().keys, 1);
    EXPECT_EQ(Ship(), GetParam().afterOneTick);
    // 400 ticks reach any bound from the start; the longest run is 142 ticks, from -16 to -300 or
    // to 268.
    Hold(GetParam().keys, 400);
    EXPECT_EQ(Ship(), GetParam().atRest);
    EXPECT_EQ(window->shipSprite.left, GetParam().atRest.first);
    EXPECT_EQ(window->shipSprite.top, GetParam().atRest.second);
}

// Right stops at 268 and down at -218 because the position is the sprite's left and top and the
// sprite spans 32 units: 300 - 32 and -250 + 32. Opposite keys cancel each other.
INSTANTIATE_TEST_SUITE_P(Steering, HeldKeys,
                         ::testing::Values(Hold{{VK_LEFT}, {-18, 16}, {-300, 16}},
                                           Hold{{VK_RIGHT}, {-14, 16}, {268, 16}},
                                           Hold{{VK_UP}, {-16, 18}, {-16, 250}},
                                           Hold{{VK_DOWN}, {-16, 14}, {-16, -218}},
                                           Hold{{VK_LEFT, VK_UP}, {-18, 18}, {-300, 250}},
                                           Hold{{VK_RIGHT, VK_DOWN}, {-14, 14}, {268, -218}},
                                           Hold{{VK_LEFT, VK_RIGHT}, {-16, 16}, {-16, 16}},
                                           Hold{{VK_UP, VK_DOWN}, {-16, 16}, {-16, 16}}),
                         KeysName);

TEST_F(Steering, OppositeKeysAtTheLeftBoundTakeOnlyTheRightStep) {
    Hold({VK_LEFT}, 200);
    ASSERT_EQ(Ship().first, -300);
    Hold({VK_LEFT, VK_RIGHT}, 1);
    // At -300 the left step is blocked while the right step is taken, giving -298. After that,
    // both steps are taken and cancel.
    EXPECT_EQ(Ship().first, -298);
    Hold({VK_LEFT, VK_RIGHT}, 10);
    EXPECT_EQ(Ship().first, -298);
}

TEST_F(Steering, OppositeKeysAtTheTopBoundTakeOnlyTheDownStep) {
    Hold({VK_UP}, 200);
    ASSERT_EQ(Ship().second, 250);
    Hold({VK_UP, VK_DOWN}, 1);
    EXPECT_EQ(Ship().second, 248);
    Hold({VK_UP, VK_DOWN}, 10);
    EXPECT_EQ(Ship().second, 248);
}

TEST_F(Steering, WithoutAnArrowKeyTheSpriteIsNotTouched) {
    log.Clear();
    Hold({32, 65, 13, 36, 41}, 5);
    // The sprite is placed only on ticks with an arrow key down.
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(Ship(), std::make_pair(-16, 16));
}

TEST_F(Steering, AHeldKeyAgainstABoundStillPlacesTheSprite) {
    Hold({VK_LEFT}, 200);
    log.Clear();
    Hold({VK_LEFT}, 1);
    // The position did not change, yet both sprite steps are logged.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"ShipSprite.Left=-300", "ShipSprite.Top=16"}));
}

TEST_F(Steering, AFailedKeyboardSnapshotCountsAsNoKeyDown) {
    // A failed snapshot has every byte set, yet the ship does not move.
    keys.fails = true;
    Hold({VK_LEFT}, 3);
    EXPECT_EQ(Ship(), std::make_pair(-16, 16));
}

struct Walk {
    const char* direction;
    // The Ship method that takes one step in this walk.
    void (Ship::*move)();
    std::pair<int, int> stop;
};

// The field's edges and the sprite's size in field units.
constexpr int FieldLeft = -300;
constexpr int FieldRight = 300;
constexpr int FieldTop = 250;
constexpr int FieldBottom = -250;
constexpr int SpriteSize = 32;

bool Even(int value) {
    return value % 2 == 0;
}

// Walks a new ship in one direction until it stops, looking at every
// position on the way: each step is 2 units, every position is even, and
// the whole sprite stays on the field.
TEST(Ship, TakesOnlyEvenPositionsWithinItsSprite) {
    const Walk walks[] = {
        {"left", &Ship::MoveLeft, {-300, 16}},
        {"right", &Ship::MoveRight, {268, 16}},
        {"up", &Ship::MoveUp, {-16, 250}},
        {"down", &Ship::MoveDown, {-16, -218}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.direction);
        // A fresh ship starts at (-16, 16) for each walk.
        Ship ship;
        std::pair<int, int> before{ship.X().Value(), ship.Y().Value()};
        for (int step = 0; step < 400; ++step) {
            (ship.*walk.move)();
            const std::pair<int, int> at{ship.X().Value(), ship.Y().Value()};
            ASSERT_TRUE(Even(at.first) && Even(at.second)) << at.first << ", " << at.second;
            ASSERT_GE(at.first, FieldLeft);
            ASSERT_LE(at.first + SpriteSize, FieldRight);
            ASSERT_LE(at.second, FieldTop);
            ASSERT_GE(at.second - SpriteSize, FieldBottom);
            const int moved =
                std::abs(at.first - before.first) + std::abs(at.second - before.second);
            // A step of zero is allowed only once the walk sits at its stop.
            ASSERT_TRUE(moved == 2 || (moved == 0 && at == walk.stop)) << "step " << step;
            before = at;
        }
        EXPECT_EQ(before, walk.stop);
    }
}

} // namespace
} // namespace kestrov::testing
