/*
 * Checks the copy-result-picture command at two device pixels per logical pixel. At that density
 * the clipboard picture must hold the panel at full device resolution, not at its logical size.
 * Each test clicks the copy command, then sets how many message boxes its click should raise.
 */
#include "ResultPanelFixture.h"
#include "tests/ui/support/UiTestMain.h"

namespace kestrov::testing {
namespace {

// Run at two device pixels per logical pixel.
class CopyingTheResultPictureAtDoubleDensity : public ResultPanelFixture {};

TEST_F(CopyingTheResultPictureAtDoubleDensity, KeepsEveryDevicePixelOfThePanel) {
    ASSERT_EQ(Window().devicePixelRatio(), 2);
    ClickCopy();

    const QImage picture = ClipboardPicture();
    // The panel's 596 by 496 logical pixels, doubled: 1192 by 992 device pixels.
    EXPECT_EQ(picture.size(), QSize(2 * 596, 2 * 496));
    EXPECT_EQ(picture, PanelAsShown());
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    ExpectThePanelAsDesigned(picture);
    expectedMessageBoxes = 1;
    ASSERT_EQ(messageBoxes.Boxes().size(), 1);
    EXPECT_EQ(messageBoxes.Boxes()[0].title, QStringLiteral("完成"));
}

TEST_F(CopyingTheResultPictureAtDoubleDensity, SetsEachLabelsTypeInItsLinesAsTheLayoutDoes) {
    ASSERT_EQ(Window().devicePixelRatio(), 2);
    ClickCopy();
    expectedMessageBoxes = 1;
    ExpectTheInkInTheLabelsLines(ClipboardPicture());
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
