// Build tool: rewrites a picture as an uncompressed bitmap, pixel for pixel.
// Usage: kestrov_to_bitmap SOURCE.png TARGET.bmp
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kestrov_to_bitmap SOURCE TARGET.bmp\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]), "BMP")) {
        std::fprintf(stderr, "kestrov_to_bitmap: cannot convert %s\n", argv[1]);
        return 1;
    }
    return 0;
}
