/*
 * Checks which row of the ten-row ladder RankFor gives for a play time in milliseconds. It also
 * checks that row k shows k − 1 black stars followed by white ones, nine in all.
 */
#include "results/RankLadder.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace kestrov {
namespace {

struct Rank {
    std::string stars;
    std::string title;
};

const Rank Row1{"☆☆☆☆☆☆☆☆☆", "见习飞行员"};
const Rank Row2{"★☆☆☆☆☆☆☆☆", "正式飞行员"};
const Rank Row3{"★★☆☆☆☆☆☆☆", "战舰少尉"};
const Rank Row4{"★★★☆☆☆☆☆☆", "战舰上尉"};
const Rank Row5{"★★★★☆☆☆☆☆", "战舰少校"};
const Rank Row6{"★★★★★☆☆☆☆", "战舰上校"};
const Rank Row7{"★★★★★★☆☆☆", "战舰少将"};
const Rank Row8{"★★★★★★★☆☆", "战舰上校"};
const Rank Row9{"★★★★★★★★☆", "王牌舰长"};
const Rank Row10{"★★★★★★★★★", "骨灰级舰长"};

// Each row's upper bound is one below the first millisecond of the next row. The gaps between
// bounds are 5000, 5000, 5000, 10000, 15000, 25000, 40000, 65000 and 105000, each from the fourth
// on the sum of the two before. The largest Int32 still lands on Row10.
TEST(RankLadder, GivesEachBoundToTheNextRow) {
    const struct {
        std::int32_t playMs;
        const Rank& rank;
    } cases[] = {
        {0, Row1},       {4999, Row1},     {5000, Row2},
        {9999, Row2},    {10000, Row3},    {14999, Row3},
        {15000, Row4},   {24999, Row4},    {25000, Row5},
        {39999, Row5},   {40000, Row6},    {64999, Row6},
        {65000, Row7},   {104999, Row7},   {105000, Row8},
        {169999, Row8},  {170000, Row9},   {274999, Row9},
        {275000, Row10}, {6000000, Row10}, {std::numeric_limits<std::int32_t>::max(), Row10},
    };
    for (const auto& c : cases) {
        const RankRow& row = RankFor(c.playMs);
        EXPECT_EQ(row.stars, c.rank.stars) << c.playMs << " ms";
        EXPECT_EQ(row.title, c.rank.title) << c.playMs << " ms";
    }
}

TEST(RankLadder, PutsBlackStarsBeforeWhiteStarsNineInAll) {
    ASSERT_EQ(RankLadder.size(), 10u);
    for (std::size_t k = 1; k <= RankLadder.size(); ++k) {
        std::string expected;
        for (std::size_t star = 1; star <= 9; ++star) {
            // star < k gives k − 1 black stars: for k = 3, stars 1 and 2 are black, matching Row3.
            expected += star < k ? "★" : "☆";
        }
        EXPECT_EQ(RankLadder[k - 1].stars, expected) << "row " << k;
    }
}

} // namespace
} // namespace kestrov
