/*
 * Checks the numeric conversions. CInt and CLng round half to even into 16 and 32 bits, and they
 * raise error 6 outside the range or for infinity and NaN. Int rounds toward minus infinity and
 * returns a double. RGB packs its channels with red in the lowest byte.
 */
#include "core/runtime/Conversions.h"

#include "tests/support/RaisesError.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace kestrov {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct RoundingCase {
    double value;
    std::int32_t expected;
};

TEST(CInt, RoundsHalfToEven) {
    // 0.49999999999999994 is just below 0.5 and 0.5000000000000001 just above it, so they go to 0
    // and 1. Exact halves go to the even neighbour, as 32766.5 to 32766 and -32767.5 to -32768.
    const RoundingCase cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {0.49999999999999994, 0},
        {0.5000000000000001, 1},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {1.0, 1},
        {0.0, 0},
        {32767.4, 32767},
        {32766.5, 32766},
        {-32768.5, -32768},
        {-32767.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.value).Value(), c.expected) << c.value;
    }
}

TEST(CInt, RaisesOverflowForValuesOutsideSixteenBits) {
    // 32767.5 rounds to the even 32768, and -32768.51 rounds to -32769; both are outside the
    // range.
    const double cases[] = {32767.5, 32768.0, -32768.51, -32769.0, 1e300, Infinity, -Infinity, NaN};
    for (const auto value : cases) {
        EXPECT_TRUE(RaisesError(6, [=] { return CInt(value); })) << value;
    }
}

TEST(CLng, RoundsHalfToEvenUpToTheThirtyTwoBitEdges) {
    const RoundingCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {40000.5, 40000},
        {2147483646.5, 2147483646},
        {2147483647.0, 2147483647},
        {-2147483648.5, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CLng(c.value).Value(), c.expected) << c.value;
    }
}

TEST(CLng, RaisesOverflowForValuesOutsideThirtyTwoBits) {
    // 2147483647.5 rounds to 2147483648, one past the edge.
    const double cases[] = {2147483647.5, 2147483648.0, -2147483648.6, Infinity, -Infinity, NaN};
    for (const auto value : cases) {
        EXPECT_TRUE(RaisesError(6, [=] { return CLng(value); })) << value;
    }
}

TEST(Int, RoundsDownAlsoForNegativeValues) {
    const struct {
        double value;
        double expected;
    } cases[] = {{-0.5, -1.0}, {-2.7, -3.0}, {-1.0, -1.0},
                 {0.999, 0.0}, {2.7, 2.0},   {301.0, 301.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Int(c.value), c.expected) << c.value;
    }
}

TEST(RGB, PacksRedGreenAndBlueIntoOneNumber) {
    const struct {
        int red;
        int green;
        int blue;
        std::int32_t expected;
    } cases[] = {
        {247, 228, 2, 189687}, {38, 165, 213, 14001446}, {0, 0, 0, 0},
        {255, 0, 0, 255},      {0, 255, 0, 65280},       {255, 255, 255, 16777215},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RGB(c.red, c.green, c.blue).Value(), c.expected)
            << c.red << "," << c.green << "," << c.blue;
    }
}

} // namespace
} // namespace kestrov
