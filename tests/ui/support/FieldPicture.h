#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <vector>

namespace kestrov {
class MainWindow;
}

namespace kestrov::testing {

// What the field shows, read back from its image, and where the field's
// units put things on it.
struct FieldPicture {
    static inline const QColor Yellow = QColor(247, 228, 2);
    static constexpr double DotRadius = 4.0;

    // The pixel position of a point in field units, in logical pixels of the
    // 596 x 496 client area.
    static QPointF PixelOf(QPoint field) {
        return {(field.x() + 300) * 596.0 / 600, (250 - field.y()) * 496.0 / 500};
    }

    // Logical pixel centres of the image (which may hold more device pixels
    // than logical ones) that are yellow, and whether any pixel is neither
    // black nor yellow.
    static std::vector<QPointF> YellowPixels(const QImage& image);
    static bool OnlyBlackAndYellow(const QImage& image);
    // The field's client area as the window on the screen shows it, in
    // device pixels, after the window has handled what is waiting; at a
    // device pixel ratio above 1, only its top-left part.
    static QImage Shown(MainWindow& window);
};

} // namespace kestrov::testing
