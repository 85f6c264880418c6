/*
 * Tests of the frame tick, which clears the field, draws each meteorite where it stands, then
 * moves the meteorites in slot order and ends the game at the first hit. The fixture helpers read
 * the shared step log and drive the two timer handlers: Dots keeps only the draw steps, Steer
 * holds one key for a number of steering ticks, and Frames fires frame ticks.
 */
#include "GameFixture.h"

#include <algorithm>

namespace kestrov::testing {
namespace {

class FrameTick : public GameFixture {
protected:
    std::vector<std::string> Dots() const {
        std::vector<std::string> dots;
        // rfind with position 0 is a starts-with test, so only steps beginning with Field.DrawDot
        // are kept, in log order.
        std::copy_if(Steps().begin(), Steps().end(), std::back_inserter(dots),
                     [](const std::string& step) { return step.rfind("Field.DrawDot", 0) == 0; });
        return dots;
    }

    void Steer(int key, int ticks) {
        keys.down = {key};
        for (int i = 0; i < ticks; ++i) {
            events.OnSteeringTick();
        }
        // Releasing the key afterwards stops later ticks from steering further.
        keys.down.clear();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            events.OnFrameTick();
        }
    }
};

TEST_F(FrameTick, ClearsThenDrawsAllMeteoritesWhereTheyStoodThenMovesThem) {
    // With nothing queued, every draw is the fallback 0.0, so each meteorite starts at (2, 250)
    // with speed (0, -2), and one move takes it to y = 248.
    StartGame();
    events.OnFrameTick();
    ASSERT_EQ(Steps().size(), 1u + MeteoriteCount);
    EXPECT_EQ(Steps().front(), "Field.Clear");
    for (const auto& dot : Dots()) {
        EXPECT_EQ(dot, "Field.DrawDot (2, 250), 189687");
    }
    for (Int16 i = 0; i < Int16(MeteoriteCount); i += 1) {
        EXPECT_EQ(game.Meteorite(i).Y(), Int16(248));
    }
    log.Clear();
    events.OnFrameTick();
    EXPECT_EQ(Dots().front(), "Field.DrawDot (2, 248), 189687");
}

TEST_F(FrameTick, AHitEndsTheGameAndLeavesTheLaterSlotsUnmoved) {
    StartUp();
    // Slot 0 takes five zero draws and falls from (2, 250). Slot 1 takes the next five and enters
    // from the left edge at (-300, 4). Later slots fall on the fallback.
    random.Queue({0, 0, 0, 0, 0, 0.6, 0.0, 0.013, 0.0, 0.0});
    events.OnKeyPress(13);
    // 142 ticks of 2 units take the ship from x = -16 to the bound -300, so its centre (-288, 4)
    // is 12 from slot 1, within the hit distance.
    Steer(VK_LEFT, 142);
    // 2.5 s of play against the left edge, a steering tick every 100 ms.
    for (int i = 0; i < 25; ++i) {
        // Play began at tick 1000, so 25 steps of 100 ms make the 2500 ms that the time label
        // shows as 02.500.
        ticks.now += 100;
        events.OnSteeringTick();
    }
    log.Clear();
    events.OnFrameTick();
    EXPECT_EQ(game.State(), StateOver);
    EXPECT_EQ(game.Meteorite(0).Y(), Int16(248)) << "slot before the hit moved";
    EXPECT_EQ(game.Meteorite(1).X(), Int16(-300)) << "the hitting slot did not move";
    EXPECT_EQ(game.Meteorite(2).Y(), Int16(250)) << "slots after the hit did not move";
    // Every slot is drawn before any move, so the dot count is full even though moving stopped at
    // slot 1.
    EXPECT_EQ(Dots().size(), static_cast<std::size_t>(MeteoriteCount));
    EXPECT_EQ(window->timeLabel.text, "时间:02.500秒");
    EXPECT_FALSE(window->frameTimer.enabled);
    EXPECT_FALSE(window->steeringTimer.enabled);
}

TEST_F(FrameTick, AMeteoriteBeyondTheMarginIsDrawnOnceMoreThenRenewedUnmoved) {
    StartGame();
    // Parking the ship at the right bound x = 268 keeps it clear of meteorites falling at x = 2.
    Steer(VK_RIGHT, 150);
    Frames(254);
    // 254 moves of 2 from 250 give -258, which is still inside because out means beyond 258.
    ASSERT_EQ(game.Meteorite(0).Y(), Int16(-258)) << "still inside";
    Frames(1);
    ASSERT_EQ(game.Meteorite(0).Y(), Int16(-260));
    log.Clear();
    // This frame draws at -260 first, then finds the meteorite out and renews it from fallback
    // draws instead of moving it.
    Frames(1);
    EXPECT_EQ(Dots().front(), "Field.DrawDot (2, -260), 189687");
    EXPECT_EQ(game.Meteorite(0).Y(), Int16(250)) << "renewed, not moved";
    log.Clear();
    Frames(1);
    EXPECT_EQ(Dots().front(), "Field.DrawDot (2, 250), 189687");
    EXPECT_EQ(game.Meteorite(0).Y(), Int16(248));
}

TEST_F(FrameTick, AMeteoriteAtTheRightMarginMovesOnceMoreThenIsRenewedUnmoved) {
    StartUp();
    // Slot 0 from the bottom edge at x = -4 with SpeedX 13 and SpeedY 2: after
    // 24 moves it stands at x = 308; the other slots fall from (2, 250).
    random.Queue({0.3, 0.6, 0.015, 0.95, 0.0});
    events.OnKeyPress(13);
    ASSERT_EQ(game.Meteorite(0).X(), Int16(-4));
    ASSERT_EQ(game.Meteorite(0).SpeedX(), Int16(13));
    Frames(24);
    // -4 + 24 × 13 = 308 and -250 + 24 × 2 = -202.
    ASSERT_EQ(game.Meteorite(0).X(), Int16(308));
    log.Clear();
    Frames(1);
    // 308 is not beyond the 308 margin, so this frame still moves the meteorite to 321. Only the
    // next frame, drawing at 321, renews it.
    EXPECT_EQ(Dots().front(), "Field.DrawDot (308, -202), 189687");
    EXPECT_EQ(game.Meteorite(0).X(), Int16(321)) << "308 is inside and moves";
    log.Clear();
    Frames(1);
    EXPECT_EQ(Dots().front(), "Field.DrawDot (321, -200), 189687");
    EXPECT_EQ(game.Meteorite(0).X(), Int16(2)) << "renewed";
    EXPECT_EQ(game.Meteorite(0).Y(), Int16(250)) << "renewed, not moved";
    log.Clear();
    Frames(1);
    EXPECT_EQ(Dots().front(), "Field.DrawDot (2, 250), 189687");
    EXPECT_EQ(game.Meteorite(0).Y(), Int16(248));
    ASSERT_EQ(game.State(), StatePlaying);
}

TEST_F(FrameTick, TheFieldAlwaysHoldsFiftyFourMeteoritesWithinTheirBounds) {
    ClockSeededRandom chance([] { return std::uint64_t{99}; });
    // This local game, with a clock-seeded random source, shadows the fixture's game. Its window
    // factory still stores into the fixture's window.
    Game game(
        [this]() -> IMainWindow& {
            window = std::make_unique<RecordingWindow>(log);
            return *window;
        },
        ticks, chance, guids);
    GameCommands handlers(game, keys);
    game.Start();
    handlers.OnNewGame();
    for (int frame = 0; frame < 2000 && game.State() == StatePlaying; ++frame) {
        log.Clear();
        handlers.OnFrameTick();
        for (Int16 i = 0; i < Int16(MeteoriteCount); i += 1) {
            // The bounds are the out margins plus the largest speeds, 308 + 13 = 321 and 258 + 11
            // = 269: the furthest a meteorite gets in its last move before renewal.
            ASSERT_LE(std::abs(game.Meteorite(i).X().Value()), 321);
            ASSERT_LE(std::abs(game.Meteorite(i).Y().Value()), 269);
        }
        if (game.State() == StateOver) {
            // Starting again after a hit keeps the loop going for the remaining frames.
            handlers.OnNewGame();
        }
    }
}

} // namespace
} // namespace kestrov::testing
