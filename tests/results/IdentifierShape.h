#pragma once

#include <gtest/gtest.h>
#include <string>

namespace kestrov {

// Succeeds when the text is 35 characters of upper-case hexadecimal digits
// with hyphens at positions 9, 14 and 19 (counted from 1) and nowhere else.
inline ::testing::AssertionResult HasIdentifierShape(const std::string& text) {
    if (text.size() != 35) {
        return ::testing::AssertionFailure()
               << '"' << text << "\" has " << text.size() << " characters instead of 35";
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t position = i + 1;
        const bool hyphenHere = position == 9 || position == 14 || position == 19;
        const char c = text[i];
        const bool digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (hyphenHere ? c != '-' : !digit) {
            return ::testing::AssertionFailure()
                   << '"' << text << "\" has '" << c << "' at position " << position;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace kestrov
