/*
 * Paints the application icon in a 64 x 64 box: a rounded tile filled with a radial space
 * gradient, two glows and nine stars clipped to it, an outline, and the warship scaled over its
 * centre. The detailed flag picks the tile margin, whether the glows and stars appear, the ship's
 * scale and the first value passed to Warship::Draw.
 */
#include "AppIcon.h"

#include "Palette.h"
#include "Warship.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace kestrov::art {
namespace {

constexpr double TileRadius = 13;

// Small icons give the tile's margin and more of the tile to the ship.
QRectF Tile(bool detailed) {
    return detailed ? QRectF(3, 3, 58, 58) : QRectF(1, 1, 62, 62);
}

struct IconStar {
    double x;
    double y;
    double radius;
};

constexpr std::array<IconStar, 9> Stars{{{11, 14, 0.9},
                                         {20, 9, 0.6},
                                         {49, 11, 1.0},
                                         {55, 24, 0.6},
                                         {9, 30, 0.6},
                                         {14, 52, 0.8},
                                         {53, 50, 0.7},
                                         {44, 56, 0.5},
                                         {28, 8, 0.5}}};

void DrawGlow(QPainter& painter, const QRectF& tile, QPointF centre, double radius, QRgb colour,
              int alpha) {
    // The gradient fades from the colour at the given alpha in the centre to fully transparent at
    // the radius. Filling the whole tile rect relies on the caller's clip to keep it inside the
    // rounded shape.
    QRadialGradient glow(centre, radius);
    QColor inner(colour);
    inner.setAlpha(alpha);
    QColor outer(colour);
    outer.setAlpha(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    painter.fillRect(tile, glow);
}

void DrawTile(QPainter& painter, bool detailed) {
    QPainterPath tile;
    tile.addRoundedRect(Tile(detailed), TileRadius, TileRadius);
    QRadialGradient space(QPointF(40, 20), 56);
    space.setColorAt(0, QColor(SpaceIndigo));
    space.setColorAt(0.55, QColor(SpaceNavy));
    space.setColorAt(1, QColor(SpaceBlack));
    painter.fillPath(tile, space);
    painter.save();
    painter.setClipPath(tile);
    if (detailed) {
        DrawGlow(painter, Tile(detailed), QPointF(16, 50), 28, NebulaViolet, 120);
        DrawGlow(painter, Tile(detailed), QPointF(52, 14), 22, NebulaTeal, 110);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(StarWhite));
        for (const IconStar& star : Stars) {
            painter.drawEllipse(QPointF(star.x, star.y), star.radius, star.radius);
        }
    }
    // Restoring drops the clip before the outline, so the 1.2-wide stroke is drawn on both sides
    // of the tile's edge.
    painter.restore();
    painter.setPen(QPen(QColor(110, 130, 220, 150), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tile);
}

} // namespace

void AppIcon::Draw(QPainter& painter, bool detailed) {
    painter.save();
    DrawTile(painter, detailed);
    // Read right to left, these steps map Warship::BodyCentre to (32, 33). The body centre moves
    // to the origin, the scaling leaves it there, and the first translate carries it to (32, 33).
    painter.translate(32, 33);
    const double shipScale = detailed ? 0.78 : 0.92;
    painter.scale(shipScale, shipScale);
    painter.translate(-Warship::BodyCentre);
    Warship::Draw(painter, detailed ? 2.0 : 2.6, 8.0);
    painter.restore();
}

} // namespace kestrov::art
