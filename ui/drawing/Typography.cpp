#include "Typography.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QResource>
#include <QTranslator>
#include <cmath>

namespace kestrov {

namespace {

// Read in place from the program's unpacked resources.
void AddFace(const QString& path) {
    const QResource face(path);
    if (face.isValid() && face.compressionAlgorithm() == QResource::NoCompression) {
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size()));
    } else {
        QFontDatabase::addApplicationFont(path);
    }
}

} // namespace

void Typography::Install(QApplication& app) {
    AddFace(QStringLiteral(":/fonts/KestrovSans.otf"));
    AddFace(QStringLiteral(":/fonts/KestrovSerif-Bold.otf"));
    // A character missing from a face is looked for in its substitutes, then
    // in the default face, then in whatever the system has.
    QFont::insertSubstitutions(SongTi, {SongTiFace, SongTiFullFace});
    QFont::insertSubstitution(UiFace, UiFullFace);
    QFont::insertSubstitution(Arial, ArialFace);
    QApplication::setFont(Font(UiFace, UiPoints, false));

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
    return static_cast<int>(std::lround(points * DesignDpi / 72.0));
}

} // namespace kestrov
