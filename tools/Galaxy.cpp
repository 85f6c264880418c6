/*
 * Paints a slanted two-armed spiral galaxy in three layers through one QPainter: a flattened halo
 * glow, a spray of seeded dots along two arms, then a bright core on top. All three layers share
 * the same centre, radius and tilt. The halo and the arm dots both use Flattening, so the dots
 * fall inside the halo's ellipse. The fixed seed places the same dots on every run.
 */
#include "Galaxy.h"

#include "Palette.h"
#include "SeededRandom.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <numbers>

namespace kestrov::art {
namespace {

// The galaxy's disc is a circle flattened to this height.
constexpr double Flattening = 0.42;

// Fills a circle of the given radius at the current origin with a radial fade from inner to the
// same colour made fully transparent. Callers translate, rotate and squash the painter first,
// which turns the circle into a tilted ellipse.
void Glow(QPainter& painter, double radius, QColor inner) {
    QRadialGradient glow(QPointF(0, 0), radius);
    glow.setColorAt(0, inner);
    QColor outer = inner;
    outer.setAlpha(0);
    glow.setColorAt(1, outer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
}

void DrawHalo(QPainter& painter, QPointF centre, double radius, double tilt) {
    painter.save();
    painter.translate(centre);
    painter.rotate(tilt);
    painter.scale(1, Flattening);
    Glow(painter, radius * 1.1, QColor(90, 100, 200, 70));
    Glow(painter, radius * 0.5, QColor(200, 180, 230, 90));
    painter.restore();
}

// The core is squashed to 0.7 rather than Flattening, so it reads rounder than the disc around it.
void DrawCore(QPainter& painter, QPointF centre, double radius, double tilt) {
    painter.save();
    painter.translate(centre);
    painter.rotate(tilt);
    painter.scale(1, 0.7);
    Glow(painter, radius * 0.28, QColor(255, 236, 200, 220));
    Glow(painter, radius * 0.1, QColor(255, 255, 245, 255));
    painter.restore();
}

// The points are mapped through disc instead of transforming the painter, so each dot keeps its
// round shape while its position follows the tilted, flattened disc. Every value comes from one
// seeded sequence in a fixed order, so adding or reordering a draw changes every later dot.
void DrawArmStars(QPainter& painter, QPointF centre, double radius, double tilt) {
    SeededRandom random(4242);
    QTransform disc;
    disc.translate(centre.x(), centre.y());
    disc.rotate(tilt);
    disc.scale(1, Flattening);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 2600; ++i) {
        // Even and odd i alternate between the two arms, half a turn apart. t runs from the core
        // outward, and the angle winds 1.7 turns over it. Scatter lies in (-1, 1) times a width
        // that narrows outward: ±0.396 rad at t 0 and ±0.18 rad at t 1.
        const int arm = i % 2;
        const double t = random.Next();
        const double scatter = (random.Next() + random.Next() - 1) * 0.36 * (1.1 - t * 0.6);
        const double angle = arm * std::numbers::pi + t * 3.4 * std::numbers::pi + scatter;
        const double distance = radius * (0.08 + 0.92 * t) * random.Range(0.9, 1.1);
        const QPointF at =
            disc.map(QPointF(distance * std::cos(angle), distance * std::sin(angle)));
        // About 5% of the dots beyond t 0.3 become larger magenta knots. Other dots are warm
        // inside t 0.3 and blue outside it. Alpha fades outward, and qBound is needed because 230
        // × 1.15 at t 0 reaches 264.
        const bool knot = random.Next() < 0.05 && t > 0.3;
        QColor colour = knot ? QColor(NebulaMagenta).lighter(150)
                             : (t < 0.3 ? QColor(StarWarm) : QColor(StarBlue));
        colour.setAlpha(qBound(0, static_cast<int>(random.Range(70, 230) * (1.15 - t * 0.5)), 255));
        const double dot = knot ? random.Range(0.6, 1.2) : random.Range(0.25, 0.7);
        painter.setBrush(colour);
        painter.drawEllipse(at, dot, dot);
    }
}

} // namespace

// The order sets the layering: the halo goes underneath, the dots over it, and the core over both.
void Galaxy::Draw(QPainter& painter, QPointF centre, double radius, double tilt) {
    painter.save();
    DrawHalo(painter, centre, radius, tilt);
    DrawArmStars(painter, centre, radius, tilt);
    DrawCore(painter, centre, radius, tilt);
    painter.restore();
}

} // namespace kestrov::art
