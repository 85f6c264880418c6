#pragma once

#include "core/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace kestrov {

// Succeeds when the action raises the run-time error with the given number.
template <typename Action>::testing::AssertionResult RaisesError(int number, const Action& action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        if (error.Number() == number) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "raised error " << error.Number() << " \""
                                             << error.what() << "\" instead of " << number;
    }
    return ::testing::AssertionFailure() << "raised no error; expected error " << number;
}

} // namespace kestrov
