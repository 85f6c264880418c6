/*
 * Draws the 32 x 32 help icon as a monitor on a stand above a keyboard, in the shared palette. The
 * monitor is painted first and the keyboard second. The stand's foot ends just above the
 * keyboard's top edge at 25.5, so the two never overlap. Painter state is saved and restored
 * around both.
 */
#include "HelpIcon.h"

#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>

namespace kestrov::art {
namespace {

const QColor Casing(226, 228, 232);
const QColor CasingShade(168, 172, 182);
const QColor Edge(64, 68, 80);

// Draws the casing, then a screen inset by 2 on each side with a diagonal glass gradient and a
// translucent glare triangle in its top-left corner. Two coloured bars stand for text, and the
// neck and foot of the stand hang below at y 20.5.
void DrawMonitor(QPainter& painter) {
    QLinearGradient casing(0, 1, 0, 22);
    casing.setColorAt(0, Casing);
    casing.setColorAt(1, CasingShade);
    painter.setPen(QPen(Edge, 1));
    painter.setBrush(casing);
    painter.drawRoundedRect(QRectF(3.5, 1.5, 25, 19), 2, 2);

    const QRectF screen(5.5, 3.5, 21, 14);
    QLinearGradient glass(0, screen.top(), screen.width() * 0.5, screen.bottom());
    glass.setColorAt(0, QColor(SpaceIndigo).lighter(160));
    glass.setColorAt(1, QColor(SpaceNavy));
    painter.setPen(QPen(Edge, 0.8));
    painter.setBrush(glass);
    painter.drawRect(screen);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawPolygon(QPolygonF({{6, 4}, {17, 4}, {6, 12}}));
    painter.setBrush(QColor(CockpitCyan));
    painter.drawRect(QRectF(8, 13.5, 7, 1.4));
    painter.setBrush(QColor(Gold));
    painter.drawRect(QRectF(8, 10.5, 11, 1.4));

    painter.setPen(QPen(Edge, 1));
    painter.setBrush(CasingShade);
    painter.drawRect(QRectF(13.5, 20.5, 5, 2));
    painter.drawRoundedRect(QRectF(9.5, 22.5, 13, 1.6), 0.8, 0.8);
}

// The body is a trapezoid wider at the bottom (3.5 to 28.5 at the top, 1.5 to 30.5 at the bottom).
// The lower row of nine keys is spaced wider, 2.75 against 2.5, to follow the slant: its last key
// ends at 4.5 + 8 × 2.75 + 1.7 = 28.2.
void DrawKeyboard(QPainter& painter) {
    QLinearGradient body(0, 25, 0, 31);
    body.setColorAt(0, Casing);
    body.setColorAt(1, CasingShade);
    painter.setPen(QPen(Edge, 1));
    painter.setBrush(body);
    painter.drawPolygon(QPolygonF({{3.5, 25.5}, {28.5, 25.5}, {30.5, 30.5}, {1.5, 30.5}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(96, 100, 112));
    for (int column = 0; column < 9; ++column) {
        painter.drawRect(QRectF(5.5 + column * 2.5, 26.6, 1.5, 1));
        painter.drawRect(QRectF(4.5 + column * 2.75, 28.4, 1.7, 1));
    }
}

} // namespace

void HelpIcon::Draw(QPainter& painter) {
    painter.save();
    DrawMonitor(painter);
    DrawKeyboard(painter);
    painter.restore();
}

} // namespace kestrov::art
