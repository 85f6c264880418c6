#include "ArtRenderer.h"
#include "Catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

using namespace kestrov::art;

namespace {

// Quality 0 asks for the strongest PNG compression; PNG stays lossless.
bool Write(const QImage& image, const QString& file) {
    QDir().mkpath(QFileInfo(file).path());
    if (!image.save(file, "PNG", 0)) {
        std::fprintf(stderr, "kestrov_art: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace

// Writes every picture of the game, and its 2x rendering where one is used,
// under the resources folder named on the command line.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrov_art RESOURCES_DIR\n");
        return EXIT_FAILURE;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    for (const Artwork& artwork : Catalogue()) {
        written &= Write(Render(artwork, 1), resources.filePath(artwork.path + ".png"));
        if (artwork.doubled) {
            written &= Write(Render(artwork, 2), resources.filePath(artwork.path + "@2x.png"));
        }
    }
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
