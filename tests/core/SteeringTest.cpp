#include "GameFixture.h"

namespace kestrov::testing {
namespace {

class Steering : public GameFixture {
protected:
    void SetUp() override { StartGame(); }

    void Hold(std::set<int> down, int ticks) {
        keys.down = std::move(down);
        for (int i = 0; i < ticks; ++i) {
            events.OnSteeringTick();
        }
    }

    std::pair<int, int> Ship() const { return {game.Ship().X().Value(), game.Ship().Y().Value()}; }
};

TEST_F(Steering, ANewShipStandsAtItsStartAndTheSpriteIsPlacedThere) {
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
    Hold(GetParam().keys, 400);
    EXPECT_EQ(Ship(), GetParam().atRest);
    EXPECT_EQ(window->shipSprite.left, GetParam().atRest.first);
    EXPECT_EQ(window->shipSprite.top, GetParam().atRest.second);
}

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
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(Ship(), std::make_pair(-16, 16));
}

TEST_F(Steering, AHeldKeyAgainstABoundStillPlacesTheSprite) {
    Hold({VK_LEFT}, 200);
    log.Clear();
    Hold({VK_LEFT}, 1);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"ShipSprite.Left=-300", "ShipSprite.Top=16"}));
}

TEST_F(Steering, AFailedKeyboardSnapshotCountsAsNoKeyDown) {
    keys.fails = true;
    Hold({VK_LEFT}, 3);
    EXPECT_EQ(Ship(), std::make_pair(-16, 16));
}

TEST(Ship, TakesOnlyEvenPositionsWithinItsSprite) {
    Ship ship;
    for (int i = 0; i < 300; ++i) {
        ship.MoveRight();
        ship.MoveDown();
    }
    EXPECT_EQ(ship.X(), Int16(268));
    EXPECT_EQ(ship.Y(), Int16(-218));
    EXPECT_EQ(ship.X().Value() + 32, 300);
    EXPECT_EQ(ship.Y().Value() - 32, -250);
}

} // namespace
} // namespace kestrov::testing
