#include "PanelReference.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>

namespace kestrov::testing {

namespace {

QRect Scaled(const QRect& logical, int ratio) {
    return {logical.topLeft() * ratio, logical.size() * ratio};
}

// A colour channel of a pixel drawn over black: its share by opacity.
int OnBlack(int channel, int alpha) {
    return (channel * alpha + 127) / 255;
}

bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

} // namespace

std::vector<PanelReference::Band> PanelReference::LabelBands() {
    return {
        {"TimeLabel", {240, 56, 345, 40}},  {"StarsLabel", {240, 112, 345, 40}},
        {"RankLabel", {240, 168, 345, 40}}, {"ResultIdLabel", {56, 272, 529, 64}},
        {"CopyLink", {56, 384, 529, 36}},   {"Signature", {424, 456, 161, 25}},
    };
}

QImage PanelReference::MedalOnBlack(int ratio) {
    const QString path = ratio == 2 ? QStringLiteral(":/pictures/celebration@2x.png")
                                    : QStringLiteral(":/pictures/celebration.png");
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
            stray += !inside && (picture.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return stray;
}

bool PanelReference::HasWhite(const QImage& picture, const QRect& logical, int ratio) {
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

} // namespace kestrov::testing
