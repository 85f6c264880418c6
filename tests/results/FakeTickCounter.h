#pragma once

#include "ITickCounter.h"

#include <cstdint>

namespace kestrov {

// A tick counter the test sets by hand; it counts how often it is read.
class FakeTickCounter : public ITickCounter {
public:
    std::uint32_t GetTickCount() override {
        ++reads;
        return now;
    }

    void Advance(std::uint32_t ms) { now += ms; }

    std::uint32_t now = 0;
    int reads = 0;
};

} // namespace kestrov
