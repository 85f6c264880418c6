/*
 * Paints the 137 x 137 celebration picture back to front: confetti, legs and suit, arms, head, the
 * medal with the hand that holds it, then three sparkles. Star builds the polygon paths shared by
 * the suit badge, the medal and the sparkles. Each helper sets or passes its own pens and brushes,
 * and Draw saves and restores the painter around them all.
 */
#include "Celebration.h"

#include "Palette.h"
#include "SeededRandom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace kestrov::art {
namespace {

const QColor Skin(255, 218, 180);
const QColor SkinShade(236, 176, 130);
const QColor Ink(Outline);
const QPointF MedalCentre(106, 33);
constexpr double MedalRadius = 17;

// Alternates outer and inner radii over 2 x points vertices, starting straight up (-pi/2 with y
// pointing down) and stepping pi / points. Five points give ten vertices 36 degrees apart, with
// the tips on the outer radius.
QPainterPath Star(QPointF centre, double outer, double inner, int points) {
    QPolygonF star;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    return path;
}

void DrawConfetti(QPainter& painter) {
    SeededRandom random(137);
    const QRgb colours[] = {Gold, CockpitCyan, EngineOrange, NebulaMagenta, AccentRed, StarBlue};
    painter.setPen(Qt::NoPen);
    // Colours cycle through the six. Each third piece (i = 0, 3, ..., 45, so 16 of 46) is a round
    // dot, and the rest are rotated strips.
    for (int i = 0; i < 46; ++i) {
        const QPointF at(random.Range(3, 134), random.Range(3, 134));
        painter.setBrush(QColor(colours[i % 6]));
        // save/restore keeps each piece's translate and rotate from adding up.
        painter.save();
        painter.translate(at);
        painter.rotate(random.Range(0, 180));
        if (i % 3 == 0) {
            painter.drawEllipse(QPointF(0, 0), 1.6, 1.6);
        } else {
            painter.drawRect(QRectF(-1.3, -3, 2.6, 6));
        }
        painter.restore();
    }
}

void DrawSparkle(QPainter& painter, QPointF centre, double size) {
    painter.fillPath(Star(centre, size, size * 0.28, 4), QColor(GoldLight));
}

// The 12-wide ink stroke under the 9-wide colour leaves a 1.5-pixel outline on each side.
void StrokeLimb(QPainter& painter, const QPainterPath& limb, const QColor& colour) {
    painter.strokePath(limb, QPen(Ink, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(limb, QPen(colour, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void DrawHand(QPainter& painter, QPointF centre) {
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(Skin);
    painter.drawEllipse(centre, 6.5, 6.5);
}

void DrawLegsAndBody(QPainter& painter) {
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(QColor(WingDark));
    // Legs come first, then boots over their lower ends, then the suit over their tops. The legs
    // span y 108 to 126 and the suit 74 to 118, so this order hides the joins.
    painter.drawRoundedRect(QRectF(48, 108, 12, 18), 4, 4);
    painter.drawRoundedRect(QRectF(67, 108, 12, 18), 4, 4);
    painter.setBrush(QColor(40, 36, 48));
    painter.drawRoundedRect(QRectF(44.5, 122, 17, 9), 4.5, 4.5);
    painter.drawRoundedRect(QRectF(65.5, 122, 17, 9), 4.5, 4.5);

    QLinearGradient suit(41, 0, 86, 0);
    suit.setColorAt(0, QColor(WingSteel).lighter(115));
    suit.setColorAt(1, QColor(WingDark));
    painter.setBrush(suit);
    painter.drawRoundedRect(QRectF(41, 74, 45, 44), 19, 19);
    painter.setPen(QPen(QColor(HullLight), 1.2));
    painter.drawLine(QPointF(63.5, 80), QPointF(63.5, 114));
    painter.fillPath(Star(QPointF(73, 90), 5, 2.2, 5), QColor(Gold));
}

void DrawArms(QPainter& painter) {
    // The waving arm curves from the shoulder up to (23, 57), with its hand at (22, 54). The two
    // arcs beside it start at 100 degrees and span 70, given in Qt's sixteenths of a degree.
    QPainterPath waving(QPointF(46, 86));
    waving.quadTo(28, 80, 23, 57);
    StrokeLimb(painter, waving, QColor(WingSteel));
    DrawHand(painter, QPointF(22, 54));
    painter.setPen(QPen(QColor(HullLight), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(7, 40, 14, 14), 100 * 16, 70 * 16);
    painter.drawArc(QRectF(3, 36, 20, 20), 100 * 16, 70 * 16);

    // The raised arm gets no hand here; DrawMedal draws it at (101, 51) after the medal, so it
    // lies on top.
    QPainterPath raising(QPointF(81, 86));
    raising.quadTo(99, 78, 101, 54);
    StrokeLimb(painter, raising, QColor(WingSteel));
}

void DrawMedal(QPainter& painter) {
    const double top = MedalCentre.y() - MedalRadius;
    QPainterPath ribbon;
    // With top at 16, both ribbon strips rise up and right from the medal's upper edge, each with
    // a blue stripe drawn along it.
    ribbon.addPolygon(
        QPolygonF({{101, top + 2}, {108, top + 1}, {119, top - 11}, {112, top - 13}}));
    ribbon.addPolygon(QPolygonF({{106, top + 1}, {113, top + 2}, {130, top - 5}, {125, top - 11}}));
    painter.fillPath(ribbon, QColor(AccentRed));
    painter.strokePath(ribbon, QPen(Ink, 1));
    painter.setPen(QPen(QColor(StarBlue), 1.6));
    painter.drawLine(QPointF(104.5, top), QPointF(115.5, top - 12));
    painter.drawLine(QPointF(109.5, top + 1), QPointF(127.5, top - 8));

    // The highlight sits 5 left and 6 above the centre with radius 23.8 (1.4 x 17), so the light
    // falls from the upper left.
    QRadialGradient gold(MedalCentre - QPointF(5, 6), MedalRadius * 1.4);
    gold.setColorAt(0, QColor(GoldLight));
    gold.setColorAt(0.5, QColor(Gold));
    gold.setColorAt(1, QColor(GoldDark));
    painter.setPen(QPen(QColor(GoldDark).darker(130), 1.5));
    painter.setBrush(gold);
    painter.drawEllipse(MedalCentre, MedalRadius, MedalRadius);
    painter.setPen(QPen(QColor(GoldLight), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(MedalCentre, MedalRadius - 4, MedalRadius - 4);
    const QPainterPath star = Star(MedalCentre, 8.5, 3.6, 5);
    painter.fillPath(star, QColor(GoldLight));
    painter.strokePath(star, QPen(QColor(GoldDark), 1));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(MedalCentre - QPointF(13, 13), QSizeF(26, 26)), 100 * 16, 60 * 16);
    DrawHand(painter, QPointF(101, 51));
}

void DrawHead(QPainter& painter) {
    const QPointF centre(63, 50);
    const double radius = 25;
    painter.setPen(QPen(Ink, 1.8));
    painter.setBrush(Skin);
    painter.drawEllipse(centre, radius, radius);

    QPainterPath cap;
    // The cap starts on the left edge 2 above centre and arcs clockwise over the top from 175 to 5
    // degrees (a negative sweep). It then curves back through 10 above centre.
    cap.moveTo(centre + QPointF(-radius, -2));
    cap.arcTo(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), 175, -170);
    cap.quadTo(centre + QPointF(0, -10), centre + QPointF(-radius, -2));
    QLinearGradient capShade(0, centre.y() - radius, 0, centre.y());
    capShade.setColorAt(0, QColor(HullSteel));
    capShade.setColorAt(1, QColor(WingDark));
    painter.setBrush(capShade);
    painter.drawPath(cap);

    // Goggle lenses sit 9 either side of centre, each lit from a point 2 left of and 2 above the
    // lens centre.
    for (const double dx : {-9.0, 9.0}) {
        QRadialGradient lens(centre + QPointF(dx - 2, -18), 7);
        lens.setColorAt(0, QColor(CockpitCyan).lighter(140));
        lens.setColorAt(1, QColor(CockpitDeep));
        painter.setPen(QPen(Ink, 1.6));
        painter.setBrush(lens);
        painter.drawEllipse(centre + QPointF(dx, -16), 6.5, 5.5);
    }

    painter.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre + QPointF(-15, 0), QSizeF(10, 9)), 20 * 16, 140 * 16);
    painter.drawArc(QRectF(centre + QPointF(5, 0), QSizeF(10, 9)), 20 * 16, 140 * 16);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 120, 130, 150));
    painter.drawEllipse(centre + QPointF(-15, 11), 4.5, 3);
    painter.drawEllipse(centre + QPointF(15, 11), 4.5, 3);

    // A closed cubic from (-9, 7) to (9, 7) bowing down toward control points at y 20, with a
    // tongue ellipse inside.
    QPainterPath mouth(centre + QPointF(-9, 7));
    mouth.cubicTo(centre + QPointF(-8, 20), centre + QPointF(8, 20), centre + QPointF(9, 7));
    mouth.closeSubpath();
    painter.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(150, 30, 40));
    painter.drawPath(mouth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 120, 120));
    painter.drawEllipse(centre + QPointF(0, 15), 4.5, 2.6);
}

} // namespace

void Celebration::Draw(QPainter& painter) {
    painter.save();
    DrawConfetti(painter);
    DrawLegsAndBody(painter);
    DrawArms(painter);
    DrawHead(painter);
    DrawMedal(painter);
    DrawSparkle(painter, QPointF(84, 16), 6);
    DrawSparkle(painter, QPointF(130, 42), 5);
    DrawSparkle(painter, QPointF(88, 40), 3.5);
    painter.restore();
}

} // namespace kestrov::art
