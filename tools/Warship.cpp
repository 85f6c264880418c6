/*
 * Draws the warship in a 64 x 64 box, nose up, from a few outline paths. The hull runs down the
 * middle, and the wings, guns, fins and nozzles are built as left halves mirrored about x 32. Draw
 * paints the flames first, then one dark stroke round the union of all parts, then each part's
 * fill, so the fills hide the inner half of the rim. The cockpit, panel lines and lights go on
 * last, on top of the hull. Callers place and scale the box through the painter's transform.
 */
#include "Warship.h"

#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

namespace kestrov::art {
namespace {

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The right half's parts are the mirror images of the left half's.
QPainterPath Mirrored(const QPainterPath& left) {
    // The transform maps x to 64 − x, mirroring about x 32; for example, the wing point (7, 41)
    // becomes (57, 41). + returns the union of the two halves.
    return left + QTransform(-1, 0, 0, 1, 64, 0).map(left);
}

// Symmetric about x 32: a curved nose from y 3 to 22, widest (25.5 to 38.5) at y 40, and a flat
// stern at y 50.
QPainterPath Hull() {
    QPainterPath path(QPointF(32, 3));
    path.cubicTo(35, 7, 37, 14, 37.5, 22);
    path.lineTo(38.5, 40);
    path.lineTo(37, 50);
    path.lineTo(27, 50);
    path.lineTo(25.5, 40);
    path.lineTo(26.5, 22);
    path.cubicTo(27, 14, 29, 7, 32, 3);
    return path;
}

QPainterPath Wings() {
    return Mirrored(Polygon({{27, 22}, {7, 41}, {6, 47}, {26, 44}}));
}

QPainterPath Guns() {
    return Mirrored(Polygon({{6, 30}, {9, 30}, {9.5, 47}, {5.5, 47}}));
}

QPainterPath Fins() {
    return Mirrored(Polygon({{28, 43}, {17, 53}, {17, 57}, {29, 52}}));
}

QPainterPath Nozzles() {
    return Mirrored(Polygon({{27.5, 49}, {31.5, 49}, {31, 55}, {28, 55}}));
}

QPainterPath Cockpit() {
    QPainterPath path(QPointF(32, 11));
    path.cubicTo(34.6, 13.5, 35, 18, 34.4, 24);
    path.lineTo(29.6, 24);
    path.cubicTo(29, 18, 29.4, 13.5, 32, 11);
    return path;
}

// Shades horizontally from left to right: the edge colour at left, middle at 45%, and a darker
// edge at right, so the light seems to fall left of centre. Each caller passes the full span of
// both mirrored halves, e.g. 6 to 58 for the wings.
void FillAcross(QPainter& painter, const QPainterPath& path, double left, double right, QRgb edge,
                QRgb middle) {
    QLinearGradient shade(left, 0, right, 0);
    shade.setColorAt(0, QColor(edge));
    shade.setColorAt(0.45, QColor(middle));
    shade.setColorAt(1, QColor(edge).darker(130));
    painter.fillPath(path, shade);
}

void DrawFlame(QPainter& painter, double centreX, double length) {
    const double top = 54;
    QRadialGradient halo(QPointF(centreX, top + 1), length * 0.6);
    halo.setColorAt(0, QColor(255, 150, 40, 150));
    halo.setColorAt(1, QColor(255, 120, 20, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(QPointF(centreX, top + 1), length * 0.6, length * 0.6);
    QRadialGradient glow(QPointF(centreX, top), length);
    glow.setColorAt(0, QColor(EngineYellow));
    glow.setColorAt(0.35, QColor(EngineOrange));
    QColor fade(EngineOrange);
    fade.setAlpha(0);
    glow.setColorAt(1, fade);
    QPainterPath flame(QPointF(centreX - 2.4, top));
    flame.cubicTo(centreX - 2.4, top + length * 0.5, centreX - 0.6, top + length * 0.8, centreX,
                  top + length);
    flame.cubicTo(centreX + 0.6, top + length * 0.8, centreX + 2.4, top + length * 0.5,
                  centreX + 2.4, top);
    flame.closeSubpath();
    painter.fillPath(flame, glow);
}

// The canopy from y 11 to 24 fades from light cyan to deep blue. A thin white sliver left of
// centre makes the glint.
void DrawCockpit(QPainter& painter) {
    QLinearGradient glass(0, 11, 0, 24);
    glass.setColorAt(0, QColor(CockpitCyan).lighter(130));
    glass.setColorAt(0.5, QColor(CockpitCyan));
    glass.setColorAt(1, QColor(CockpitDeep));
    painter.fillPath(Cockpit(), glass);
    QPainterPath glint(QPointF(31.4, 13.6));
    glint.cubicTo(30.6, 15.5, 30.4, 17.5, 30.6, 19.5);
    glint.lineTo(31.6, 19.5);
    glint.cubicTo(31.5, 17.5, 31.6, 15.5, 31.4, 13.6);
    painter.fillPath(glint, QColor(255, 255, 255, 200));
}

// Adds a centre seam, a bright line along each wing's leading edge, two intake slots beside the
// hull, and lights at the top of the guns: red on the left, cyan on the right.
void DrawDetails(QPainter& painter) {
    painter.setPen(QPen(QColor(HullLight), 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(32, 26), QPointF(32, 46));
    painter.setPen(QPen(QColor(HullSteel).lighter(120), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(26.4, 23.2), QPointF(8.6, 40.8));
    painter.drawLine(QPointF(37.6, 23.2), QPointF(55.4, 40.8));
    const QColor intake(WingDark);
    painter.fillRect(QRectF(27.2, 28, 1.8, 7), intake);
    painter.fillRect(QRectF(35, 28, 1.8, 7), intake);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(AccentRed));
    painter.drawEllipse(QPointF(7.5, 29.5), 1.2, 1.2);
    painter.setBrush(QColor(CockpitCyan));
    painter.drawEllipse(QPointF(56.5, 29.5), 1.2, 1.2);
}

} // namespace

// The flames go first so the nozzles, which reach down to y 55, cover their tops at y 54. An
// outlineWidth of 0 or less skips the rim. Parts are then filled back to front: fins, wings, guns,
// nozzles, hull, so the hull covers the wing roots.
void Warship::Draw(QPainter& painter, double outlineWidth, double flameLength) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (flameLength > 0) {
        DrawFlame(painter, 29.5, flameLength);
        DrawFlame(painter, 34.5, flameLength);
    }

    // Stroking the union once puts the rim on the outer edge only, with no strokes where parts
    // meet.
    const QPainterPath silhouette =
        Hull().united(Wings()).united(Guns()).united(Fins()).united(Nozzles());
    if (outlineWidth > 0) {
        painter.strokePath(silhouette, QPen(QColor(Outline), outlineWidth, Qt::SolidLine,
                                            Qt::RoundCap, Qt::RoundJoin));
    }

    FillAcross(painter, Fins(), 17, 47, WingDark, WingSteel);
    FillAcross(painter, Wings(), 6, 58, WingDark, WingSteel);
    FillAcross(painter, Guns(), 5.5, 58.5, HullDark, HullSteel);
    painter.fillPath(Nozzles(), QColor(HullDark).darker(140));
    FillAcross(painter, Hull(), 25.5, 38.5, HullDark, HullLight);
    DrawDetails(painter);
    DrawCockpit(painter);
    painter.restore();
}

} // namespace kestrov::art
