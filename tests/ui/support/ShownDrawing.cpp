/*
 * Reads committed drawings from the directory named by KESTROV_PICTURES_DIR and grabs a window as
 * the screen shows it. It counts a drawing's fully opaque pixels, and how many of those the screen
 * does not show with exactly the same colour once the drawing's corner is placed at a given point.
 */
#include "ShownDrawing.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

namespace kestrov::testing {

QImage ShownDrawing::Drawing(const QString& file) {
    const QString drawings = qEnvironmentVariable("KESTROV_PICTURES_DIR");
    // Without the variable this returns a null image, so a test that asserts the drawing's size
    // fails instead of comparing against nothing.
    if (drawings.isEmpty()) {
        return {};
    }
    return QImage(drawings + QLatin1Char('/') + file).convertToFormat(QImage::Format_ARGB32);
}

QImage ShownDrawing::Screen(QWidget& window) {
    // Posted events are handled first, so waiting updates are painted before the grab.
    QCoreApplication::sendPostedEvents();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int ShownDrawing::OpaquePixels(const QImage& drawing) {
    int opaque = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            opaque += qAlpha(drawing.pixel(x, y)) == 255 ? 1 : 0;
        }
    }
    return opaque;
}

int ShownDrawing::OpaquePixelsNotShown(const QImage& screen, QPoint corner, const QImage& drawing) {
    int notShown = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb drawn = drawing.pixel(x, y);
            const QPoint at = corner + QPoint(x, y);
            const bool shown =
                screen.rect().contains(at) && (screen.pixel(at) & 0xFFFFFF) == (drawn & 0xFFFFFF);
            // Pixels that are not fully opaque are skipped, because blending changes the colour
            // they show.
            notShown += qAlpha(drawn) == 255 && !shown ? 1 : 0;
        }
    }
    return notShown;
}

} // namespace kestrov::testing
