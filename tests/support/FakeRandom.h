#pragma once

#include "core/runtime/Random.h"

#include <stdexcept>
#include <vector>

namespace kestrov::testing {

// Draws from a fixed list, round and round, so every meteorite is known in
// advance. Reseeding changes nothing. Armed with an error, the next draw
// raises it.
class FakeRandom : public IRandom {
public:
    explicit FakeRandom(std::vector<double> draws = {0.0}) : draws_(std::move(draws)) {}

    double Rnd() override;
    void Randomize() override {}

    void FailNextDraw(int number, const char* text) { failure_ = {number, text}; }

private:
    struct Failure {
        int number = 0;
        const char* text = nullptr;
    };

    std::vector<double> draws_;
    std::size_t next_ = 0;
    Failure failure_;
};

} // namespace kestrov::testing
