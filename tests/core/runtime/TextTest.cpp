/*
 * Checks the text helpers. Hex writes upper-case digits with no leading zeros. Format pads a
 * number with leading zeros up to the count of 0 placeholders, never cuts a wider number, and
 * keeps the text after the placeholders.
 */
#include "core/runtime/Text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace kestrov {
namespace {

TEST(Hex, WritesUpperCaseDigitsWithoutLeadingZeros) {
    const struct {
        std::uint32_t value;
        std::string expected;
    } cases[] = {
        {0, "0"},
        {9, "9"},
        {10, "A"},
        {15, "F"},
        {16, "10"},
        {255, "FF"},
        {256, "100"},
        {0xABCDEF, "ABCDEF"},
        {0x80000000u, "80000000"},
        {0xFFFFFFFFu, "FFFFFFFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(c.value), c.expected) << c.value;
    }
}

TEST(Format, PadsToThePlaceholdersAndKeepsTheLiteralSuffix) {
    const struct {
        std::int32_t value;
        std::string pattern;
        std::string expected;
    } cases[] = {
        {0, "00分", "00分"},       {1, "00分", "01分"},        {59, "00分", "59分"},
        {100, "00分", "100分"},    {35791, "00分", "35791分"}, {0, "00.", "00."},
        {4, "00.", "04."},         {59, "00.", "59."},         {0, "000秒", "000秒"},
        {7, "000秒", "007秒"},     {42, "000秒", "042秒"},     {999, "000秒", "999秒"},
        {1234, "000秒", "1234秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
    }
}

} // namespace
} // namespace kestrov
