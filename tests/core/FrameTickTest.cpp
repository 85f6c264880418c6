#include "GameFixture.h"

#include <algorithm>

namespace kestrov::testing {
namespace {

class FrameTick : public GameFixture {
protected:
    std::vector<std::string> Dots() const {
        std::vector<std::string> dots;
        std::copy_if(Steps().begin(), Steps().end(), std::back_inserter(dots),
                     [](const std::string& step) { return step.rfind("GameBox.PSet", 0) == 0; });
        return dots;
    }

    void Steer(int key, int ticks) {
        keys.down = {key};
        for (int i = 0; i < ticks; ++i) {
            events.Timer_Plane_Timer();
        }
        keys.down.clear();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            events.Timer1_Timer();
        }
    }
};

TEST_F(FrameTick, ClearsThenDrawsAllMeteoritesWhereTheyStoodThenMovesThem) {
    StartGame();
    events.Timer1_Timer();
    ASSERT_EQ(Steps().size(), 1u + PointCount);
    EXPECT_EQ(Steps().front(), "GameBox.Cls");
    for (const auto& dot : Dots()) {
        EXPECT_EQ(dot, "GameBox.PSet (2, 250), 189687");
    }
    for (Int16 i = 0; i < Int16(PointCount); i += 1) {
        EXPECT_EQ(module.Points(i).PosY(), Int16(248));
    }
    log.Clear();
    events.Timer1_Timer();
    EXPECT_EQ(Dots().front(), "GameBox.PSet (2, 248), 189687");
}

TEST_F(FrameTick, AHitEndsTheGameAndLeavesTheLaterSlotsUnmoved) {
    StartUp();
    random.Queue({0, 0, 0, 0, 0, 0.6, 0.0, 0.013, 0.0, 0.0});
    events.Form_KeyPress(13);
    Steer(VK_LEFT, 142);
    ticks.now += 2500;
    log.Clear();
    events.Timer1_Timer();
    EXPECT_EQ(module.GameState(), StateOver);
    EXPECT_EQ(module.Points(0).PosY(), Int16(248)) << "slot before the hit moved";
    EXPECT_EQ(module.Points(1).PosX(), Int16(-300)) << "the hitting slot did not move";
    EXPECT_EQ(module.Points(2).PosY(), Int16(250)) << "slots after the hit did not move";
    EXPECT_EQ(Dots().size(), static_cast<std::size_t>(PointCount));
    EXPECT_EQ(window->resultTime.caption, "时间:02.500秒");
    EXPECT_FALSE(window->timer1.enabled);
    EXPECT_FALSE(window->timerPlane.enabled);
}

TEST_F(FrameTick, AMeteoriteBeyondTheMarginIsDrawnOnceMoreThenRenewedUnmoved) {
    StartGame();
    Steer(VK_RIGHT, 150);
    Frames(254);
    ASSERT_EQ(module.Points(0).PosY(), Int16(-258)) << "still inside";
    Frames(1);
    ASSERT_EQ(module.Points(0).PosY(), Int16(-260));
    log.Clear();
    Frames(1);
    EXPECT_EQ(Dots().front(), "GameBox.PSet (2, -260), 189687");
    EXPECT_EQ(module.Points(0).PosY(), Int16(250)) << "renewed, not moved";
    log.Clear();
    Frames(1);
    EXPECT_EQ(Dots().front(), "GameBox.PSet (2, 250), 189687");
    EXPECT_EQ(module.Points(0).PosY(), Int16(248));
}

TEST_F(FrameTick, TheFieldAlwaysHoldsFiftyFourMeteoritesWithinTheirBounds) {
    ClockSeededRandom chance([] { return std::uint64_t{99}; });
    PUblicModule1 game(
        [this]() -> IMainWindow& {
            window = std::make_unique<RecordingWindow>(log);
            return *window;
        },
        ticks, chance, guids);
    MainWindowEvents handlers(game, keys);
    game.Main();
    handlers.m_Control_startgame_Click();
    for (int frame = 0; frame < 2000 && game.GameState() == StatePlaying; ++frame) {
        log.Clear();
        handlers.Timer1_Timer();
        for (Int16 i = 0; i < Int16(PointCount); i += 1) {
            ASSERT_LE(std::abs(game.Points(i).PosX().Value()), 321);
            ASSERT_LE(std::abs(game.Points(i).PosY().Value()), 269);
        }
        if (game.GameState() == StateOver) {
            handlers.m_Control_startgame_Click();
        }
    }
}

} // namespace
} // namespace kestrov::testing
