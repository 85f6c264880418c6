/*
 * Writes and reads the raw picture format. It holds an 8-byte header of little-endian 32-bit width
 * and height, then width × 4 bytes per row of RGB32 pixels, with no gap between rows. Encode
 * converts any image to RGB32 and copies each scan line. Decode checks the header and the exact
 * length, then wraps the bytes in a QImage without copying when they are word aligned.
 * FromResource passes an uncompressed Qt resource's bytes to Decode in place.
 */
#include "RawPicture.h"

#include <QResource>
#include <QtEndian>
#include <cstdint>

namespace kestrov::RawPicture {

namespace {

constexpr qsizetype HeaderSize = 8;
constexpr qsizetype PixelSize = 4;

} // namespace

QByteArray Encode(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray data(HeaderSize, Qt::Uninitialized);
    qToLittleEndian<quint32>(static_cast<quint32>(pixels.width()), data.data());
    qToLittleEndian<quint32>(static_cast<quint32>(pixels.height()), data.data() + 4);
    for (int y = 0; y < pixels.height(); ++y) {
        data.append(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                    pixels.width() * PixelSize);
    }
    return data;
}

QImage Decode(const QByteArray& data) {
    if (data.size() < HeaderSize) {
        return {};
    }
    const auto width = qFromLittleEndian<quint32>(data.constData());
    const auto height = qFromLittleEndian<quint32>(data.constData() + 4);
    // Each side is capped and the length must match exactly: a 2 × 3 picture must be 8 + 2 × 3 × 4
    // = 32 bytes, and any other length gives a null image.
    if (width == 0 || height == 0 || width > 0x4000 || height > 0x4000 ||
        data.size() != HeaderSize + qsizetype(width) * height * PixelSize) {
        return {};
    }
    const auto* pixels = reinterpret_cast<const uchar*>(data.constData() + HeaderSize);
    const QImage view(pixels, int(width), int(height), int(width * PixelSize),
                      QImage::Format_RGB32);
    // An image reads its pixels a word at a time.
    const bool aligned = reinterpret_cast<std::uintptr_t>(pixels) % alignof(quint32) == 0;
    return aligned ? view : view.copy();
}

QImage FromResource(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    // fromRawData wraps the resource's bytes without copying them, so the image reads them where
    // they lie.
    return Decode(
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
}

} // namespace kestrov::RawPicture
