#include "GameFixture.h"

namespace kestrov::testing {
namespace {

class GameOver : public GameFixture {
protected:
    void SetUp() override {
        StartUp();
        ticks.now = 10;
        events.Form_KeyPress(13);
    }
};

TEST_F(GameOver, FillsThePanelFromThePlayTimeAndZeroesTheStopwatch) {
    ticks.now += 105000;
    module.GameOver();
    EXPECT_EQ(window->resultTime.caption, "时间:01分45.000秒");
    EXPECT_EQ(window->resultLevel.caption, "水平:★★★★★★★☆☆");
    EXPECT_EQ(window->resultTitle.caption, "头衔:战舰上校");
    EXPECT_EQ(module.Timing().ElapsedMs(), Int32(0));
}

TEST_F(GameOver, EachResultCarriesItsOwnIdentifierOnTheSecondLine) {
    module.GameOver();
    const std::string first = window->resultGuid.caption;
    events.m_Control_startgame_Click();
    module.GameOver();
    EXPECT_NE(window->resultGuid.caption, first);
    EXPECT_EQ(first.substr(0, 7), "GUID:\r\n");
    EXPECT_EQ(first.size(), 7u + 35u);
}

TEST_F(GameOver, WithoutAnIdentifierTheSecondLineIsEmpty) {
    guids.code = -1;
    module.GameOver();
    EXPECT_EQ(window->resultGuid.caption, "GUID:\r\n");
}

TEST_F(GameOver, AFailingCaptionEndsItBeforeTheStopwatchIsZeroed) {
    ticks.now += 777;
    log.failAt = "Game_result_Title.Caption=头衔:见习飞行员";
    EXPECT_THROW(module.GameOver(), RuntimeError);
    EXPECT_EQ(module.GameState(), StateOver);
    EXPECT_EQ(module.Timing().ElapsedMs(), Int32(777));
}

} // namespace
} // namespace kestrov::testing
