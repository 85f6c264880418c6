/*
 * Keeps a 64-bit counter seeded from a mixed clock reading. Each draw advances the counter by a
 * fixed odd constant and mixes the result.
 */
#include "Random.h"

#include <chrono>

namespace kestrov {

namespace {

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t NanosecondsNow() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace

ClockSeededRandom::ClockSeededRandom() : ClockSeededRandom(NanosecondsNow) {}

ClockSeededRandom::ClockSeededRandom(Clock clock)
    : clock_(std::move(clock)), state_(Mix(clock_())) {}

std::uint64_t ClockSeededRandom::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    return Mix(state_);
}

double ClockSeededRandom::Rnd() {
    // The top 53 bits, scaled by 2^-53, fit a double exactly, giving values from 0 up to just
    // below 1.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

void ClockSeededRandom::Randomize() {
    state_ = Mix(state_ ^ Mix(clock_()));
}

} // namespace kestrov
