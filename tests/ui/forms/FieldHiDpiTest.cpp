/*
 * Checks that, at two device pixels per logical pixel, the field is drawn at full device
 * resolution rather than drawn at its logical size and doubled, and that the window shows exactly
 * the drawn image. The fixture's SetUp presses Return and runs six frame ticks before each test
 * looks at the field. HasEdgesOnOddDevicePixels tells a full-resolution picture from a doubled
 * one. The tests hide the ship sprite before grabbing, so that only the field's own pixels are
 * compared.
 */
#include "core/GameState.h"
#include "tests/ui/support/FieldPicture.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/UiTestMain.h"

namespace kestrov::testing {
namespace {

// Runs at two device pixels per logical pixel.
class FieldHiDpi : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Every expected size below is twice a logical size, so a different ratio stops the test
        // here rather than failing each size check.
        ASSERT_EQ(Window().devicePixelRatioF(), 2.0);
        PressKey(Qt::Key_Return);
        FrameTicks(6);
    }
};

// A picture drawn at full resolution has edges on odd device pixels too; one
// drawn at the logical size and doubled has them on even ones only.
bool HasEdgesOnOddDevicePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 1; x < image.width(); ++x) {
            // A doubled picture gives each logical column two device columns, 2k and 2k+1, so an
            // odd x never differs from x-1. For example, logical column 3 fills device columns 6
            // and 7.
            if (x % 2 == 1 && image.pixel(x, y) != image.pixel(x - 1, y)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(FieldHiDpi, TheFieldIsDrawnAtFullResolutionWithSharpDots) {
    const QImage field = Window().Field().Drawn();
    // The drawn image is 596 by 496 logical pixels, doubled.
    EXPECT_EQ(field.size(), QSize(2 * 596, 2 * 496));
    EXPECT_EQ(field.devicePixelRatio(), 2.0);
    EXPECT_FALSE(FieldPicture::YellowPixels(field).empty());
    EXPECT_TRUE(FieldPicture::OnlyBlackAndYellow(field));
    EXPECT_TRUE(HasEdgesOnOddDevicePixels(field));

    Window().ShipSprite().hide();
    const QImage screen = Window().Field().grab().toImage();
    // The widget is 600 by 500 logical pixels, 4 more than the image each way. The copy below
    // skips 4 device pixels, which is 2 logical pixels, at the top and left.
    EXPECT_EQ(screen.size(), QSize(2 * 600, 2 * 500));
    const QImage client = screen.copy(QRect(4, 4, 2 * 596, 2 * 496));
    EXPECT_TRUE(FieldPicture::OnlyBlackAndYellow(client.convertToFormat(QImage::Format_RGB32)));
}

TEST_F(FieldHiDpi, TheWindowShowsEveryDevicePixelOfTheFieldImageAfterEachFrame) {
    Window().ShipSprite().hide();
    // This runs up to six frames and stops early once the state leaves StatePlaying.
    for (int frame = 0; frame < 6 && State() == StatePlaying; ++frame) {
        FrameTicks(1);
        const QImage shown = FieldPicture::Shown(Window());
        // This keeps the comparison from passing on a nearly empty shown area.
        ASSERT_GE(shown.width(), 400);
        ASSERT_GE(shown.height(), 400);
        // The shown area is compared with the same-sized top-left part of the drawn image.
        EXPECT_EQ(shown, Window().Field().Drawn().copy(shown.rect())) << "frame " << frame;
    }
}

TEST_F(FieldHiDpi, TheSpriteIsTheDoubleSizeDrawing) {
    const QPixmap& sprite = Window().ShipSprite().Picture();
    EXPECT_EQ(sprite.devicePixelRatio(), 2.0);
    // The pixmap is 64 by 64 device pixels, while the widget is 32 by 32 logical pixels.
    EXPECT_EQ(sprite.size(), QSize(64, 64));
    EXPECT_EQ(Window().ShipSprite().size(), QSize(32, 32));
    const QImage shown = Window().ShipSprite().grab().toImage();
    EXPECT_EQ(shown.size(), QSize(64, 64));
    EXPECT_TRUE(HasEdgesOnOddDevicePixels(shown));
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
