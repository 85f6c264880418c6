/*
 * Paints a deep-space backdrop for any size: a slightly diagonal dark gradient, a nebula of soft
 * translucent blobs strewn along a curved spine, and then a star field. Positions and blob sizes
 * are fractions of size, so the layout keeps its proportions. Two fixed seeds, one for the nebula
 * and one for the stars, make every run identical. Each layer paints over the one before, so the
 * order in Draw decides what covers what.
 */
#include "SpaceBackdrop.h"

#include "Palette.h"
#include "SeededRandom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace kestrov::art {
namespace {

// Interpolates each channel linearly in 0..1: t 0 gives from and t 1 gives to. The result is
// opaque, and callers set alpha afterwards.
QColor Mix(QRgb from, QRgb to, double t) {
    return QColor::fromRgbF(
        static_cast<float>(qRed(from) / 255.0 * (1 - t) + qRed(to) / 255.0 * t),
        static_cast<float>(qGreen(from) / 255.0 * (1 - t) + qGreen(to) / 255.0 * t),
        static_cast<float>(qBlue(from) / 255.0 * (1 - t) + qBlue(to) / 255.0 * t));
}

// The extra stop at the midpoint, at 45% of the centre's alpha, makes the blob fall off faster
// than a two-stop ramp. colour is a by-value copy, so zeroing its alpha leaves the caller's colour
// alone.
void SoftBlob(QPainter& painter, QPointF centre, double radius, QColor colour) {
    QRadialGradient blob(centre, radius);
    blob.setColorAt(0, colour);
    QColor middle = colour;
    middle.setAlphaF(colour.alphaF() * 0.45f);
    blob.setColorAt(0.5, middle);
    colour.setAlpha(0);
    blob.setColorAt(1, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blob);
    painter.drawEllipse(centre, radius, radius);
}

// A point on the nebula's spine, a quadratic curve across the picture.
QPointF Spine(QSizeF size, double t) {
    // A quadratic Bézier from a, just off the left edge near the bottom, to c, past the right edge
    // near the top, pulled toward b. For 600 x 500, t 0.5 gives 0.25a + 0.5b + 0.25c = (276, 225).
    const QPointF a(-0.08 * size.width(), 0.9 * size.height());
    const QPointF b(0.42 * size.width(), 0.42 * size.height());
    const QPointF c(1.08 * size.width(), 0.06 * size.height());
    return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
}

// Splits the curve into three segments and rescales t within each. For example, t 0.5 is (0.5 −
// 0.35) / 0.35 ≈ 0.43 of the way from violet to indigo.
QColor NebulaColour(double t) {
    if (t < 0.35) {
        return Mix(NebulaMagenta, NebulaViolet, t / 0.35);
    }
    if (t < 0.7) {
        return Mix(NebulaViolet, SpaceIndigo, (t - 0.35) / 0.35);
    }
    return Mix(SpaceIndigo, NebulaTeal, (t - 0.7) / 0.3);
}

// Three passes draw from one random sequence: 320 large faint coloured blobs, then 60 small dark
// blobs that read as dust lanes, then 40 small bright knots. In the first pass the spread is a
// product of two uniforms, so most blobs hug the spine. Their low alpha (14 to 34) builds density
// only where many overlap.
void DrawNebula(QPainter& painter, QSizeF size) {
    SeededRandom random(1975);
    for (int i = 0; i < 320; ++i) {
        const double t = random.Next();
        const double spread = random.Range(-1, 1) * random.Range(0, 1) * 0.16 * size.height();
        const QPointF centre = Spine(size, t) + QPointF(spread * 0.6, spread);
        QColor colour = NebulaColour(t);
        colour.setAlpha(static_cast<int>(random.Range(14, 34)));
        SoftBlob(painter, centre, random.Range(0.05, 0.16) * size.width(), colour);
    }
    for (int i = 0; i < 60; ++i) {
        const double t = random.Range(0.1, 0.95);
        const double spread = random.Range(-1, 1) * 0.08 * size.height();
        const QPointF centre = Spine(size, t) + QPointF(spread, spread * 0.5);
        SoftBlob(painter, centre, random.Range(0.02, 0.05) * size.width(), QColor(2, 2, 10, 70));
    }
    for (int i = 0; i < 40; ++i) {
        const double t = random.Next();
        const double spread = random.Range(-1, 1) * 0.06 * size.height();
        const QPointF centre = Spine(size, t) + QPointF(spread, spread);
        QColor bright = NebulaColour(t).lighter(170);
        bright.setAlpha(static_cast<int>(random.Range(18, 40)));
        SoftBlob(painter, centre, random.Range(0.015, 0.045) * size.width(), bright);
    }
}

// Stars under radius 0.8 are a single solid dot. Larger stars get a soft halo 2.4 times the radius
// plus a lighter core.
void DrawStar(QPainter& painter, QPointF centre, double radius, QColor colour) {
    if (radius < 0.8) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius, radius);
        return;
    }
    SoftBlob(painter, centre, radius * 2.4, colour);
    painter.setBrush(colour.lighter(120));
    painter.drawEllipse(centre, radius * 0.55, radius * 0.55);
}

