/*
 * Checks that Decode turns Encode's bytes back into the same picture, always as RGB32. It refuses
 * any array that is not one whole encoded picture. For aligned rows, the image it returns points
 * into the data itself.
 */
#include "resources/RawPicture.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using kestrov::RawPicture::Decode;
using kestrov::RawPicture::Encode;

// The pixel at (1, 0) is off the diagonal, so a swapped row or column changes the picture; at 1×1
// it falls outside and only the line's single dot remains.
QImage Drawing(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    QPainter painter(&image);
    painter.setPen(QColor(200, 100, 50));
    painter.drawLine(0, 0, size.width() - 1, size.height() - 1);
    painter.fillRect(1, 0, 1, 1, QColor(1, 2, 3));
    return image;
}

TEST(RawPicture, GivesBackEveryPixelOfThePictureItWasMadeFrom) {
    for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(600, 500)}) {
        const QImage drawing = Drawing(size);
        const QByteArray data = Encode(drawing);
        const QImage decoded = Decode(data);
        EXPECT_EQ(decoded.size(), size);
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
        // Alpha is not kept, so the ARGB32 drawing is compared only after conversion to RGB32.
        EXPECT_EQ(decoded, drawing.convertToFormat(QImage::Format_RGB32)) << size.width();
    }
}

TEST(RawPicture, RefusesDataThatIsNotAWholePicture) {
    const QByteArray good = Encode(Drawing(QSize(4, 3)));
    QByteArray zeroWidth = good;
    zeroWidth[0] = 0;
    QByteArray huge = good;
    huge[3] = char(0x7F);
    for (const QByteArray& bad : {QByteArray(), good.left(7), good.left(good.size() - 1),
                                  good + QByteArray(1, '\0'), zeroWidth, huge}) {
        EXPECT_TRUE(Decode(bad).isNull()) << bad.size();
    }
}

// Read in place: the image is a view of the data, not a copy of it.
TEST(RawPicture, ReadsAlignedPixelsInPlace) {
    const QByteArray data = Encode(Drawing(QSize(5, 5)));
    const QImage decoded = Decode(data);
    // Pixels start 8 bytes into the data, so data must outlive decoded; it does, being declared
    // first.
    EXPECT_EQ(decoded.constBits(), reinterpret_cast<const uchar*>(data.constData()) + 8);
}

} // namespace
