#include "Pictures.h"

#include "resources/RawPicture.h"

#include <QFile>
#include <QImageReader>

namespace kestrov::Pictures {

namespace {

// In the format its suffix names: guessing from the contents first asks
// every image plugin, which loads each plugin and its libraries at start-up.
QPixmap Read(const QString& path) {
    const QByteArray format = path.section(QLatin1Char('.'), -1).toLatin1();
    if (format == "rgb32") {
        return QPixmap::fromImage(RawPicture::FromResource(path));
    }
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QString DoubleSizePath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

} // namespace

// Not through the pixmap cache: a picture that nothing shows any more, like
// the title during a game's result, gives its memory back.
QPixmap Load(const QString& path, qreal devicePixelRatio) {
    const QString doubleSize = DoubleSizePath(path);
    if (devicePixelRatio > 1.0 && QFile::exists(doubleSize)) {
        QPixmap picture = Read(doubleSize);
        picture.setDevicePixelRatio(2.0);
        return picture;
    }
    return Read(path);
}

// The window system takes the hot spot in the cursor picture's own pixels.
QCursor HandCursor(qreal devicePixelRatio) {
    const QPixmap hand = Load(Hand, devicePixelRatio);
    if (hand.isNull()) {
        return QCursor(Qt::PointingHandCursor);
    }
    const int scale = qRound(hand.devicePixelRatio());
    return QCursor(hand, 6 * scale, 0);
}

} // namespace kestrov::Pictures
