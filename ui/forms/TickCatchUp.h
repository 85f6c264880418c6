#pragma once

#include <cstdint>

namespace kestrov {

// How many ticks a timer owes when it fires, by the time it has run. Usually
// one; when the event loop was held up past the next tick, the ticks it
// missed as well, up to mostAtOnce, so a held arrow moves the ship at its
// speed on a busy machine too. A hold-up of more ticks than that (a window
// dragged, the machine suspended) is forgiven rather than paid back in one
// burst.
class TickCatchUp {
public:
    static constexpr std::int64_t MostAtOnce = 4;

    explicit TickCatchUp(std::int64_t intervalMs, std::int64_t mostAtOnce = MostAtOnce)
        : interval_(intervalMs), mostAtOnce_(mostAtOnce) {}

    // At a timeout, with the time since the start: the ticks to run now.
    int Due(std::int64_t elapsedMs);
    // The time since the start at which the next tick falls due.
    std::int64_t NextDueMs() const { return (delivered_ + 1) * interval_; }
    std::int64_t IntervalMs() const { return interval_; }
    // Lets the ticks due up to the time since the start lapse: the next one
    // falls due on the same grid after it.
    void SkipBefore(std::int64_t elapsedMs);
    // Back to the start: no tick delivered.
    void Restart() { delivered_ = 0; }

private:
    std::int64_t interval_;
    std::int64_t mostAtOnce_;
    std::int64_t delivered_ = 0;
};

} // namespace kestrov
