/*
 * Reads steady_clock as milliseconds and keeps only the low 32 bits, so the count wraps as
 * ITickCounter describes.
 */
#include "SteadyTickCounter.h"

#include <chrono>

namespace kestrov {

std::uint32_t SteadyTickCounter::GetTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace kestrov
