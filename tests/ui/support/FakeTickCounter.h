#pragma once

#include "ITickCounter.h"

namespace kestrov::testing {

// A clock that moves only when the test says so.
class FakeTickCounter : public ITickCounter {
public:
    std::uint32_t GetTickCount() override { return now_; }
    void Advance(std::uint32_t ms) { now_ += ms; }

private:
    std::uint32_t now_ = 1000;
};

} // namespace kestrov::testing
