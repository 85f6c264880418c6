/*
 * Checks SystemGuidSource, which fills a GUID record from 16 bytes of a random device, or of a
 * file named in its constructor, and forces the version and variant bits. It fails with a non-zero
 * code when the file cannot be read or holds fewer than 16 bytes.
 */
#include "results/SystemGuidSource.h"

#include "IdentifierShape.h"
#include "results/ResultId.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace kestrov {
namespace {

// A file of the given bytes that stands in for the random device, one per
// test so that tests may run side by side.
class SystemGuidSourceReadingAFile : public ::testing::Test {
protected:
    // Naming the file after the test keeps parallel tests from sharing one file.
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        path = std::filesystem::path(::testing::TempDir()) / ("kestrov-random-" + test);
    }

    void TearDown() override { std::filesystem::remove(path); }

    std::string WithBytes(const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of this statement, before the
        // source reads the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path path;
};

TEST(SystemGuidSource, GivesADifferentRandomIdentifierEachTime) {
    SystemGuidSource source;
    std::set<std::string> seen;
    for (int game = 0; game < 200; ++game) {
        const std::string text = NewResultId(source);
        ASSERT_TRUE(HasIdentifierShape(text));
        // Index 14 is the first digit of the third group, the version 4; index 19 is the first
        // digit after the third hyphen, the variant 8 to B.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(SystemGuidSource, FailsWhenTheRandomSourceCannotBeRead) {
    SystemGuidSource source("/nonexistent/kestrov/random");
    GuidRecord record;
    EXPECT_NE(source.CoCreateGuid(record), 0);
    EXPECT_EQ(NewResultId(source), "");
}

TEST_F(SystemGuidSourceReadingAFile, FailsWhenTheFileEndsBeforeSixteenBytes) {
    SystemGuidSource source(WithBytes(std::string(15, '\x5A')));
    GuidRecord record;
    EXPECT_EQ(source.CoCreateGuid(record), SystemGuidSource::Failure);
    EXPECT_EQ(NewResultId(source), "");
}

TEST_F(SystemGuidSourceReadingAFile, KeepsEveryRandomBitExceptTheVersionAndVariant) {
    SystemGuidSource allZero(WithBytes(std::string(16, '\0')));
    EXPECT_EQ(NewResultId(allZero), "00000000-0000-4000-8000000000000000");

    SystemGuidSource allOne(WithBytes(std::string(16, '\xFF')));
    EXPECT_EQ(NewResultId(allOne), "FFFFFFFF-FFFF-4FFF-BFFFFFFFFFFFFFFF");
}

} // namespace
} // namespace kestrov
