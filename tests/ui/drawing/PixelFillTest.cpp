/*
 * Checks the pixel painters against exact references. Dots must fill just the pixels whose centres
 * fall inside the circle and report their bounding box, and rectangles must clip to the image.
 * Laying a picture over an image must give the same pixels as QPainter::drawImage. Each test
 * paints into a fresh image and compares every pixel.
 */
#include "ui/drawing/PixelFill.h"

#include "tests/ui/support/QtPrinters.h"
#include "tests/ui/support/UiTestMain.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace kestrov::testing {
namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb Yellow = 0xFFF7E402;

QImage BlackImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Black);
    return image;
}

// A pixel's centre is half a pixel in from its corner, and the pixel is inside when its squared
// distance is at most (d / 2)^2. For centre (20, 20) and d = 8, pixel (23, 20) gives 3.5^2 + 0.5^2
// = 12.5, which is at most 16, so it is inside. Pixel (24, 20) gives 20.25, so it is outside.
bool CentreWithin(int x, int y, QPointF centre, double diameter) {
    const double dx = x + 0.5 - centre.x();
    const double dy = y + 0.5 - centre.y();
    return dx * dx + dy * dy <= diameter * diameter / 4;
}

struct DotCase {
    QPointF centre;
    double diameter;
};

// Exactly the pixels whose centres lie in the circle, and the rectangle
// returned is exactly theirs: it is what gets erased and repainted.
TEST(PixelFill, ADotFillsThePixelsWhoseCentresLieInItsCircleAndReportsThem) {
    // Some centres lie off the image, and for those only the part inside is filled. (-10, -10)
    // lies wholly off the image, so nothing is filled and the reported rectangle must be empty.
    // The 1-pixel dot at (10.25, 30.75) takes only pixel (10, 30).
    const DotCase cases[] = {
        {{20, 20}, 8},   {{20.5, 20.5}, 8},   {{20.3, 19.7}, 8}, {{33.2, 17.9}, 16},
        {{1, 1}, 8},     {{39, 38.6}, 8},     {{-3, 20}, 8},     {{20, 41}, 8},
        {{-10, -10}, 8}, {{10.25, 30.75}, 1},
    };
    for (const DotCase& dot : cases) {
        QImage image = BlackImage(QSize(40, 40));
        const QRect touched = PixelFill::Dot(image, dot.centre, dot.diameter, Yellow);
        QRect filled;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = CentreWithin(x, y, dot.centre, dot.diameter);
                EXPECT_EQ(image.pixel(x, y), inside ? Yellow : Black)
                    << dot.centre << " d " << dot.diameter << " at " << x << "," << y;
                if (inside) {
                    // Joining single-pixel rectangles gives the bounding box of the filled pixels,
                    // or an empty rectangle if none were filled.
                    filled |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_EQ(touched, filled) << dot.centre << " d " << dot.diameter;
    }
}

TEST(PixelFill, AnEightPixelDotHasTheAreaOfItsCircle) {
    QImage image = BlackImage(QSize(40, 40));
    PixelFill::Dot(image, QPointF(20.3, 19.6), 8, Yellow);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == Yellow;
        }
    }
    // pi * 4^2 is about 50.3 pixels, with 6 allowed for the jagged edge.
    EXPECT_NEAR(count, M_PI * 16, 6);
}

TEST(PixelFill, ARectangleFillsOnlyItsPartInsideTheImage) {
    QImage image = BlackImage(QSize(20, 10));
    // x 15 to 24 and y -3 to 2 clip to x 15 to 19 and y 0 to 2 in the 20 by 10 image.
    PixelFill::Rect(image, QRect(15, -3, 10, 6), Yellow);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_EQ(image.pixel(x, y), (x >= 15 && y <= 2) ? Yellow : Black) << x << "," << y;
        }
    }
}

// Every alpha from clear to opaque in every colour channel, over a
// background of every shade.
QImage EveryAlpha() {
    QImage picture(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Alpha is x * 17, so the 16 columns run from 0 to 255 in steps of 17.
            picture.setPixel(x, y, qRgba(x * 17, 255 - y * 17, (x * 31 + y * 7) % 256, x * 17));
        }
    }
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Shades(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb((x * 13) % 256, (y * 11) % 256, (x * y) % 256));
        }
    }
    return image;
}

// Where the ship meets the dots, its soft edge must look as Qt draws it.
TEST(PixelFill, APictureLaidOverTheImageBlendsAsThePainterDoesAndStaysInside) {
    const QImage picture = EveryAlpha();
    // The offsets place the picture inside the image, past its top-left, and past its
    // bottom-right. At (30, 0) it lies wholly beyond the 24-pixel width, so nothing may change.
    for (QPoint at : {QPoint(3, 5), QPoint(-6, -2), QPoint(14, 10), QPoint(30, 0)}) {
        QImage painted = Shades(QSize(24, 20));
        QImage blended = painted;
        QPainter(&painted).drawImage(at, picture);
        PixelFill::Over(blended, at, picture);
        int apart = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                apart += painted.pixel(x, y) != blended.pixel(x, y) ? 1 : 0;
            }
        }
        // No tolerance: every pixel must match the painter's result exactly.
        EXPECT_EQ(apart, 0) << "at " << at.x() << "," << at.y();
    }
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
