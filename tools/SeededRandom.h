#pragma once

#include <cstdint>
#include <random>

namespace kestrov::art {

// Fixed-seed numbers, so every run draws the same stars and confetti. The
// engine's output sequence is fixed by the standard; the distributions of the
// standard library are not, hence the plain division.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    // Uniform in [0, 1).
    double Next() { return static_cast<double>(engine_()) / 4294967296.0; }

    double Range(double low, double high) { return low + (high - low) * Next(); }

private:
    std::mt19937 engine_;
};

} // namespace kestrov::art