// Draws one horizontal and one vertical line through the star. Each is stroked with a gradient
// along its own length that is strongest at the star and transparent at both ends.
void DrawSpikes(QPainter& painter, QPointF centre, double length, QColor colour) {
    for (const QPointF direction : {QPointF(1, 0), QPointF(0, 1)}) {
        QLinearGradient spike(centre - direction * length, centre + direction * length);
        QColor clear = colour;
        clear.setAlpha(0);
        spike.setColorAt(0, clear);
        spike.setColorAt(0.5, colour);
        spike.setColorAt(1, clear);
        painter.setPen(QPen(QBrush(spike), 0.8));
        painter.drawLine(centre - direction * length, centre + direction * length);
    }
}

void DrawStars(QPainter& painter, QSizeF size) {
    SeededRandom random(2718);
    const QRgb tints[] = {StarWhite, StarBlue, StarWarm, StarWhite};
    for (int i = 0; i < 560; ++i) {
        const QPointF centre(random.Range(0, size.width()), random.Range(0, size.height()));
        // The fourth power skews radii small within 0.3 to 1.8. A draw of 0.5 gives only 0.3 +
        // 0.0625 × 1.5 ≈ 0.39, and only draws above about 0.76 reach the 0.8 halo threshold.
        const double radius = 0.3 + std::pow(random.Next(), 4) * 1.5;
        // Next() × 4 lies in [0, 4), so the index is 0 to 3. White is listed twice, so it comes up
        // about half the time.
        QColor colour(tints[static_cast<int>(random.Next() * 4)]);
        colour.setAlpha(static_cast<int>(random.Range(90, 255)));
        DrawStar(painter, centre, radius, colour);
    }
    // Twelve brighter stars cycle through white, blue and warm. Each star is drawn opaque first,
    // and only its spikes use alpha 170.
    for (int i = 0; i < 12; ++i) {
        const QPointF centre(random.Range(0, size.width()), random.Range(0, size.height()));
        QColor colour(tints[i % 3]);
        DrawStar(painter, centre, random.Range(1.2, 2.0), colour);
        colour.setAlpha(170);
        DrawSpikes(painter, centre, random.Range(6, 12), colour);
    }
}

} // namespace

void SpaceBackdrop::Draw(QPainter& painter, QSizeF size) {
    painter.save();
    QLinearGradient sky(0, 0, size.width() * 0.3, size.height());
    sky.setColorAt(0, QColor(SpaceNavy).darker(130));
    sky.setColorAt(0.5, QColor(SpaceBlack));
    sky.setColorAt(1, QColor(SpaceNavy).darker(160));
    painter.fillRect(QRectF(QPointF(0, 0), size), sky);
    DrawNebula(painter, size);
    DrawStars(painter, size);
    painter.restore();
}

} // namespace kestrov::art
