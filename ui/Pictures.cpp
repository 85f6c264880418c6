/*
 * Loads pictures by path, preferring an "@2x" file on high-density screens. It builds the hand
 * cursor from one of them and maps a resource name to its picture path.
 */
#include "Pictures.h"

#include <QFile>

namespace kestrov::Pictures {

namespace {

QString DoubleSizePath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

} // namespace

QPixmap Load(const QString& path, qreal devicePixelRatio) {
    const QString doubleSize = DoubleSizePath(path);
    if (devicePixelRatio > 1.0 && QFile::exists(doubleSize)) {
        QPixmap picture(doubleSize);
        // Marking the double-size file as ratio 2 makes it draw at the plain picture's logical
        // size.
        picture.setDevicePixelRatio(2.0);
        return picture;
    }
    return QPixmap(path);
}

// The window system takes the hot spot in the cursor picture's own pixels.
QCursor HandCursor(qreal devicePixelRatio) {
    const QPixmap hand = Load(Hand, devicePixelRatio);
    if (hand.isNull()) {
        return QCursor(Qt::PointingHandCursor);
    }
    const int scale = qRound(hand.devicePixelRatio());
    // The hot spot is 6 pixels in on the plain picture and 12 on the double-size one.
    return QCursor(hand, 6 * scale, 0);
}

QString ResourcePath(std::string_view name) {
    // Only "LOGO" is known; any other name gives an empty path.
    if (name == "LOGO") {
        return Logo;
    }
    return {};
}

} // namespace kestrov::Pictures
