#include "resources/RawPicture.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QResource>
#include <QString>
#include <gtest/gtest.h>

namespace {

enum class Background { Opaque, Transparent, Free };

struct PictureCase {
    const char* path;
    int width;
    int height;
    Background background;
};

void PrintTo(const PictureCase& picture, std::ostream* out) {
    *out << picture.path;
}

QString DoubledPath(const char* path) {
    QString doubled = QString::fromUtf8(path);
    return doubled.insert(doubled.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

QImage Load(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

bool CornersAreTransparent(const QImage& image) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    return qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(right, 0)) == 0 &&
           qAlpha(image.pixel(0, bottom)) == 0 && qAlpha(image.pixel(right, bottom)) == 0;
}

bool IsOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255) {
                return false;
            }
        }
    }
    return true;
}

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, HasItsPixelSizeAndATwiceAsLargeRendering) {
    const PictureCase picture = GetParam();
    const QImage single(QString::fromUtf8(picture.path));
    const QImage doubled(DoubledPath(picture.path));
    ASSERT_FALSE(single.isNull());
    ASSERT_FALSE(doubled.isNull());
    EXPECT_EQ(single.size(), QSize(picture.width, picture.height));
    EXPECT_EQ(doubled.size(), QSize(2 * picture.width, 2 * picture.height));
}

TEST_P(Picture, KeepsItsBackgroundAtBothSizes) {
    const PictureCase picture = GetParam();
    for (const QString& path : {QString::fromUtf8(picture.path), DoubledPath(picture.path)}) {
        const QImage image = Load(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        if (picture.background == Background::Opaque) {
            EXPECT_TRUE(IsOpaque(image)) << path.toStdString();
        } else if (picture.background == Background::Transparent) {
            EXPECT_TRUE(CornersAreTransparent(image)) << path.toStdString();
        }
    }
}

// The tests' screen has a pixel ratio of 2 (see GuiEnvironment.cpp): an icon
// made from the plain name must find the @2x file next to it.
TEST_P(Picture, IsFoundAtTwiceTheSizeByAnIconOnAHighDensityScreen) {
    const PictureCase picture = GetParam();
    const QSize size(picture.width, picture.height);
    const QPixmap pixmap = QIcon(QString::fromUtf8(picture.path)).pixmap(size);
    EXPECT_EQ(pixmap.size(), 2 * size);
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, Picture,
    ::testing::Values(PictureCase{":/pictures/plane.png", 32, 32, Background::Transparent},
                      PictureCase{":/pictures/plane-large.png", 64, 64, Background::Transparent},
                      PictureCase{":/icons/kestrov.png", 96, 96, Background::Transparent},
                      PictureCase{":/pictures/celebration.png", 137, 137, Background::Free},
                      PictureCase{":/pictures/hand.png", 32, 32, Background::Transparent},
                      PictureCase{":/pictures/key-f1.png", 30, 30, Background::Free},
                      PictureCase{":/pictures/key-f4.png", 30, 30, Background::Free},
                      PictureCase{":/pictures/arrow-keys.png", 83, 58, Background::Free},
                      PictureCase{":/pictures/help-icon.png", 32, 32, Background::Free}),
    [](const ::testing::TestParamInfo<PictureCase>& info) {
        // ":/pictures/plane-large.png" is "PlaneLarge".
        const QString file = QString::fromUtf8(info.param.path).section(QLatin1Char('/'), -1);
        std::string name;
        for (const QString& word : file.section(QLatin1Char('.'), 0, 0).split(QLatin1Char('-'))) {
            name += (word.left(1).toUpper() + word.mid(1)).toStdString();
        }
        return name;
    });

// The title picture goes into the program as a raw picture made from the
// drawn PNG at build time; nothing of the drawing may be lost on the way, and
// it must be stored unpacked to be read in place.
TEST(TitlePicture, IsTheDrawingPixelForPixelAtBothSizesStoredUnpacked) {
    const QString drawings = qEnvironmentVariable("KESTROV_PICTURES_DIR");
    ASSERT_FALSE(drawings.isEmpty());
    for (const auto& [name, size] : {std::pair{QStringLiteral("logo"), QSize(600, 500)},
                                     std::pair{QStringLiteral("logo@2x"), QSize(1200, 1000)}}) {
        const QString path = QStringLiteral(":/pictures/") + name + QStringLiteral(".rgb32");
        EXPECT_EQ(QResource(path).compressionAlgorithm(), QResource::NoCompression);
        const QImage drawn = Load(drawings + QLatin1Char('/') + name + QStringLiteral(".png"));
        const QImage compiled =
            kestrov::RawPicture::FromResource(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(drawn.isNull()) << name.toStdString();
        EXPECT_EQ(compiled.size(), size);
        EXPECT_TRUE(IsOpaque(drawn)) << name.toStdString();
        EXPECT_EQ(compiled, drawn) << name.toStdString();
    }
}

// The cursor's hot spot (6, 0) must lie on the fingertip, and nothing else of
// the hand may reach the top row, or clicks would land beside the finger.
TEST(HandCursor, HotSpotIsTheOnlyTipOfTheHandInTheTopRow) {
    const QImage hand = Load(QStringLiteral(":/pictures/hand.png"));
    EXPECT_GE(qAlpha(hand.pixel(6, 0)), 128);
    for (int x = 0; x < hand.width(); ++x) {
        if (x < 4 || x > 8) {
            EXPECT_EQ(qAlpha(hand.pixel(x, 0)), 0) << "column " << x;
        }
    }
}

// The game tests hits 12 pixels right of and below the sprite's corner, so the
// ship must sit around that point, not in the middle of the picture.
TEST(WarshipSprite, ShipIsCentredNearTheHitCentre) {
    const QImage sprite = Load(QStringLiteral(":/pictures/plane.png"));
    QRect ship;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            if (qAlpha(sprite.pixel(x, y)) >= 128) {
                ship |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(ship.isEmpty());
    EXPECT_NEAR((ship.left() + ship.right() + 1) / 2.0, 14, 2);
    EXPECT_NEAR((ship.top() + ship.bottom() + 1) / 2.0, 14, 2);
    EXPECT_GE(ship.width(), 24);
    EXPECT_GE(ship.height(), 24);
}

} // namespace
