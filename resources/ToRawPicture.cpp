// Build tool: rewrites a picture as a raw picture, pixel for pixel.
// Usage: kestrov_to_raw_picture SOURCE.png TARGET.rgb32
#include "RawPicture.h"

#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kestrov_to_raw_picture SOURCE TARGET.rgb32\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    QFile target(QString::fromLocal8Bit(argv[2]));
    if (picture.isNull() || !target.open(QIODevice::WriteOnly) ||
        target.write(kestrov::RawPicture::Encode(picture)) < 0) {
        std::fprintf(stderr, "kestrov_to_raw_picture: cannot convert %s\n", argv[1]);
        return 1;
    }
    return 0;
}
