/*
 * Draws the 32 x 32 pointing-hand cursor: one closed outline filled white with a black rim, then
 * short black strokes that part the fingers and mark the top of the cuff.
 */
#include "HandCursor.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrov::art {
namespace {

// The outline runs through pixel centres, so the finger's top edge covers
// the hot-spot pixel (6, 0).
QPainterPath Hand() {
    // Starts at the index finger's lower left, runs up and over its rounded tip, then down and
    // over three shorter fingers stepping right. It then runs down the right side, across the
    // cuff, and round the thumb back to the start.
    QPainterPath hand(QPointF(4.5, 13));
    hand.lineTo(4.5, 2.5);
    hand.cubicTo(4.5, -0.2, 8.5, -0.2, 8.5, 2.5);
    hand.lineTo(8.5, 9.5);
    hand.cubicTo(8.5, 7.6, 12.5, 7.6, 12.5, 9.5);
    hand.lineTo(12.5, 10.5);
    hand.cubicTo(12.5, 8.6, 16.5, 8.6, 16.5, 10.5);
    hand.lineTo(16.5, 11.5);
    hand.cubicTo(16.5, 9.9, 19.5, 9.9, 19.5, 11.5);
    hand.lineTo(19.5, 17.5);
    hand.cubicTo(19.5, 20, 18.5, 21.5, 17.5, 22.5);
    hand.lineTo(17.5, 25.5);
    hand.lineTo(7.5, 25.5);
    hand.lineTo(7.5, 23.5);
    hand.cubicTo(5.5, 21.5, 3, 18.5, 1.2, 15.2);
    hand.cubicTo(0.2, 13.4, 1.2, 11.2, 3, 12.2);
    hand.lineTo(4.5, 13.6);
    hand.closeSubpath();
    return hand;
}

} // namespace

// A 1-pixel pen on half-pixel coordinates covers single pixel rows and columns. Each finger line
// starts where that finger's tip curve ends and stops at y 14.
void HandCursor::Draw(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(Hand());
    painter.setPen(QPen(Qt::black, 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8.5, 9.5), QPointF(8.5, 14));
    painter.drawLine(QPointF(12.5, 10.5), QPointF(12.5, 14));
    painter.drawLine(QPointF(16.5, 11.5), QPointF(16.5, 14));
    painter.drawLine(QPointF(7.5, 23.5), QPointF(17.5, 23.5));
    painter.restore();
}

} // namespace kestrov::art
