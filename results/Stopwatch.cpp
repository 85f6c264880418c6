#include "Stopwatch.h"

namespace kestrov {

Stopwatch::Stopwatch(ITickCounter& ticks) : ticks_(ticks) {}

void Stopwatch::Start() {
    startTick_ = static_cast<std::int32_t>(ticks_.GetTickCount());
}

void Stopwatch::Stop() {
    const std::uint32_t now = ticks_.GetTickCount();
    const std::uint32_t elapsed = now - static_cast<std::uint32_t>(startTick_.Value());
    totalMs_ = Int32::From(std::int64_t{totalMs_.Value()} + elapsed);
}

void Stopwatch::Reset() {
    totalMs_ = 0;
}

Int32 Stopwatch::ElapsedMs() const {
    return totalMs_;
}

} // namespace kestrov
