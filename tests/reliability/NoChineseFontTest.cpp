#include "core/GameState.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/windows/HelpWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QRawFont>

namespace kestrov::testing {
namespace {

// Run with FONTCONFIG_FILE naming a configuration with Latin faces only.
// Every meteorite falls straight at the ship, so the game ends on its own.
class NoChineseFont : public GameFixture {
protected:
    std::vector<double> Draws() const override { return {0.0}; }

    // Drawing the whole window must work even when every Chinese glyph is
    // missing.
    void ExpectDrawn(QWidget& window) {
        const QImage picture = window.grab().toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), window.size());
    }
};

TEST_F(NoChineseFont, TheGameStartsPlaysPausesAndEndsWithOnlyALatinFaceInstalled) {
    ASSERT_FALSE(QFontDatabase::families().isEmpty());
    ASSERT_TRUE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "a Chinese face is installed: FONTCONFIG_FILE did not take";
    // The game's own cut-down faces still draw its texts.
    EXPECT_TRUE(QRawFont::fromFont(QApplication::font()).supportsCharacter(QChar(0x64CD))); // 操
    EXPECT_EQ(State(), StateTitle);
    ExpectDrawn(Window());

    PressKey(Qt::Key_Return);
    ASSERT_EQ(State(), StatePlaying);
    FrameTicks(2);
    KeyDown(Qt::Key_Left);
    SteeringTicks(3);
    KeyUp(Qt::Key_Left);
    EXPECT_EQ(Game().Ship().X(), Int16(-22));
    PressKey(Qt::Key_F4);
    EXPECT_EQ(State(), StatePaused);
    EXPECT_EQ(Caption(), QStringLiteral("Kestrov-[已暂停]"));
    ExpectDrawn(Window());

    PressKey(Qt::Key_F4);
    ASSERT_EQ(State(), StatePlaying);
    ASSERT_LT(PlayUntilOver(1000), 1000);
    EXPECT_EQ(State(), StateOver);
    ExpectDrawn(Window());

    Choose("HelpItem");
    auto* help = Window().findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    ExpectDrawn(*help);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
