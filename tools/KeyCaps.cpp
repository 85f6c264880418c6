/*
 * Draws grey key caps from two pieces. DrawCap paints a rounded skirt with an inset face and
 * returns the face rectangle. The caller then centres a label on that face: text through
 * CentredText, or a rotated arrow. The function key uses one 30 x 30 cap, and the arrow block lays
 * four caps out as an inverted T.
 */
#include "KeyCaps.h"

#include "Fonts.h"
#include "Palette.h"
#include "TextPath.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kestrov::art {
namespace {

// Draws the cap's skirt and face and returns the face, where the label goes.
// The skirt shows more below the face than above, as on a key seen from the
// front.
QRectF DrawCap(QPainter& painter, const QRectF& outer) {
    // Inset by half a pixel so the 1-pixel pen stays inside outer. For the 30 x 30 key, the cap is
    // 29 wide and the face (inset 2.5, 1.5, 2.5, 4.5) is 24 x 23.
    const QRectF cap = outer.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient skirt(0, cap.top(), 0, cap.bottom());
    skirt.setColorAt(0, QColor(KeyShade));
    skirt.setColorAt(1, QColor(KeySkirt));
    painter.setPen(QPen(QColor(KeyEdge), 1));
    painter.setBrush(skirt);
    painter.drawRoundedRect(cap, 4, 4);

    const QRectF face = cap.adjusted(2.5, 1.5, -2.5, -4.5);
    QLinearGradient top(0, face.top(), 0, face.bottom());
    top.setColorAt(0, QColor(255, 255, 255));
    top.setColorAt(0.5, QColor(KeyFace));
    top.setColorAt(1, QColor(KeyShade));
    painter.setPen(QPen(QColor(KeySkirt).darker(110), 0.8));
    painter.setBrush(top);
    painter.drawRoundedRect(face, 3, 3);
    return face;
}

// The arrow polygon points up and is centred on the origin. With Qt's clockwise rotation and y
// pointing down, angle 0 is up, 90 right, 180 down and -90 left.
void DrawArrow(QPainter& painter, const QRectF& face, double angle) {
    painter.save();
    painter.translate(face.center());
    painter.rotate(angle);
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygonF({{0, -6}, {5.5, 0}, {2, 0}, {2, 5.5}, {-2, 5.5}, {-2, 0}, {-5.5, 0}}));
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(KeyLabel));
    painter.restore();
}

} // namespace

void KeyCaps::DrawFunctionKey(QPainter& painter, const QString& label) {
    const QRectF face = DrawCap(painter, QRectF(0, 0, FunctionKeySize, FunctionKeySize));
    const QFont font = ArtFont(LatinFamily, 13, QFont::Bold);
    painter.fillPath(CentredText(label, font, face.center()), QColor(KeyLabel));
}

void KeyCaps::DrawArrowBlock(QPainter& painter) {
    const double width = 25;
    const double height = 27;
    const double gap = 4;
    struct Key {
        double left;
        double top;
        double angle;
    };
    // Up sits above down in the middle column. The block spans 3 × 25 + 2 × 4 = 83 by 2 × 27 + 4 =
    // 58, which matches ArrowBlockWidth and ArrowBlockHeight.
    const Key keys[] = {{width + gap, 0, 0},
                        {0, height + gap, -90},
                        {width + gap, height + gap, 180},
                        {2 * (width + gap), height + gap, 90}};
    for (const Key& key : keys) {
        DrawArrow(painter, DrawCap(painter, QRectF(key.left, key.top, width, height)), key.angle);
    }
}

} // namespace kestrov::art
