#pragma once

#include "ITickCounter.h"
#include "core/runtime/CheckedInt.h"

namespace kestrov {

// The play-time stopwatch: a running total of finished play stretches, in
// milliseconds, pauses left out. The game's ticks tell it that the game ran
// and how late each came: a tick later than a frame reveals a stall (the
// process stopped, the machine held up), and only one frame of it counts as
// play. A punctual tick reveals none however long the quiet before it, so a
// timer may sleep while it has nothing to do.
class Stopwatch {
public:
    // The longest lateness of a tick that counts in full: one frame.
    static constexpr std::uint32_t LongestLatenessMs = 100;

    explicit Stopwatch(ITickCounter& ticks);

    void Start();
    // Adds the stretch since Start to the total. The stretch is the
    // tick difference modulo 2^32, so it is right across the counter's wrap
    // and across its 2^31 mark alike; a total past 2^31 - 1 raises the
    // overflow error and keeps the previous total. overdueMs is how long
    // ago the game's next tick fell due: a stall that no tick revealed,
    // ended by a pause before the overdue tick came, counts as a tick that
    // late would count it.
    void Stop(std::uint32_t overdueMs = 0);
    void Reset();
    // A tick of the running game, lateMs after it fell due. When that is
    // more than LongestLatenessMs, all of the time since the stretch began or
    // the last tick beyond LongestLatenessMs is left out of the stretch.
    void NoteTick(std::uint32_t lateMs);
    Int32 ElapsedMs() const;

private:
    // Leaves out all but a frame of the time since the last tick when a tick
    // came, or is due, more than a frame late; returns the time now.
    std::uint32_t CountStall(std::uint32_t lateMs);

    ITickCounter& ticks_;
    Int32 startTick_;
    Int32 totalMs_;
    std::uint32_t lastTick_ = 0;
    std::uint32_t stalledMs_ = 0;
};

} // namespace kestrov
