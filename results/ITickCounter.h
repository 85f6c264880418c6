#pragma once

#include <cstdint>

namespace kestrov {

// Milliseconds since an arbitrary start, as an unsigned 32-bit count that
// wraps to 0 after 4,294,967,295.
class ITickCounter {
public:
    virtual ~ITickCounter() = default;
    virtual std::uint32_t GetTickCount() = 0;
};

} // namespace kestrov
