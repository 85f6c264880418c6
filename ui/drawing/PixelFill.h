#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

namespace kestrov {

// Drawing straight into the pixels of a 32-bit image. A frame draws 54 dots
// and erases as many, and a painter's set-up and curve machinery would cost
// more than all the frame's other work together.
class PixelFill {
public:
    // A round dot: every pixel whose centre lies within the circle takes the
    // colour. Centre and diameter in the image's own pixels; returns the
    // pixels touched.
    static QRect Dot(QImage& image, QPointF centre, double diameter, QRgb color);
    static void Rect(QImage& image, const QRect& area, QRgb color);
    // A premultiplied picture laid over the image with its top-left corner
    // at the given pixel, blended as Qt's painter blends it.
    static void Over(QImage& image, QPoint at, const QImage& picture);
};

} // namespace kestrov
