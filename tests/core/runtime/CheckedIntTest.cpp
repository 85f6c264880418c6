/*
 * Checks the 16-bit and 32-bit checked integers. Any arithmetic result, narrowing, or value from
 * another integer type that falls outside the range raises runtime error 6, and division by zero
 * raises 11. Results lying exactly on the edges come through unchanged. Each case is a lambda
 * returning its result widened to 64 bits. It is run through RaisesError with the expected error
 * number, or compared with an expected value, and its name is streamed into any failure.
 */
#include "core/runtime/CheckedInt.h"

#include "tests/support/RaisesError.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace kestrov {
namespace {

constexpr std::int16_t Max16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int16_t Min16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// Widening to 64 bits lets 16-bit and 32-bit operations share one table.
struct OperationCase {
    std::string name;
    std::function<std::int64_t()> operation;
};

struct ResultCase {
    std::string name;
    std::function<std::int64_t()> operation;
    std::int64_t expected;
};

TEST(CheckedInt, RaisesOverflowWhenAResultLeavesTheRange) {
    // Besides plain sums and differences, the list covers negation, Abs and division by -1 of the
    // minimum, whose true result (32768 or 2^31) has no form in the type.
    const OperationCase cases[] = {
        {"16-bit 32767 + 1", [] { return (Int16(Max16) + Int16(1)).Value(); }},
        {"16-bit -32768 + -1", [] { return (Int16(Min16) + Int16(-1)).Value(); }},
        {"16-bit -32768 - 1", [] { return (Int16(Min16) - Int16(1)).Value(); }},
        {"16-bit 0 - -32768", [] { return (Int16(0) - Int16(Min16)).Value(); }},
        {"16-bit -(-32768)", [] { return (-Int16(Min16)).Value(); }},
        {"16-bit Abs(-32768)", [] { return Abs(Int16(Min16)).Value(); }},
        {"16-bit -32768 / -1", [] { return (Int16(Min16) / Int16(-1)).Value(); }},
        {"32-bit max + 1", [] { return (Int32(Max32) + Int32(1)).Value(); }},
        {"32-bit min + -1", [] { return (Int32(Min32) + Int32(-1)).Value(); }},
        {"32-bit min - 1", [] { return (Int32(Min32) - Int32(1)).Value(); }},
        {"32-bit max - -1", [] { return (Int32(Max32) - Int32(-1)).Value(); }},
        {"32-bit -(min)", [] { return (-Int32(Min32)).Value(); }},
        {"32-bit Abs(min)", [] { return Abs(Int32(Min32)).Value(); }},
        {"32-bit min / -1", [] { return (Int32(Min32) / Int32(-1)).Value(); }},
    };
    for (const auto& c : cases) {
        // 6 is the Overflow number, as RuntimeErrorTest shows.
        EXPECT_TRUE(RaisesError(6, c.operation)) << c.name;
    }
}

TEST(CheckedInt, ComputesResultsRightAtTheEdgesOfTheRange) {
    // Each case lands right on an edge. 32766 + 1 is 32767 and -1 - 32767 is -32768. Abs(-32767)
    // fits, although Abs(-32768) does not.
    const ResultCase cases[] = {
        {"16-bit 32766 + 1", [] { return (Int16(32766) + Int16(1)).Value(); }, Max16},
        {"16-bit -32767 - 1", [] { return (Int16(-32767) - Int16(1)).Value(); }, Min16},
        {"16-bit 32767 + -32768", [] { return (Int16(Max16) + Int16(Min16)).Value(); }, -1},
        {"16-bit -1 - 32767", [] { return (Int16(-1) - Int16(Max16)).Value(); }, Min16},
        {"16-bit -(32767)", [] { return (-Int16(Max16)).Value(); }, -32767},
        {"16-bit Abs(-32767)", [] { return Abs(Int16(-32767)).Value(); }, Max16},
        {"16-bit Abs(5)", [] { return Abs(Int16(5)).Value(); }, 5},
        {"32-bit max - 1 + 1", [] { return (Int32(Max32 - 1) + Int32(1)).Value(); }, Max32},
        {"32-bit min + 1 - 1", [] { return (Int32(Min32 + 1) - Int32(1)).Value(); }, Min32},
        {"32-bit max + min", [] { return (Int32(Max32) + Int32(Min32)).Value(); }, -1},
        {"32-bit Abs(min + 1)", [] { return Abs(Int32(Min32 + 1)).Value(); }, Max32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.operation(), c.expected) << c.name;
    }
}

// Besides raising the error, a failed compound assignment must leave the operand at its old value.
TEST(CheckedInt, KeepsTheValueWhenACompoundAssignmentOverflows) {
    Int16 position = Max16;
    EXPECT_TRUE(RaisesError(6, [&] { position += Int16(1); }));
    EXPECT_EQ(position.Value(), Max16);

    position = Min16;
    EXPECT_TRUE(RaisesError(6, [&] { position -= Int16(1); }));
    EXPECT_EQ(position.Value(), Min16);

    // Max32 - 10 + 11 is Max32 + 1, one past the edge.
    Int32 total = Max32 - 10;
    EXPECT_TRUE(RaisesError(6, [&] { total += Int32(11); }));
    EXPECT_EQ(total.Value(), Max32 - 10);
}

TEST(CheckedInt, NarrowsAWideValueOnlyWhenItFits) {
    EXPECT_EQ(Int16::From(Max16).Value(), Max16);
    EXPECT_EQ(Int16::From(Min16).Value(), Min16);
    EXPECT_EQ(Int32::From(Max32).Value(), Max32);
    EXPECT_EQ(Int32::From(Min32).Value(), Min32);

    // 32768 and -32769 are one past each 16-bit edge, and 2^40 lies far outside.
    const std::int64_t tooWide16[] = {Max16 + 1, Min16 - 1, std::int64_t{1} << 40};
    for (const auto wide : tooWide16) {
        EXPECT_TRUE(RaisesError(6, [=] { return Int16::From(wide); })) << wide;
    }
    // The 64-bit minimum is included, so the narrowing check holds even at the widest negative
    // input.
    const std::int64_t tooWide32[] = {std::int64_t{Max32} + 1, std::int64_t{Min32} - 1,
                                      std::numeric_limits<std::int64_t>::min()};
    for (const auto wide : tooWide32) {
        EXPECT_TRUE(RaisesError(6, [=] { return Int32::From(wide); })) << wide;
    }
}

// Made from any other integer type, a value is checked as From checks it:
// an int of 70000 never becomes a 16-bit 4464.
TEST(CheckedInt, ChecksEveryValueOfAnotherIntegerTypeOnTheWayIn) {
    const int big = 70000;
    const long long wide = 1LL << 40;
    // 40000 fits in 16 unsigned bits but not in the signed range, and the signed range is what
    // counts.
    const unsigned int unsignedBig = 40000u;
    const OperationCase overflows[] = {
        {"int 70000 to 16-bit", [=] { return Int16(big).Value(); }},
        {"int -32769 to 16-bit", [=] { return Int16(Min16 - 1).Value(); }},
        {"unsigned 40000 to 16-bit", [=] { return Int16(unsignedBig).Value(); }},
        {"64-bit 2^40 to 32-bit", [=] { return Int32(wide).Value(); }},
        {"unsigned 2^31 to 32-bit", [] { return Int32(2147483648u).Value(); }},
        {"assigned int 70000 to 16-bit",
         [=] {
             Int16 value;
             // Assigning a plain int goes through the same check as construction.
             value = big;
             return value.Value();
         }},
    };
    for (const auto& c : overflows) {
        EXPECT_TRUE(RaisesError(6, c.operation)) << c.name;
    }
    const ResultCase fits[] = {
        {"int 32767 to 16-bit", [] { return Int16(int{Max16}).Value(); }, Max16},
        {"int -32768 to 16-bit", [] { return Int16(int{Min16}).Value(); }, Min16},
        {"unsigned char 255 to 16-bit",
         [] { return Int16(static_cast<unsigned char>(255)).Value(); }, 255},
        {"64-bit min to 32-bit", [] { return Int32(std::int64_t{Min32}).Value(); }, Min32},
    };
    for (const auto& c : fits) {
        EXPECT_EQ(c.operation(), c.expected) << c.name;
    }
}

// Division truncates toward zero, and the remainder takes the dividend's sign. For example, -7 / 2
// is -3 with remainder -1, and 7 / -2 is -3 with remainder 1.
TEST(CheckedInt, DividesTowardsZeroAndKeepsTheDividendsSignInTheRemainder) {
    struct DivisionCase {
        std::int32_t dividend;
        std::int32_t divisor;
        std::int32_t quotient;
        std::int32_t remainder;
    };
    const DivisionCase cases[] = {
        {65432, 1000, 65, 432}, {-7, 2, -3, -1}, {7, -2, -3, 1},
        {-7, -2, 3, -1},        {0, 5, 0, 0},    {Min32, 1, Min32, 0},
    };
    for (const auto& c : cases) {
        // Labels each failure with the division it came from.
        SCOPED_TRACE(std::to_string(c.dividend) + " / " + std::to_string(c.divisor));
        EXPECT_EQ((Int32(c.dividend) / Int32(c.divisor)).Value(), c.quotient);
        EXPECT_EQ((Int32(c.dividend) % Int32(c.divisor)).Value(), c.remainder);
    }
    // Min16 % -1 is 0 with no overflow, unlike Min16 / -1 above.
    EXPECT_EQ((Int16(Min16) % Int16(-1)).Value(), 0);
}

TEST(CheckedInt, RaisesDivisionByZero) {
    // 11 is the Division by zero number, for both / and %.
    EXPECT_TRUE(RaisesError(11, [] { return Int32(1) / Int32(0); }));
    EXPECT_TRUE(RaisesError(11, [] { return Int32(1) % Int32(0); }));
    // Even 0 / 0 is reported as division by zero.
    EXPECT_TRUE(RaisesError(11, [] { return Int16(0) / Int16(0); }));
}

TEST(CheckedInt, ComparesAsSignedNumbers) {
    // Min16 sorting below -1 shows the comparison is signed, not a comparison of raw bits.
    EXPECT_LT(Int16(Min16), Int16(-1));
    EXPECT_LT(Int16(-1), Int16(0));
    EXPECT_GT(Int32(Max32), Int32(Min32));
    EXPECT_EQ(Int32(-5), Int32(-5));
}

} // namespace
} // namespace kestrov
