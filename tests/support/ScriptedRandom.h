#pragma once

#include "core/runtime/Random.h"

#include <deque>
#include <initializer_list>

namespace kestrov::testing {

// Hands out the draws it is given, in order; once they run out it repeats
// the fallback draw.
class ScriptedRandom : public IRandom {
public:
    double Rnd() override {
        if (draws.empty()) {
            return fallback;
        }
        const double next = draws.front();
        draws.pop_front();
        return next;
    }
    void Randomize() override { ++reseeds; }

    void Queue(std::initializer_list<double> values) { draws.insert(draws.end(), values); }

    std::deque<double> draws;
    double fallback = 0.0;
    int reseeds = 0;
};

} // namespace kestrov::testing
