#pragma once

#include "results/ITickCounter.h"

#include <cstdint>

namespace kestrov::testing {

// A tick counter the test sets by hand; it counts how often it is read.
class FakeTickCounter : public ITickCounter {
public:
    explicit FakeTickCounter(std::uint32_t start = 1000) : now(start) {}

    std::uint32_t GetTickCount() override {
        ++reads;
        return now;
    }

    void Advance(std::uint32_t ms) { now += ms; }

    std::uint32_t now;
    int reads = 0;
};

} // namespace kestrov::testing
