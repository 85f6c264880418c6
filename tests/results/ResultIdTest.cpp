/*
 * Checks how NewResultId writes a GUID record taken from a fake source as text. Data1 takes 8 hex
 * digits, Data2 and Data3 take 4 each, and the 8 Data4 bytes follow as 2 digits each with no
 * hyphen between them. The text is empty whenever the source reports a failure.
 */
#include "results/ResultId.h"

#include "IdentifierShape.h"
#include "tests/support/FakeGuidSource.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace kestrov {
namespace {

using testing::FakeGuidSource;

// Short values are padded with leading zeros, e.g. Data1 0xABCDEF gives 00ABCDEF and Data4 byte
// 0xA gives 0A.
TEST(NewResultId, WritesEachFieldAsFixedWidthUpperCaseHexadecimal) {
    const struct {
        GuidRecord record;
        std::string text;
    } cases[] = {
        {{1, 0xFFFF, 0x00AB, {0, 10, 255, 0x10, 0x0F, 0xAB, 0xCD, 1}},
         "00000001-FFFF-00AB-000AFF100FABCD01"},
        {{0xDEADBEEF, 0x0001, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
         "DEADBEEF-0001-FFFF-FFFFFFFFFFFFFFFF"},
        {{0x80000000, 0x8000, 0x0010, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}},
         "80000000-8000-0010-123456789ABCDEF0"},
        {{0xABCDEF, 0xABC, 0xF, {0xA, 0xB, 0xC, 0xD, 0xE, 0xF, 0x9, 0x0}},
         "00ABCDEF-0ABC-000F-0A0B0C0D0E0F0900"},
    };
    for (const auto& c : cases) {
        FakeGuidSource source;
        source.record = c.record;
        const std::string text = NewResultId(source);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(HasIdentifierShape(text));
    }
}

// With no record set, the fake leaves the caller's record untouched, so NewResultId must start
// from all zeros itself.
TEST(NewResultId, StartsFromAZeroRecord) {
    FakeGuidSource sourceThatFillsNothing;
    EXPECT_EQ(NewResultId(sourceThatFillsNothing), "00000000-0000-0000-0000000000000000");
}

TEST(NewResultId, GivesTheEmptyTextForAnyNonZeroResultCode) {
    const std::int32_t failures[] = {1, -1, static_cast<std::int32_t>(0x80004005u),
                                     static_cast<std::int32_t>(0x8007000Eu)};
    for (const auto code : failures) {
        FakeGuidSource source;
        source.record = GuidRecord{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
        source.code = code;
        EXPECT_EQ(NewResultId(source), "") << "result code " << code;
    }
}

} // namespace
} // namespace kestrov
