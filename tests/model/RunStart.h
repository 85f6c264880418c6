#pragma once

#include <cstdint>
#include <ostream>

namespace kestrov::testing {

// What a run starts from: the meteorites' seed and the tick counter's reading.
struct RunStart {
    std::uint64_t seed = 0;
    std::uint32_t clock = 0;
};

inline void showValue(const RunStart& start, std::ostream& out) {
    out << "seed " << start.seed << ", tick counter at " << start.clock;
}

} // namespace kestrov::testing
