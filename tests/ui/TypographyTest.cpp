/*
 * Checks the fonts the game draws with. The song-ti font and the application default must resolve
 * to the expected installed families at the expected pixel sizes and cover every character the
 * game shows. Arial must resolve to a face with the same metrics, Chinese glyphs must render as
 * distinct shapes, and Qt's own button texts must be translated.
 */
#include "Typography.h"

#include "UiTestMain.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <gtest/gtest.h>

namespace kestrov::testing {
namespace {

// Every character that each face must draw by itself, without falling back to another face.
const QString ChineseTexts = QStringLiteral("时间:水平:头衔:复制成绩到剪贴板——《Kestrov》★☆"
                                            "见习飞行员正式战舰少尉上校将王牌舰长骨灰级分秒"
                                            "操作开始新游戏暂停继续退出设置按键帮助说明关于已");

bool DrawsEveryCharacter(const QFont& font, const QString& text) {
    // QRawFont::fromFont yields the one face the font resolves to, so a character drawn only
    // through fallback counts as unsupported.
    const QRawFont raw = QRawFont::fromFont(font);
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return raw.supportsCharacter(c); });
}

TEST(Typography, DrawsSongTiWithTheSimplifiedChineseSerifFaceAtTheDesignPixelSizes) {
    // At 4 pixels per 3 points, 18.75 points is 25 pixels and 15 points is 20.
    for (const auto& [points, pixels] : {std::pair{18.75, 25}, std::pair{15.0, 20}}) {
        const QFont font = Typography::Font(Typography::SongTi, points, true);
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), QStringLiteral("Noto Serif CJK SC"));
        EXPECT_EQ(shown.pixelSize(), pixels) << points;
        EXPECT_TRUE(shown.bold());
        EXPECT_TRUE(DrawsEveryCharacter(font, ChineseTexts));
    }
}

TEST(Typography, GivesTheWindowsASimplifiedChineseDefaultFontWhateverTheLocale) {
    // With the C locale as the default, the application font must still be the Chinese face, so
    // the choice cannot depend on the locale.
    QLocale::setDefault(QLocale::c());
    const QFontInfo shown(QApplication::font());
    EXPECT_EQ(shown.family(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(shown.pixelSize(), 12);
    EXPECT_TRUE(DrawsEveryCharacter(QApplication::font(), ChineseTexts));
}

TEST(Typography, DrawsArialWithAFaceOfTheSameMetrics) {
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(),
              QStringLiteral("Liberation Sans"));
}

TEST(Typography, ChineseGlyphsAreRealShapesNotBoxes) {
    const QFont font = Typography::Font(Typography::SongTi, 18.75, true);
    auto render = [&](const QString& text) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
        return image;
    };
    // U+E000 lies in Unicode's private use area. Its rendering stands for what the face draws for
    // a character it lacks, and the space stands for a blank result.
    const QImage missing = render(QString(QChar(0xE000)));
    for (const QString& character :
         {QStringLiteral("时"), QStringLiteral("间"), QStringLiteral("头")}) {
        const QImage glyph = render(character);
        EXPECT_NE(glyph, missing) << character.toStdString();
        EXPECT_NE(glyph, render(QStringLiteral(" "))) << character.toStdString();
    }
    // Two different characters must also render differently, not as one shared shape.
    EXPECT_NE(render(QStringLiteral("时")), render(QStringLiteral("间")));
}

TEST(Typography, QtsOwnButtonsReadInChinese) {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
