/*
 * Returns a font of the given family, pixel size and weight, unhinted and antialiased. A family
 * that is not installed stops the program with an error instead of letting Qt substitute another.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace kestrov::art {

QFont ArtFont(const QString& family, int pixelSize, QFont::Weight weight) {
    if (!QFontDatabase::families().contains(family)) {
        std::fprintf(stderr, "kestrov_art: font family \"%s\" is not installed\n",
                     qPrintable(family));
        std::exit(EXIT_FAILURE);
    }
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace kestrov::art
