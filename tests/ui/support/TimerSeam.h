#pragma once

#include "ui/forms/Timer.h"

namespace kestrov::testing {

// The toolkit's timer inside a forms timer, for the tests and benchmarks
// that hold its timeouts to drive the ticks by hand, watch them, or check
// whether the timer will wake the process.
class TimerSeam {
public:
    static QTimer& Toolkit(Timer& timer) { return timer.timer_; }
    static bool Armed(Timer& timer) { return timer.timer_.isActive(); }
};

} // namespace kestrov::testing
