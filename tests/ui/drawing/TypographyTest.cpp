/*
 * Checks the game's own faces. The song-ti font and the application default must resolve to the
 * game's families at the design pixel sizes and cover every character the game shows, and Arial
 * must map to a face with the same metrics. Glyphs must render as real, distinct shapes.
 * Characters the game's faces lack must still render through the installed faces, and Qt's
 * standard buttons must read in Chinese.
 */
#include "ui/drawing/Typography.h"

#include "tests/ui/support/UiTestMain.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <gtest/gtest.h>

namespace kestrov::testing {
namespace {

// The characters each of the game's faces must hold by itself.
const QString ChineseTexts = QStringLiteral("时间:水平:头衔:复制成绩到剪贴板——《Kestrov》★☆"
                                            "见习飞行员正式战舰少尉上校将王牌舰长骨灰级分秒"
                                            "操作开始新游戏暂停继续退出设置按键帮助说明关于已");

bool DrawsEveryCharacter(const QFont& font, const QString& text) {
    const QRawFont raw = QRawFont::fromFont(font);
    // Only the single face that QRawFont::fromFont resolves is checked, so a character reached
    // through fallback does not count.
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return raw.supportsCharacter(c); });
}

TEST(Typography, DrawsSongTiWithTheSimplifiedChineseSerifFaceAtTheDesignPixelSizes) {
    // At 4 pixels per 3 points, 18.75 points gives 25 pixels and 15 points gives 20.
    for (const auto& [points, pixels] : {std::pair{18.75, 25}, std::pair{15.0, 20}}) {
        const QFont font = Typography::Font(Typography::SongTi, points, true);
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), QStringLiteral("Kestrov Serif"));
        EXPECT_EQ(shown.pixelSize(), pixels) << points;
        EXPECT_TRUE(shown.bold());
        EXPECT_TRUE(DrawsEveryCharacter(font, ChineseTexts));
    }
}

TEST(Typography, GivesTheWindowsASimplifiedChineseDefaultFontWhateverTheLocale) {
    // The default font must not depend on the locale, so it is checked with the C locale set.
    QLocale::setDefault(QLocale::c());
    const QFontInfo shown(QApplication::font());
    EXPECT_EQ(shown.family(), QStringLiteral("Kestrov Sans"));
    EXPECT_EQ(shown.pixelSize(), 12);
    EXPECT_TRUE(DrawsEveryCharacter(QApplication::font(), ChineseTexts));
}

TEST(Typography, DrawsArialWithAFaceOfTheSameMetrics) {
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(),
              QStringLiteral("Liberation Sans"));
}

// Glyphs as drawn: a missing one would show as the same box for each.
class Glyphs {
public:
    explicit Glyphs(QFont font) : font_(std::move(font)) {}
    QImage Render(const QString& text) const {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font_);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
        return image;
    }
    // A real shape differs both from the rendering of U+E000, a private-use code point, and from a
    // blank space.
    bool RealShape(const QString& character) const {
        const QImage glyph = Render(character);
        return glyph != Render(QString(QChar(0xE000))) && glyph != Render(QStringLiteral(" "));
    }

private:
    QFont font_;
};

TEST(Typography, ChineseGlyphsAreRealShapesNotBoxes) {
    const Glyphs glyphs(Typography::Font(Typography::SongTi, 18.75, true));
    for (const QString& character :
         {QStringLiteral("时"), QStringLiteral("间"), QStringLiteral("头")}) {
        EXPECT_TRUE(glyphs.RealShape(character)) << character.toStdString();
    }
    EXPECT_NE(glyphs.Render(QStringLiteral("时")), glyphs.Render(QStringLiteral("间")));
}

// The game's own faces hold only its characters; any other comes from the
// installed face behind them.
TEST(Typography, CharactersTheGameNeverShowsStillComeFromTheInstalledFaces) {
    const QChar rare(0x9F8D); // 龍
    const QFont songTi = Typography::Font(Typography::SongTi, 15, true);
    for (const QFont& cutDown : {songTi, QApplication::font()}) {
        // The game's faces must lack the rare character, so a pass in the second loop shows that
        // its shape came from another face.
        EXPECT_FALSE(QRawFont::fromFont(cutDown).supportsCharacter(rare))
            << cutDown.family().toStdString();
    }
    for (const QFont& font :
         {songTi, QApplication::font(), Typography::Font(Typography::Arial, 12.75, false)}) {
        EXPECT_TRUE(Glyphs(font).RealShape(QString(rare))) << font.family().toStdString();
    }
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
