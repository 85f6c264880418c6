#include "RankLadder.h"

#include <limits>

namespace kestrov {

// Row 8 repeats row 6's title: the ladder has nine titles for ten rows.
const std::array<RankRow, 10> RankLadder = {{
    {5000, "☆☆☆☆☆☆☆☆☆", "见习飞行员"},
    {10000, "★☆☆☆☆☆☆☆☆", "正式飞行员"},
    {15000, "★★☆☆☆☆☆☆☆", "战舰少尉"},
    {25000, "★★★☆☆☆☆☆☆", "战舰上尉"},
    {40000, "★★★★☆☆☆☆☆", "战舰少校"},
    {65000, "★★★★★☆☆☆☆", "战舰上校"},
    {105000, "★★★★★★☆☆☆", "战舰少将"},
    {170000, "★★★★★★★☆☆", "战舰上校"},
    {275000, "★★★★★★★★☆", "王牌舰长"},
    {std::numeric_limits<std::int32_t>::max(), "★★★★★★★★★", "骨灰级舰长"},
}};

const RankRow& RankFor(Int32 playMs) {
    for (std::size_t row = 0; row + 1 < RankLadder.size(); ++row) {
        if (Int32(RankLadder[row].upperBound) > playMs) {
            return RankLadder[row];
        }
    }
    return RankLadder.back();
}

} // namespace kestrov
