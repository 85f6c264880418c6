#pragma once

#include "CheckedInt.h"
#include "ITickCounter.h"

namespace kestrov {

// The play-time stopwatch: a running total of finished play stretches, in
// milliseconds, pauses left out.
class Stopwatch {
public:
    explicit Stopwatch(ITickCounter& ticks);

    void Start();
    // Adds the stretch since Start to the total. The stretch is the
    // tick difference modulo 2^32, so it is right across the counter's wrap
    // and across its 2^31 mark alike; a total past 2^31 - 1 raises the
    // overflow error and keeps the previous total.
    void Stop();
    void Reset();
    Int32 ElapsedMs() const;

private:
    ITickCounter& ticks_;
    Int32 startTick_;
    Int32 totalMs_;
};

} // namespace kestrov
