#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

class QWidget;

namespace kestrov::testing {

// The committed drawings behind the windows' pictures, read from the
// source tree, and what a window shows on the screen, to hold one against
// the other.
struct ShownDrawing {
    // A drawing of resources/pictures by file name; null when missing.
    static QImage Drawing(const QString& file);
    // The window as the screen shows it, once what is waiting is handled.
    static QImage Screen(QWidget& window);
    // Opaque pixels of the drawing, and those of them that the screen does
    // not show exactly, with the drawing's top-left corner at the given
    // point of the screen picture.
    static int OpaquePixels(const QImage& drawing);
    static int OpaquePixelsNotShown(const QImage& screen, QPoint corner, const QImage& drawing);
};

} // namespace kestrov::testing
