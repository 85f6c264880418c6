#include "ResultPanelFixture.h"
#include "tests/ui/support/UiTestMain.h"

namespace kestrov::testing {
namespace {

// Run at two device pixels per logical pixel.
using ResultLabelLinesAtDoubleDensity = ResultPanelFixture;

TEST_F(ResultLabelLinesAtDoubleDensity, AreOneEmApartAndTheLabelsAsTallAsTheirLines) {
    ASSERT_EQ(Window().devicePixelRatio(), 2);
    ExpectTheLabelsOneEmALine();
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
