/*
 * Renders an artwork into an image ratio times its size, black or transparent behind it. The
 * painter is scaled so the drawing code works in logical pixels.
 */
#include "ArtRenderer.h"

#include <QPainter>

namespace kestrov::art {

QImage Render(const Artwork& artwork, int ratio) {
    QImage image(artwork.size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(artwork.opaque ? Qt::black : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.scale(ratio, ratio);
        artwork.draw(painter);
    }
    return artwork.opaque ? image.convertToFormat(QImage::Format_RGB888)
                          : image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace kestrov::art
