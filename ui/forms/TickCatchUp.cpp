#include "TickCatchUp.h"

#include <algorithm>

namespace kestrov {

int TickCatchUp::Due(std::int64_t elapsedMs) {
    const std::int64_t due = elapsedMs / interval_;
    const std::int64_t owed = due - delivered_;
    // A timeout a little early still ticks: never fewer ticks than timeouts.
    const std::int64_t now = std::clamp<std::int64_t>(owed, 1, mostAtOnce_);
    delivered_ = owed > mostAtOnce_ ? due : delivered_ + now;
    return static_cast<int>(now);
}

void TickCatchUp::SkipBefore(std::int64_t elapsedMs) {
    delivered_ = std::max(delivered_, elapsedMs / interval_);
}

} // namespace kestrov
