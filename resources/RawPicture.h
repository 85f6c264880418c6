#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kestrov::RawPicture {

// The title picture as the screen takes it: its width and height, then its
// pixels row by row in the 32-bit RGB layout of the screen's images. Compiled
// in without packing, it needs no decoding at all: the image reads the
// program's own pages, where a packed bitmap cost as much again as the rest
// of the start-up beyond an empty window.
QByteArray Encode(const QImage& picture);

// A null image when the data is not such a picture. The image refers to the
// data, which must outlive it.
QImage Decode(const QByteArray& data);

// The picture of an unpacked resource, read in place; a null image when
// there is none or it is packed.
QImage FromResource(const QString& path);

} // namespace kestrov::RawPicture
