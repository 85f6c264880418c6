/*
 * Measures play time with stalls left out. Start samples the tick. NoteTick and Stop both go
 * through CountStall, which grows stalledMs_ when both the lateness and the gap since lastTick_
 * exceed one frame. Stop then takes the stall sum off the stretch.
 */
#include "Stopwatch.h"

namespace kestrov {

Stopwatch::Stopwatch(ITickCounter& ticks) : ticks_(ticks) {}

void Stopwatch::Start() {
    lastTick_ = ticks_.GetTickCount();
    // Stalls from an earlier stretch must not reduce this one.
    stalledMs_ = 0;
    startTick_ = static_cast<std::int32_t>(lastTick_);
}

void Stopwatch::Stop(std::uint32_t overdueMs) {
    const std::uint32_t now = CountStall(overdueMs);
    const std::uint32_t elapsed = now - static_cast<std::uint32_t>(startTick_.Value()) - stalledMs_;
    totalMs_ = Int32::From(std::int64_t{totalMs_.Value()} + elapsed);
}

void Stopwatch::Reset() {
    totalMs_ = 0;
}

void Stopwatch::NoteTick(std::uint32_t lateMs) {
    lastTick_ = CountStall(lateMs);
}

std::uint32_t Stopwatch::CountStall(std::uint32_t lateMs) {
    const std::uint32_t now = ticks_.GetTickCount();
    const std::uint32_t gap = now - lastTick_;
    if (lateMs > LongestLatenessMs && gap > LongestLatenessMs) {
        // Example: a tick 3000 ms late after a 3100 ms gap adds 3000 to stalledMs_, while a
        // punctual tick after the same gap adds nothing.
        stalledMs_ += gap - LongestLatenessMs;
    }
    return now;
}

Int32 Stopwatch::ElapsedMs() const {
    return totalMs_;
}

} // namespace kestrov
