/*
 * Checks what the field draws while a game runs. Yellow dots must sit at the meteorite positions,
 * mapped with y upwards, and the ship sprite must blend over the field through its transparent
 * pixels. Clears must wipe the image, and the screen must match the field image after every frame.
 * The fixture starts a game and runs six frames before each test, while FieldPicture and
 * ShownDrawing do the pixel analysis and report what the screen shows.
 */
#include "core/GameState.h"
#include "core/runtime/Conversions.h"
#include "tests/ui/support/FieldPicture.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/ShownDrawing.h"
#include "tests/ui/support/UiTestMain.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kestrov::testing {
namespace {

class FieldDrawing : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        PressKey(Qt::Key_Return);
        // Six frames, so meteorites are already on the field when a test starts.
        FrameTicks(6);
    }

    std::vector<QPoint> Meteorites() {
        std::vector<QPoint> positions;
        for (int slot = 0; slot < 54; ++slot) {
            const Meteorite& point = Game().Meteorite(Int16(static_cast<std::int16_t>(slot)));
            positions.emplace_back(point.X().Value(), point.Y().Value());
        }
        return positions;
    }
};

double Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST_F(FieldDrawing, EachTickDrawsAnEightPixelYellowDotCentredOnEveryMeteoriteWithYUp) {
    // The positions are read before the tick, so the dots that tick draws are expected at these
    // positions.
    const std::vector<QPoint> drawn = Meteorites();
    FrameTicks(1);
    ASSERT_EQ(State(), StatePlaying);
    const QImage field = Window().Field().Drawn();
    ASSERT_EQ(field.size(), QSize(596, 496));
    const std::vector<QPointF> yellow = FieldPicture::YellowPixels(field);

    std::vector<QPointF> centres;
    for (QPoint meteorite : drawn) {
        centres.push_back(FieldPicture::PixelOf(meteorite));
    }
    for (QPointF pixel : yellow) {
        const bool nearADot = std::any_of(centres.begin(), centres.end(), [&](QPointF centre) {
            // Every yellow pixel must lie within a dot's radius, plus 0.8 pixel, of some meteorite
            // centre.
            return Distance(pixel, centre) <= FieldPicture::DotRadius + 0.8;
        });
        EXPECT_TRUE(nearADot) << pixel.x() << "," << pixel.y();
    }
    EXPECT_TRUE(FieldPicture::OnlyBlackAndYellow(field));

    int checked = 0;
    const QRectF inside = QRectF(QPointF(0, 0), QSizeF(field.size())).adjusted(5, 5, -5, -5);
    for (QPointF centre : centres) {
        // Only dots with no other centre within 12 pixels, and at least 5 pixels from each edge,
        // are measured. This keeps overlapping or clipped dots from distorting the count or the
        // centroid.
        const bool alone = std::none_of(centres.begin(), centres.end(), [&](QPointF other) {
            return other != centre && Distance(other, centre) < 12;
        });
        if (!alone || !inside.contains(centre)) {
            continue;
        }
        QPointF sum;
        int count = 0;
        for (QPointF pixel : yellow) {
            if (Distance(pixel, centre) < 6) {
                sum += pixel;
                ++count;
            }
        }
        ++checked;
        // An 8-pixel dot covers about pi * 16, roughly 50 pixels, and the mean of its pixels must
        // sit within half a pixel of the mapped centre.
        EXPECT_NEAR(count, M_PI * 16, 10) << centre.x() << "," << centre.y();
        EXPECT_NEAR(sum.x() / count, centre.x(), 0.5);
        EXPECT_NEAR(sum.y() / count, centre.y(), 0.5);
    }
    // At least 10 isolated dots must be found, so the check cannot pass with nothing measured.
    EXPECT_GE(checked, 10);
}

TEST_F(FieldDrawing, TheSpriteShowsTheFieldThroughItsTransparentPixels) {
    const QImage sprite = Window().ShipSprite().Picture().toImage();
    ASSERT_FALSE(sprite.isNull());
    // The sprite's top-left pixel is fully transparent, so the screen shows the black field there,
    // while 16 pixels in it shows the sprite.
    ASSERT_EQ(sprite.pixelColor(0, 0).alpha(), 0);
    const QPoint corner = Window().ShipSprite().pos();
    const QImage screen = Window().Field().grab().toImage();
    EXPECT_EQ(screen.pixelColor(corner), QColor(Qt::black));
    EXPECT_NE(screen.pixelColor(corner + QPoint(16, 16)), QColor(Qt::black));
}

