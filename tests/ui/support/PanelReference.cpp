/*
 * Checks a device-pixel picture of the result panel against the layout the design gives, without
 * using the panel's widgets. Logical rectangles are scaled by the device pixel ratio. The medal's
 * picture is composited over black and compared pixel by pixel with a one-step tolerance. Pixels
 * outside the medal and the label bands must be black. Further helpers find white text and the
 * device rows that hold ink inside any logical rectangle, and label baselines are worked out from
 * each label's em.
 */
#include "PanelReference.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>

namespace kestrov::testing {

namespace {

QRect Scaled(const QRect& logical, int ratio) {
    // For example, the medal (56, 56, 137, 137) at ratio 2 becomes (112, 112, 274, 274).
    return {logical.topLeft() * ratio, logical.size() * ratio};
}

// A colour channel of a pixel drawn over black: its share by opacity.
int OnBlack(int channel, int alpha) {
    // Adding 127 rounds to the nearest value: channel 100 at alpha 130 gives 13127 / 255 = 51,
    // where truncation would give 50.
    return (channel * alpha + 127) / 255;
}

bool Near(QRgb a, QRgb b) {
    // Alpha is ignored, and a difference of one in any channel is allowed, which absorbs rounding
    // in the compositing.
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

} // namespace

// Rounded to the nearest device row.
int PanelReference::Lines::Baseline(int line, int ratio) const {
    // For example, em 20 at ratio 1 puts the baseline (1760 + 50) / 100 = 18 rows below the line's
    // top; em 25 at ratio 2 puts it 44 rows below.
    return Top(line, ratio) + (em * ratio * 88 + 50) / 100;
}

// The labels' corners are their design positions inside the panel, which
// stands 16 pixels into the face; 18.75 points are 25 pixels, 15 points 20.
std::vector<PanelReference::Lines> PanelReference::LabelLines() {
    return {
        {"TimeLabel", {240, 56}, 25, 1},  {"StarsLabel", {240, 112}, 25, 1},
        {"RankLabel", {240, 168}, 25, 1}, {"ResultIdLabel", {56, 272}, 20, 2},
        {"CopyLink", {56, 384}, 20, 1},   {"Signature", {424, 456}, 20, 1},
    };
}

std::vector<PanelReference::Band> PanelReference::LabelBands() {
    std::vector<Band> bands;
    for (const Lines& label : LabelLines()) {
        // Each band runs from the label's corner to PanelRight and is count lines high; for
        // example, ResultIdLabel is 529 x 40 from (56, 272).
        bands.push_back({label.label, QRect(label.corner, QSize(PanelRight - label.corner.x(),
                                                                label.count * label.em))});
    }
    return bands;
}

QImage PanelReference::MedalOnBlack(int ratio) {
    // Ratio 2 takes the @2x picture; any other ratio takes the 1x picture.
    const QString path = ratio == 2 ? QStringLiteral(":/pictures/celebration@2x.png")
                                    : QStringLiteral(":/pictures/celebration.png");
    // ARGB32 keeps the channels unpremultiplied, so OnBlack can scale each channel by its own
    // alpha.
    const QImage medal = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QImage shown(medal.size(), QImage::Format_RGB32);
    for (int y = 0; y < medal.height(); ++y) {
        for (int x = 0; x < medal.width(); ++x) {
            const QRgb pixel = medal.pixel(x, y);
            const int alpha = qAlpha(pixel);
            shown.setPixel(x, y,
                           qRgb(OnBlack(qRed(pixel), alpha), OnBlack(qGreen(pixel), alpha),
                                OnBlack(qBlue(pixel), alpha)));
        }
    }
    return shown;
}

int PanelReference::MedalMismatches(const QImage& picture, int ratio) {
    const QImage medal = MedalOnBlack(ratio);
    const QRect area = Scaled(Medal(), ratio);
    // A medal picture of the wrong size, including one that failed to load, counts every pixel of
    // the area as mismatched instead of reading past either image.
    if (medal.size() != area.size()) {
        return area.width() * area.height();
    }
    int mismatches = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            mismatches +=
                Near(picture.pixel(area.topLeft() + QPoint(x, y)), medal.pixel(x, y)) ? 0 : 1;
        }
    }
    return mismatches;
}

int PanelReference::StrayPixels(const QImage& picture, int ratio) {
    std::vector<QRect> drawn{Scaled(Medal(), ratio)};
    for (const Band& band : LabelBands()) {
        drawn.push_back(Scaled(band.area, ratio));
    }
    int stray = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inside = std::any_of(drawn.begin(), drawn.end(),
                                            [&](const QRect& area) { return area.contains(x, y); });
            // Only the colour bits are compared, so a pixel's alpha never makes it count as stray.
            stray += !inside && (picture.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return stray;
}

bool PanelReference::HasWhite(const QImage& picture, const QRect& logical, int ratio) {
    // The rectangle is clipped to the picture, so only its part inside the picture is read.
    const QRect area = Scaled(logical, ratio) & picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                return true;
            }
        }
    }
    return false;
}

std::vector<int> PanelReference::InkRows(const QImage& picture, const QRect& logical, int ratio) {
    const QRect area = Scaled(logical, ratio) & picture.rect();
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0) {
                // The break records each row once, at its first pixel that is not black.
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

} // namespace kestrov::testing
