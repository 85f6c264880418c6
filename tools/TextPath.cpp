/*
 * Lays the text out at the origin, then moves the centre of its bounding box onto centre.
 */
#include "TextPath.h"

namespace kestrov::art {

QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path.translated(centre - path.boundingRect().center());
}

} // namespace kestrov::art
