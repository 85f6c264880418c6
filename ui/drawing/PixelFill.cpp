/*
 * Draws dots, rectangles and premultiplied pictures by writing pixels directly through scan lines,
 * clipping each shape to the image. The QRgb casts need images with 32 bits per pixel, and Over
 * also needs a premultiplied picture. Blending follows Qt's source-over rounding, so results match
 * its painter.
 */
#include "PixelFill.h"

#include <algorithm>
#include <cmath>

namespace kestrov {

namespace {

// Each of the four bytes times alpha / 255, rounded as Qt rounds it.
QRgb ByteMul(QRgb x, uint alpha) {
    // Red and blue share one word; each byte times alpha fits in its own 16 bits.
    uint low = (x & 0xFF00FF) * alpha;
    // Adding the product shifted by 8, plus 0x80, then shifting approximates x × a / 255. For x =
    // a = 255: 65025 + 254 + 128 = 65407, and 65407 >> 8 = 255.
    low = ((low + ((low >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
    uint high = ((x >> 8) & 0xFF00FF) * alpha;
    // Green and alpha go through the same steps but are masked in place in the upper bytes instead
    // of being shifted back.
    high = (high + ((high >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
    return high | low;
}

} // namespace

QRect PixelFill::Dot(QImage& image, QPointF centre, double diameter, QRgb color) {
    const double radius = diameter / 2;
    // The box is rounded outward and clipped to the image, so each row only needs clamping to it.
    const QRect box = QRect(QPoint(static_cast<int>(std::floor(centre.x() - radius)),
                                   static_cast<int>(std::floor(centre.y() - radius))),
                            QPoint(static_cast<int>(std::ceil(centre.x() + radius)),
                                   static_cast<int>(std::ceil(centre.y() + radius))))
                          .intersected(image.rect());
    QRect touched;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // Rows are tested at their centre, y + 0.5; a row whose centre lies outside the circle is
        // skipped.
        const double dy = y + 0.5 - centre.y();
        const double reach = radius * radius - dy * dy;
        if (reach < 0) {
            continue;
        }
        const double half = std::sqrt(reach);
        // Pixels whose centres x + 0.5 lie within [cx - half, cx + half].
        const int left = std::max(box.left(), static_cast<int>(std::ceil(centre.x() - half - 0.5)));
        const int right =
            std::min(box.right(), static_cast<int>(std::floor(centre.x() + half - 0.5)));
        if (left > right) {
            continue;
        }
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + left, line + right + 1, color);
        // Grows to the bounding box of the filled rows; it stays empty when no pixel centre fell
        // inside the circle.
        touched |= QRect(QPoint(left, y), QPoint(right, y));
    }
    return touched;
}

void PixelFill::Rect(QImage& image, const QRect& area, QRgb color) {
    // The part outside the image is skipped; an empty area writes nothing.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + inside.left(), line + inside.right() + 1, color);
    }
}

void PixelFill::Over(QImage& image, QPoint at, const QImage& picture) {
    // The clip skips picture rows and columns outside the image; subtracting at turns image
    // coordinates into picture ones.
    const QRect inside = QRect(at, picture.size()).intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* over = reinterpret_cast<const QRgb*>(picture.constScanLine(y - at.y()));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb top = over[x - at.x()];
            const uint alpha = qAlpha(top);
            // Opaque pixels are copied and transparent ones leave the image alone; the rest get
            // top + dest × (255 − alpha) / 255.
            if (alpha == 255) {
                line[x] = top;
            } else if (alpha != 0) {
                line[x] = top + ByteMul(line[x], 255 - alpha);
            }
        }
    }
}

} // namespace kestrov
