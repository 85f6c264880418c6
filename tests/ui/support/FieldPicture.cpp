#include "FieldPicture.h"

namespace kestrov::testing {

std::vector<QPointF> FieldPicture::YellowPixels(const QImage& image) {
    std::vector<QPointF> yellow;
    const double ratio = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Yellow) {
                yellow.emplace_back((x + 0.5) / ratio, (y + 0.5) / ratio);
            }
        }
    }
    return yellow;
}

bool FieldPicture::OnlyBlackAndYellow(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color != Yellow && color != QColor(Qt::black)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace kestrov::testing
