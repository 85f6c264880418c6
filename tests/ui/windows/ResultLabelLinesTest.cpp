/*
 * Runs the result panel's label check at the window's own density: line counts, heights and the
 * identifier's one-em line pitch.
 */
#include "ResultPanelFixture.h"
#include "tests/ui/support/UiTestMain.h"

namespace kestrov::testing {
namespace {

using ResultLabelLines = ResultPanelFixture;

TEST_F(ResultLabelLines, AreOneEmApartAndTheLabelsAsTallAsTheirLines) {
    ExpectTheLabelsOneEmALine();
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
