/*
 * Rnd raises an armed failure once, disarming it before the throw, and otherwise returns the draws
 * in turn, wrapping back to the first.
 */
#include "FakeRandom.h"

#include "core/runtime/RuntimeError.h"

namespace kestrov::testing {

double FakeRandom::Rnd() {
    if (failure_.text != nullptr) {
        const Failure failure = failure_;
        failure_ = {};
        throw RuntimeError(failure.number, failure.text);
    }
    const double draw = draws_[next_];
    next_ = (next_ + 1) % draws_.size();
    return draw;
}

} // namespace kestrov::testing
