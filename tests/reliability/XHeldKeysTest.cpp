#include "XGameFixture.h"
#include "core/GameState.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/windows/HelpWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <functional>

namespace kestrov::testing {
namespace {

// Keys held on a real X server (run-under-xvfb.sh, with or without a window
// manager) in one of the game's windows, repeating there and in the main
// window once the first has closed, until let go: one action per press.
class HeldAcrossWindows : public XGameFixture {
protected:
    // Every meteorite falls straight onto the idle ship.
    std::vector<double> Draws() const override { return {0.0}; }

    void TearDown() override {
        holder.waitForFinished();
        XGameFixture::TearDown();
    }

    // Presses a key after a moment and holds it well past the server's
    // repeat delay, from a process of its own, so that the game goes on
    // handling events meanwhile, in its modal loops too.
    void Hold(const char* key) {
        holder.start(QStringLiteral("xdotool"),
                     {QStringLiteral("sleep"), QStringLiteral("0.5"), QStringLiteral("keydown"),
                      QString::fromLatin1(key), QStringLiteral("sleep"), QStringLiteral("0.8"),
                      QStringLiteral("keyup"), QString::fromLatin1(key)});
        ASSERT_TRUE(holder.waitForStarted()) << "xdotool";
    }

    void WaitForTheRelease() {
        ASSERT_TRUE(WaitFor([this] { return holder.state() == QProcess::NotRunning; }))
            << "the key let go";
        QTest::qWait(200);
    }

    // Given the keyboard as a window manager gives it to a new window; with
    // none, xdotool does.
    HelpWindow* OpenHelp() {
        Choose("HelpItem");
        auto* help = Window().findChild<HelpWindow*>();
        if (help != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
            Xdo({"windowfocus", "--sync", QString::number(help->winId())});
            EXPECT_TRUE(WaitFor([help] { return QApplication::activeWindow() == help; }))
                << "help active";
        }
        return help;
    }

    void GoToResultPanel() {
        PressKey(Qt::Key_Return);
        ASSERT_LT(PlayUntilOver(1000), 1000);
    }

    QProcess holder;
};

TEST_F(HeldAcrossWindows, F1HeldInHelpClosesItAndLeavesThePausedGameAsItWas) {
    PressKey(Qt::Key_Return);
    const kestrov::Ship* ship = &Game().Ship();
    // Closed, it deletes itself.
    const QPointer<HelpWindow> help = OpenHelp();
    ASSERT_FALSE(help.isNull());
    Hold("F1");
    WaitForTheRelease();
    EXPECT_TRUE(help.isNull() || !help->isVisible());
    EXPECT_EQ(State(), StatePaused);
    EXPECT_EQ(&Game().Ship(), ship) << "the paused game was thrown away";
    EXPECT_EQ(Caption(), QStringLiteral("Kestrov-[已暂停]"));
}

TEST_F(HeldAcrossWindows, F4HeldInHelpClosesItAndLeavesTheGamePaused) {
    PressKey(Qt::Key_Return);
    ASSERT_NE(OpenHelp(), nullptr);
    Hold("F4");
    WaitForTheRelease();
    EXPECT_EQ(State(), StatePaused);
}

TEST_F(HeldAcrossWindows, EnterHeldInHelpOverTheTitleStartsNoGame) {
    ASSERT_NE(OpenHelp(), nullptr);
    Hold("Return");
    WaitForTheRelease();
    EXPECT_EQ(State(), StateTitle);
}

TEST_F(HeldAcrossWindows, EnterHeldOnTheCopysMessageBoxClosesItAndLeavesTheResultPanel) {
    GoToResultPanel();
    messageBoxes.LeaveOpen();
    Hold("Return");
    // The copy's message box is modal: the click returns once Enter closed it.
    QTest::mouseClick(&Control("CopyLink"), Qt::LeftButton);
    WaitForTheRelease();
    EXPECT_EQ(State(), StateOver);
    EXPECT_TRUE(Window().ResultPanel().isVisible());
}

TEST_F(HeldAcrossWindows, EnterHeldInTheAboutWindowClosesItAndLeavesTheResultPanel) {
    GoToResultPanel();
    Hold("Return");
    // Modal: the command returns once Enter closed the window.
    Choose("AboutItem");
    WaitForTheRelease();
    EXPECT_EQ(State(), StateOver);
    EXPECT_TRUE(Window().ResultPanel().isVisible());
}

TEST_F(HeldAcrossWindows, AnArrowHeldThroughAMenuSteersOnOnceTheMenuCloses) {
    PressKey(Qt::Key_Return);
    Xdo({"keydown", "Right"});
    ASSERT_TRUE(WaitFor([this] { return session->Keyboard().AnyArrowDown(); }))
        << "the arrow's press";
    Xdo({"key", "alt+c"});
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        << "the menu open";
    QTest::qWait(300);
    Xdo({"key", "Escape"});
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
        << "the menu closed";
    const int x = Game().Ship().X().Value();
    SteeringTicks(3);
    EXPECT_EQ(Game().Ship().X().Value(), x + 6) << "the held arrow no longer steered";
    Xdo({"keyup", "Right"});
    ASSERT_TRUE(WaitFor([this] { return !session->Keyboard().AnyArrowDown(); }))
        << "the arrow's release";
    SteeringTicks(3);
    EXPECT_EQ(Game().Ship().X().Value(), x + 6);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
