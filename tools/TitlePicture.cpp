/*
 * Composes the title picture in painting order: the space backdrop, a galaxy to the right, the
 * warship with its exhaust, and then the name, subtitle and prompt on top. Every text is an
 * outline from CentredText, centred on CentreX. The name and the prompt both get wide faint
 * strokes for a glow, then a dark rim, then a vertical gradient fill spanning their bounding box.
 * Because the galaxy and ship are painted first, no text is ever covered.
 */
#include "TitlePicture.h"

#include "Fonts.h"
#include "Galaxy.h"
#include "Palette.h"
#include "SpaceBackdrop.h"
#include "TextPath.h"
#include "Warship.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kestrov::art {
namespace {

// The part of the picture that the picture box shows.
constexpr double VisibleWidth = TitlePicture::Width - 4;
// CentreX is 298: the midpoint of the 596 visible pixels, not of the 600-pixel image.
constexpr double CentreX = VisibleWidth / 2;

// Strokes the outline once per width in one translucent colour, so the glow is densest near the
// letters. With widths 26, 18 and 11, the colour lies three deep within 5.5 pixels of the edge and
// one deep out to 13.
void Glow(QPainter& painter, const QPainterPath& path, QColor colour,
          std::initializer_list<double> widths) {
    for (const double width : widths) {
        painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

void DrawName(QPainter& painter) {
    QFont font = ArtFont(LatinFamily, 112, QFont::Bold);
    font.setItalic(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QPainterPath name = CentredText(QStringLiteral("Kestrov"), font, QPointF(CentreX, 92));
    Glow(painter, name, QColor(60, 170, 255, 22), {26, 18, 11});
    painter.strokePath(name, QPen(QColor(Outline), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF box = name.boundingRect();
    QLinearGradient metal(0, box.top(), 0, box.bottom());
    metal.setColorAt(0, QColor(255, 255, 255));
    metal.setColorAt(0.45, QColor(HullLight));
    metal.setColorAt(0.5, QColor(HullSteel));
    metal.setColorAt(0.75, QColor(WingSteel));
    metal.setColorAt(1, QColor(CockpitCyan).lighter(130));
    painter.fillPath(name, metal);
    painter.strokePath(name, QPen(QColor(255, 255, 255, 120), 0.8));
}

void DrawSubtitle(QPainter& painter) {
    QFont font = ArtFont(ChineseSerifFamily, 20, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 14);
    const QPainterPath subtitle =
        CentredText(QStringLiteral("星际战舰"), font, QPointF(CentreX, 168));
    painter.fillPath(subtitle, QColor(190, 206, 236));
    const QRectF box = subtitle.boundingRect();
    // On each side, a 90-pixel line starts 14 pixels out from the subtitle and fades as it runs
    // away from it, at the text's vertical middle.
    for (const double side : {-1.0, 1.0}) {
        const double inner = side < 0 ? box.left() - 14 : box.right() + 14;
        QLinearGradient line(inner, 0, inner + side * 90, 0);
        line.setColorAt(0, QColor(190, 206, 236, 200));
        line.setColorAt(1, QColor(190, 206, 236, 0));
        painter.setPen(QPen(QBrush(line), 1.2));
        painter.drawLine(QPointF(inner, box.center().y()),
                         QPointF(inner + side * 90, box.center().y()));
    }
}

// Drawn in the ship's 64 x 64 box before the ship itself. The plume starts at the nozzle row (y
// 54) and tapers to a point at y 150, well past the box, fading from orange to transparent violet.
void DrawExhaustTrail(QPainter& painter) {
    QLinearGradient trail(0, 54, 0, 150);
    trail.setColorAt(0, QColor(255, 170, 70, 130));
    trail.setColorAt(0.3, QColor(255, 110, 40, 45));
    trail.setColorAt(1, QColor(120, 60, 200, 0));
    QPainterPath path(QPointF(26.5, 54));
    path.lineTo(37.5, 54);
    path.cubicTo(38, 90, 36, 120, 32, 150);
    path.cubicTo(28, 120, 26, 90, 26.5, 54);
    painter.fillPath(path, trail);
}

// Translating and then rotating puts the ship's centre at (178, 318), turned 24 degrees clockwise;
// the shine circle is painted there before scaling. Scaling by 2.6 and moving BodyCentre to the
// origin lands the box centre on that same point, making the 64-unit box about 166 pixels across
// and the 1.2-unit outline about 3 pixels.
void DrawShip(QPainter& painter) {
    painter.save();
    painter.translate(178, 318);
    painter.rotate(24);
    QRadialGradient shine(QPointF(0, 0), 150);
    shine.setColorAt(0, QColor(120, 160, 255, 40));
    shine.setColorAt(1, QColor(120, 160, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(QPointF(0, 0), 150, 150);
    painter.scale(2.6, 2.6);
    painter.translate(-Warship::BodyCentre);
    DrawExhaustTrail(painter);
    Warship::Draw(painter, 1.2, 14.0);
    painter.restore();
}

// Follows the same glow, dark rim and gradient fill as the name, in gold. It then adds a gold
// diamond 12 pixels across, 22 pixels beyond each end of the text.
void DrawPrompt(QPainter& painter) {
    const QFont font = ArtFont(ChineseSansFamily, 30, QFont::Bold);
    const QPainterPath prompt =
        CentredText(QStringLiteral("按回车键开始游戏"), font, QPointF(CentreX, 448));
    Glow(painter, prompt, QColor(255, 140, 30, 30), {16, 10, 6});
    painter.strokePath(prompt,
                       QPen(QColor(60, 24, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF box = prompt.boundingRect();
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0, QColor(GoldLight));
    gold.setColorAt(0.55, QColor(Gold));
    gold.setColorAt(1, QColor(EngineOrange));
    painter.fillPath(prompt, gold);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Gold));
    for (const double x : {box.left() - 22, box.right() + 22}) {
        const QPointF c(x, box.center().y());
        painter.drawPolygon(QPolygonF(
            {c + QPointF(0, -6), c + QPointF(6, 0), c + QPointF(0, 6), c + QPointF(-6, 0)}));
    }
}

} // namespace

// Each call paints over the ones before it. The backdrop fills the full 600 x 500, including the 4
// hidden pixels.
void TitlePicture::Draw(QPainter& painter) {
    SpaceBackdrop::Draw(painter, QSizeF(Width, Height));
    Galaxy::Draw(painter, QPointF(448, 262), 128, -24);
    DrawShip(painter);
    DrawName(painter);
    DrawSubtitle(painter);
    DrawPrompt(painter);
}

} // namespace kestrov::art
