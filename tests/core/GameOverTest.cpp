/*
 * Tests of the end of a game begun at tick 10: the result labels filled from the play time, a
 * distinct identifier for each result, an empty identifier line when the source fails, and a
 * failing caption that leaves the stopwatch unzeroed.
 */
#include "GameFixture.h"

namespace kestrov::testing {
namespace {

class GameOver : public GameFixture {
protected:
    void SetUp() override {
        StartUp();
        // Setting the tick before Enter makes the play time exactly what each test adds to now.
        ticks.now = 10;
        events.OnKeyPress(13);
    }
};

TEST_F(GameOver, FillsThePanelFromThePlayTimeAndZeroesTheStopwatch) {
    // 105000 ms is 1 minute 45 seconds.
    ticks.now += 105000;
    game.GameOver();
    EXPECT_EQ(window->timeLabel.text, "时间:01分45.000秒");
    EXPECT_EQ(window->starsLabel.text, "水平:★★★★★★★☆☆");
    EXPECT_EQ(window->rankLabel.text, "头衔:战舰上校");
    EXPECT_EQ(game.Timing().ElapsedMs(), Int32(0));
}

TEST_F(GameOver, EachResultCarriesItsOwnIdentifierOnTheSecondLine) {
    game.GameOver();
    const std::string first = window->resultIdLabel.text;
    events.OnNewGame();
    game.GameOver();
    EXPECT_NE(window->resultIdLabel.text, first);
    EXPECT_EQ(first.substr(0, 7), "GUID:\r\n");
    // 7 for the prefix with its line break, plus 35 for 8 + 4 + 4 + 16 hex digits and three
    // dashes.
    EXPECT_EQ(first.size(), 7u + 35u);
}

TEST_F(GameOver, WithoutAnIdentifierTheSecondLineIsEmpty) {
    guids.code = -1;
    game.GameOver();
    EXPECT_EQ(window->resultIdLabel.text, "GUID:\r\n");
}

TEST_F(GameOver, AFailingCaptionEndsItBeforeTheStopwatchIsZeroed) {
    ticks.now += 777;
    log.failAt = "RankLabel.Text=头衔:见习飞行员";
    EXPECT_THROW(game.GameOver(), RuntimeError);
    EXPECT_EQ(game.State(), StateOver);
    // The reset comes after the rank caption, so the failed step leaves the 777 ms in place.
    EXPECT_EQ(game.Timing().ElapsedMs(), Int32(777));
}

} // namespace
} // namespace kestrov::testing
