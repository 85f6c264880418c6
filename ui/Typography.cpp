/*
 * Sets up the windows' fonts and Qt's Chinese texts, and turns design point sizes into pixel sizes
 * at the design's DPI.
 */
#include "Typography.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cmath>

namespace kestrov {

void Typography::Install(QApplication& app) {
    // A font asked for by the design's family name is then drawn with the substitute face.
    QFont::insertSubstitution(SongTi, SongTiFace);
    QFont::insertSubstitution(Arial, ArialFace);
    QApplication::setFont(Font(UiFace, UiPoints, false));

    // The application owns the translator. If the Qt translation file is missing, the translator
    // is not installed and Qt's own texts stay untranslated.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

QFont Typography::Font(const QString& family, double points, bool bold, bool underline) {
    QFont font(family);
    font.setPixelSize(PixelSize(points));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

int Typography::PixelSize(double points) {
    // At 96 dpi, 9 points give 9 × 96 / 72 = 12 pixels.
    return static_cast<int>(std::lround(points * DesignDpi / 72.0));
}

} // namespace kestrov
