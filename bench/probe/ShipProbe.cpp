// Finds the warship sprite on the screen, from outside: where, in a
// rectangle of the named window, the sprite's opaque pixels show exactly.
// Usage: kestrov_ship_probe NAME SPRITE.png X Y WIDTH HEIGHT
// Prints "<x> <y>" of the sprite's top-left corner in the rectangle, or
// "none" (exit 1) when the sprite is not shown, as on the result panel.
#include "XScreen.h"

#include <QImage>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

struct Opaque {
    QPoint at;
    QRgb colour;
};

std::vector<Opaque> OpaquePixels(const QImage& sprite) {
    std::vector<Opaque> pixels;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            const QRgb pixel = sprite.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                pixels.push_back({{x, y}, pixel | 0xFF000000});
            }
        }
    }
    return pixels;
}

// The least common colour on a black field with yellow dots makes the
// fewest candidate places.
const Opaque& Anchor(const std::vector<Opaque>& pixels) {
    for (const Opaque& pixel : pixels) {
        if (qBlue(pixel.colour) > qRed(pixel.colour) + 40) {
            return pixel;
        }
    }
    return pixels.front();
}

bool MatchesAt(const QImage& screen, const std::vector<Opaque>& pixels, QPoint origin) {
    for (const Opaque& pixel : pixels) {
        const QPoint at = origin + pixel.at;
        if (!screen.rect().contains(at) || screen.pixel(at) != pixel.colour) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: kestrov_ship_probe NAME SPRITE.png X Y WIDTH HEIGHT\n";
        return 2;
    }
    const QImage sprite =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_ARGB32);
    const std::vector<Opaque> pixels = OpaquePixels(sprite);
    const kestrov::probe::XScreen screen;
    const auto window = screen.FindWindow(argv[1]);
    if (sprite.isNull() || pixels.empty() || !window) {
        std::cerr << "kestrov_ship_probe: no sprite or no window\n";
        return 2;
    }
    const QRect rect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                     std::atoi(argv[6]));
    const QImage shown = screen.Grab(*window, rect);
    const Opaque& anchor = Anchor(pixels);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint origin = QPoint(x, y) - anchor.at;
            if (shown.pixel(x, y) == anchor.colour && MatchesAt(shown, pixels, origin)) {
                std::cout << origin.x() << ' ' << origin.y() << '\n';
                return 0;
            }
        }
    }
    std::cout << "none\n";
    return 1;
}
