/*
 * Adds up timed stretches from a tick counter. StartTiming records the tick. StopTiming adds the
 * unsigned tick difference, which stays right across the counter's wrap, to the total through
 * Int32::From. ResetTiming zeroes the total.
 */
#include "Ms_Time.h"

namespace kestrov {

Ms_Time::Ms_Time(ITickCounter& ticks) : ticks_(ticks) {}

void Ms_Time::StartTiming() {
    startTick_ = static_cast<std::int32_t>(ticks_.GetTickCount());
}

void Ms_Time::StopTiming() {
    const std::uint32_t now = ticks_.GetTickCount();
    const std::uint32_t elapsed = now - static_cast<std::uint32_t>(startTick_.Value());
    totalMs_ = Int32::From(std::int64_t{totalMs_.Value()} + elapsed);
}

void Ms_Time::ResetTiming() {
    totalMs_ = 0;
}

Int32 Ms_Time::ElapsedMs() const {
    return totalMs_;
}

} // namespace kestrov
