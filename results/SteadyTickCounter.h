#pragma once

#include "ITickCounter.h"

namespace kestrov {

// Milliseconds of the monotonic clock; wall-clock changes do not move it.
class SteadyTickCounter : public ITickCounter {
public:
    std::uint32_t GetTickCount() override;
};

} // namespace kestrov
