#pragma once

#include "core/runtime/CheckedInt.h"

#include <array>
#include <string_view>

namespace kestrov {

// One row of the rank ladder: play times below upperBound (ms) that no lower
// row takes get this row's stars and title.
struct RankRow {
    std::int32_t upperBound;
    std::string_view stars;
    std::string_view title;
};

// Rows in ascending order; the last row has no upper bound.
extern const std::array<RankRow, 10> RankLadder;

const RankRow& RankFor(Int32 playMs);

} // namespace kestrov