// One channel of a sprite pixel laid over what lies beneath it.
int Over(int sprite, int beneath, int alpha) {
    // Rounds to nearest by adding 127 before dividing: sprite 255 over 0 at alpha 128 gives (32640
    // + 127) / 255 = 128.
    return (sprite * alpha + beneath * (255 - alpha) + 127) / 255;
}

// A dot drawn just under the sprite's transparent top-left corner: on the
// screen, every pixel of the sprite is its picture laid over the field.
TEST_F(FieldDrawing, AMeteoriteBeneathTheSpriteShowsThroughItsTransparentPixels) {
    Window().Field().Clear();
    const ImageControl& sprite = Window().ShipSprite();
    // The sprite's corner in field-image pixels, taken relative to the client origin.
    const QPoint corner = sprite.pos() - Window().Field().ClientOrigin();
    const QPointF dot = corner + QPointF(3, 3);
    // Converts the pixel point back to field units by inverting the field mapping: x = px * 600 /
    // 596 - 300 and y = 250 - py * 500 / 496.
    Window().Field().DrawDot(static_cast<float>(dot.x() * 600 / 596 - 300),
                             static_cast<float>(250 - dot.y() * 500 / 496), RGB(247, 228, 2));

    const QImage picture = ShownDrawing::Drawing(QStringLiteral("plane.png"));
    ASSERT_EQ(picture.size(), sprite.size());
    const QImage beneath = Window().Field().Drawn();
    const QImage shown = FieldPicture::Shown(Window());
    int yellowThrough = 0;
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb top = picture.pixel(x, y);
            const QRgb under = beneath.pixel(corner + QPoint(x, y));
            const QRgb seen = shown.pixel(corner + QPoint(x, y));
            const int alpha = qAlpha(top);
            const int off =
                std::max({std::abs(qRed(seen) - Over(qRed(top), qRed(under), alpha)),
                          std::abs(qGreen(seen) - Over(qGreen(top), qGreen(under), alpha)),
                          std::abs(qBlue(seen) - Over(qBlue(top), qBlue(under), alpha))});
            // A channel more than 2 away from the expected blend marks the pixel as wrong.
            wrong += off > 2 ? 1 : 0;
            // Counts fully transparent sprite pixels that show the yellow dot, and at least 16 are
            // required.
            yellowThrough += alpha == 0 && QColor(seen) == FieldPicture::Yellow ? 1 : 0;
        }
    }
    EXPECT_GE(yellowThrough, 16) << "the dot does not show through";
    EXPECT_EQ(wrong, 0);
}

// A clear must also wipe what was drawn straight into the image, not just
// the dots, and what the screen shows must follow the image.
TEST_F(FieldDrawing, AClearWipesWhateverWasDrawnIntoTheImage) {
    // Painted straight into the image, bypassing the dot drawing.
    QPainter(&Window().Field().Image()).fillRect(QRect(100, 100, 40, 30), Qt::red);
    Window().Field().Clear();
    FrameTicks(1);
    const QImage field = Window().Field().Drawn();
    EXPECT_EQ(field.pixelColor(120, 115), QColor(Qt::black));
    EXPECT_TRUE(FieldPicture::OnlyBlackAndYellow(field));
    const QRect square(100, 100, 40, 30);
    // The same square, grabbed from the screen after shifting by the client origin, must match the
    // image.
    const QImage shown =
        Window().Field().grab(square.translated(Window().Field().ClientOrigin())).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              field.copy(square).convertToFormat(QImage::Format_RGB32));
}

// A frame sends the screen only the dots it erased and drew; the window must
// still show exactly the field's image, frame after frame.
TEST_F(FieldDrawing, TheWindowShowsTheFieldImageAfterEveryFrame) {
    // Hidden so the screen shows the field alone and can be compared with the image as a whole.
    Window().ShipSprite().hide();
    for (int frame = 0; frame < 12 && State() == StatePlaying; ++frame) {
        FrameTicks(1);
        EXPECT_EQ(FieldPicture::Shown(Window()), Window().Field().Drawn()) << "frame " << frame;
    }
}

TEST_F(FieldDrawing, TheEndOfAGameClearsTheField) {
    // Called directly rather than through a hit, so the check of the clear does not depend on a
    // meteorite reaching the ship.
    Game().GameOver();
    const QImage field = Window().Field().Drawn();
    EXPECT_TRUE(FieldPicture::YellowPixels(field).empty());
    EXPECT_TRUE(FieldPicture::OnlyBlackAndYellow(field));
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
