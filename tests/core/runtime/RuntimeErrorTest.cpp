/*
 * Checks that each RuntimeError factory carries its number and text: 6 Overflow, 9 Subscript out
 * of range, 11 Division by zero.
 */
#include "core/runtime/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>

namespace kestrov {
namespace {

struct ErrorCase {
    RuntimeError error;
    int number;
    std::string text;
};

TEST(RuntimeError, CarriesTheNumberAndTheTextThePlayerIsShown) {
    const ErrorCase cases[] = {
        {RuntimeError::Overflow(), 6, "Overflow"},
        {RuntimeError::SubscriptOutOfRange(), 9, "Subscript out of range"},
        {RuntimeError::DivisionByZero(), 11, "Division by zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(c.error.Number(), c.number);
        // what() must return the very text shown to the player.
        EXPECT_EQ(std::string(c.error.what()), c.text);
    }
}

} // namespace
} // namespace kestrov
