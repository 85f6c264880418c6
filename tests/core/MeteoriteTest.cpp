/*
 * Tests of meteorite creation and motion. A new meteorite reseeds the random source once, then
 * takes five draws that pick its edge, a sign, its place along the edge and its two speeds.
 * Scripted draws pin exact results, while clock-seeded runs check the odds and bounds over many
 * creations. The field tests check the out-of-field margins and what a move does when a 16-bit
 * coordinate overflows.
 */
#include "core/Meteorite.h"

#include "GameFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FakeKeyboard.h"
#include "tests/support/ScriptedRandom.h"

namespace kestrov::testing {
namespace {

struct Spawn {
    const char* name;
    std::vector<double> draws;
    int posX;
    int posY;
    int speedX;
    int speedY;
};

class SpawnTable : public ::testing::TestWithParam<Spawn> {};

TEST_P(SpawnTable, PlacesTheMeteoriteOnItsEdgeWithItsSpeed) {
    ScriptedRandom random;
    // assign replaces the queue, so only this case's draws are scripted and anything further comes
    // from the fallback 0.0.
    random.draws.assign(GetParam().draws.begin(), GetParam().draws.end());
    const Meteorite point(random);
    EXPECT_EQ(point.X().Value(), GetParam().posX);
    EXPECT_EQ(point.Y().Value(), GetParam().posY);
    EXPECT_EQ(point.SpeedX().Value(), GetParam().speedX);
    EXPECT_EQ(point.SpeedY().Value(), GetParam().speedY);
    EXPECT_EQ(point.Color().Value(), 189687);
    // An empty queue shows that all five scripted draws were taken.
    EXPECT_TRUE(random.draws.empty()) << "five draws per meteorite";
    EXPECT_EQ(random.reseeds, 1);
}

// Sits near the top of the draw range, to reach the largest result each draw can give.
constexpr double JustBelowOne = 0.9999999;

// Draws: side, sign, along the edge, SpeedX, SpeedY.
INSTANTIATE_TEST_SUITE_P(
    Meteorite, SpawnTable,
    ::testing::Values(
        Spawn{"AllZeroFallsFromTheTop", {0, 0, 0, 0, 0}, 2, 250, 0, -2},
        Spawn{"AllJustBelowOneEntersBottomRight",
              {JustBelowOne, JustBelowOne, JustBelowOne, JustBelowOne, JustBelowOne},
              300,
              -250,
              -11,
              11},
        Spawn{"SideDrawOneSixthRoundsDownToTop", {1.0 / 6, 0, 0, 0, 0}, 2, 250, 0, -2},
        Spawn{"SideDrawHalfRoundsToLeft", {0.5, 0, 0, 0, 0}, -300, 1, 2, 0},
        Spawn{"SideDrawJustAboveOneSixthIsBottom", {0.17, 0, 0, 0, 0}, 0, -250, -2, 2},
        Spawn{"TopEdgeMayStartBeyondTheCorner", {0, 0.7, JustBelowOne, 0.5, 0.5}, -301, 250, 6, -7},
        Spawn{"BottomEdgeSpeedPointsTowardsTheCentre", {0.3, 0.2, 0.5, 0.5, 0.5}, 150, -250, -8, 7},
        Spawn{"LeftEdgeDriftsAwayFromTheCentreLine",
              {0.6, 0.9, 0.5, JustBelowOne, 0.95},
              -300,
              -126,
              13,
              -9},
        Spawn{"RightEdgeDriftsTowardsTheCentreLine", {0.9, 0.1, 0.2, 0.3, 0.5}, 300, 51, -5, -6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Meteorite, ReseedsBeforeItsFirstDraw) {
    class OrderCheck : public ScriptedRandom {
    public:
        double Rnd() override {
            // Every draw checks that the reseed has already happened, so a draw made before
            // Randomize fails the test.
            EXPECT_EQ(reseeds, 1);
            return ScriptedRandom::Rnd();
        }
    } random;
    const Meteorite point(random);
    EXPECT_EQ(random.reseeds, 1);
}

TEST(Meteorite, MovesByItsSpeedEachStep) {
    ScriptedRandom random;
    random.Queue({0.6, 0.9, 0.5, JustBelowOne, 0.95});
    Meteorite point(random);
    // From (-300, -126) with speed (13, -9), two moves give (-274, -144).
    point.Move();
    point.Move();
    EXPECT_EQ(point.X(), Int16(-274));
    EXPECT_EQ(point.Y(), Int16(-144));
}

TEST(Meteorite, EdgeSidesComeWithOddsOfOneSixthOneThirdOneThirdOneSixth) {
    ClockSeededRandom random([] { return std::uint64_t{42}; });
    int sides[4] = {};
    // With 60000 creations, the expected counts are 10000, 20000, 20000 and 10000, each allowed
    // 1000 either way.
    constexpr int Count = 60000;
    for (int i = 0; i < Count; ++i) {
        const Meteorite point(random);
        // Sides are told apart by the coordinate their edge fixes: y for top and bottom, x = -300
        // for left, and anything else counts as right.
        const int side = point.Y() == Int16(250)    ? 0
                         : point.Y() == Int16(-250) ? 1
                         : point.X() == Int16(-300) ? 2
                                                    : 3;
        ++sides[side];
    }
    EXPECT_NEAR(sides[0], Count / 6, Count / 60);
    EXPECT_NEAR(sides[1], Count / 3, Count / 60);
    EXPECT_NEAR(sides[2], Count / 3, Count / 60);
    EXPECT_NEAR(sides[3], Count / 6, Count / 60);
}

// True when the meteorite stands on one edge with its speed into the field.
bool EntersFromAnEdge(const Meteorite& p) {
    const int x = p.X().Value(), y = p.Y().Value();
    const int vx = p.SpeedX().Value(), vy = p.SpeedY().Value();
    // Top allows |x| up to 301 because a top start may lie one unit past the corner; bottom allows
    // only up to 299.
    const bool top = y == 250 && vy <= -2 && std::abs(x) >= 2 && std::abs(x) <= 301;
    const bool bottom = y == -250 && vy >= 2 && std::abs(x) <= 299;
    const bool left = x == -300 && vx >= 2 && std::abs(y) >= 1 && std::abs(y) <= 250;
    const bool right = x == 300 && vx <= -2 && std::abs(y) >= 1 && std::abs(y) <= 250;
    return top || bottom || left || right;
}

TEST(Meteorite, EveryCreationStartsOnOneEdgeHeadingIntoTheField) {
    ClockSeededRandom random([] { return std::uint64_t{7}; });
    for (int i = 0; i < 20000; ++i) {
        const Meteorite p(random);
        // 13 and 11 are the largest speeds the scripted table reaches with JustBelowOne draws.
        ASSERT_LE(std::abs(p.SpeedX().Value()), 13);
        ASSERT_LE(std::abs(p.SpeedY().Value()), 11);
        ASSERT_TRUE(EntersFromAnEdge(p)) << p.X().Value() << ", " << p.Y().Value();
    }
}

using Field = GameFixture;

struct Position {
    int x;
    int y;
    bool out;
};

// "At309And0IsOut": the position and the verdict.
std::string PositionName(const ::testing::TestParamInfo<Position>& info) {
    return "At" + SignedName(info.param.x) + "And" + SignedName(info.param.y) +
           (info.param.out ? "IsOut" : "IsIn");
}

class OutOfField : public GameFixture, public ::testing::WithParamInterface<Position> {};

TEST_P(OutOfField, MeansMoreThanEightUnitsBeyondAnEdge) {
    // Out means beyond x = ±308 or y = ±258, eight units past the 300 and 250 edges, so 308 and
    // 258 stay in while 309 and 259 are out.
    EXPECT_EQ(game.IsOutOfField(GetParam().x, GetParam().y), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Meteorite, OutOfField,
                         ::testing::Values(Position{308, 0, false}, Position{-308, 258, false},
                                           Position{309, 0, true}, Position{-309, 0, true},
                                           Position{0, 258, false}, Position{0, -258, false},
                                           Position{0, 259, true}, Position{0, -259, true},
                                           Position{321, 269, true}, Position{0, 0, false}),
                         PositionName);

TEST_F(Field, OutOfFieldRaisesOverflowOnlyForTheMostNegativeValue) {
    EXPECT_THROW(game.IsOutOfField(-32768, 0), RuntimeError);
    // With x = 400 already out, y = -32768 is never examined, so no error is raised.
    EXPECT_TRUE(game.IsOutOfField(400, -32768)) << "x decides before y is examined";
}

TEST(Meteorite, AMoveThatOverflowsRaisesErrorSixAndKeepsTheFinishedHalf) {
    ScriptedRandom random;
    // Side 0.6 and the zero draws give a start at (-300, 1) with speed (2, 9), as the numbers
    // below bear out.
    random.Queue({0.6, 0.0, 0.0, 0.0, 0.95});
    Meteorite point(random);
    for (int i = 0; i < 3640; ++i) {
        point.Move();
    }
    // -300 + 3640 × 2 = 6980 and 1 + 3640 × 9 = 32761.
    ASSERT_EQ(point.X(), Int16(6980));
    ASSERT_EQ(point.Y(), Int16(32761));
    try {
        point.Move();
        FAIL() << "no overflow";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), 6);
    }
    // x moves first, to 6982. For y, 32761 + 9 would pass 32767, so the move raises error 6 and y
    // keeps its old value.
    EXPECT_EQ(point.X(), Int16(6982));
    EXPECT_EQ(point.Y(), Int16(32761));
}

} // namespace
} // namespace kestrov::testing
