/*
 * Tests of the hit test: a table of points against a ship corner at the origin, a slot check after
 * steering into a meteorite, and the errors for bad slots and for a ship that does not exist yet.
 */
#include "GameFixture.h"
#include "tests/support/CaseNames.h"

namespace kestrov::testing {
namespace {

struct Touch {
    int pointX;
    int pointY;
    bool hit;
};

// "At12AndMinus12Hits": the meteorite's corner and the verdict.
std::string CaseName(const ::testing::TestParamInfo<Touch>& info) {
    return "At" + SignedName(info.param.pointX) + "And" + SignedName(info.param.pointY) +
           (info.param.hit ? "Hits" : "Misses");
}

class HitTable : public GameFixture, public ::testing::WithParamInterface<Touch> {
protected:
    void SetUp() override { StartUp(); }
};

// The ship's corner stands at (0, 0), so its hit centre is at (12, -12).
TEST_P(HitTable, AHitIsADistanceBelowSixteenAndAHalfFromTheShipsCentre) {
    // For example, (28, -16) lies about 16.49 from the centre and hits, (28, -17) lies about 16.76
    // and misses, and (24, -24) lies about 16.97 and misses.
    EXPECT_EQ(game.IsHitAt(0, 0, GetParam().pointX, GetParam().pointY), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(
    HitTest, HitTable,
    ::testing::Values(Touch{12, -12, true}, Touch{28, -12, true}, Touch{29, -12, false},
                      Touch{28, -16, true}, Touch{28, -17, false}, Touch{0, 0, false},
                      Touch{23, -23, true}, Touch{24, -23, true}, Touch{24, -24, false},
                      Touch{-4, -12, true}, Touch{12, 4, true}, Touch{12, -28, true},
                      Touch{-5, -12, false}, Touch{12, 5, false}, Touch{1, -1, true},
                      Touch{0, -1, true}, Touch{-1, -1, false}),
    CaseName);

using HitTest = GameFixture;

TEST_F(HitTest, FindsTheMeteoriteInItsSlotTouchingTheShip) {
    StartUp();
    // Slot 0 enters from the left edge at y = 4, level with the ship's centre.
    random.Queue({0.6, 0.0, 0.013, 0.0, 0.0});
    // The other slots fall from (2, 250) on fallback draws, so only slot 0 comes near the ship.
    events.OnKeyPress(13);
    EXPECT_FALSE(game.IsHit(0));
    keys.down = {VK_LEFT};
    // 142 steps left put the ship at x = -300 with centre (-288, 4), which is 12 from slot 0 at
    // (-300, 4).
    for (int i = 0; i < 142; ++i) {
        events.OnSteeringTick();
    }
    EXPECT_TRUE(game.IsHit(0));
    EXPECT_FALSE(game.IsHit(1));
}

TEST_F(HitTest, ASlotOutsideTheArrayIsErrorNine) {
    StartGame();
    // Below zero, one past the last slot, and the 16-bit maximum all give error 9.
    for (int index : {-1, 54, 32767}) {
        try {
            game.IsHit(index);
            ADD_FAILURE() << index;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), 9) << index;
        }
    }
}

TEST_F(HitTest, BeforeTheFirstGameThereIsNoShipToTest) {
    StartUp();
    // Only StartUp ran, so no game and no ship exist yet.
    EXPECT_THROW(game.IsHit(0), RuntimeError);
}

} // namespace
} // namespace kestrov::testing
