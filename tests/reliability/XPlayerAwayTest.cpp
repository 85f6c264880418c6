#include "XGameFixture.h"
#include "core/GameState.h"
#include "tests/ui/support/UiTestMain.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>

namespace kestrov::testing {
namespace {

// The game on a real X server (run-under-xvfb.sh), and another program's
// window there: xmessage, given the keyboard by xdotool.
class PlayerAway : public XGameFixture {
protected:
    void SetUp() override {
        XGameFixture::SetUp();
        PressKey(Qt::Key_Return);
        ASSERT_EQ(State(), StatePlaying);
    }

    void TearDown() override {
        other.kill();
        other.waitForFinished();
        XGameFixture::TearDown();
    }

    QProcess other;
};

TEST_F(PlayerAway, AnotherProgramTakingTheKeyboardPausesTheGameAndNothingContinuesIt) {
    other.start(QStringLiteral("xmessage"),
                {QStringLiteral("-title"), QStringLiteral("kestrov-other-program"),
                 QStringLiteral("-geometry"), QStringLiteral("+900+800"), QStringLiteral("away")});
    ASSERT_TRUE(other.waitForStarted()) << "xmessage (Debian package x11-utils)";
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--sync"),
                                 QStringLiteral("--name"), QStringLiteral("kestrov-other-program"),
                                 QStringLiteral("windowfocus"), QStringLiteral("--sync")}),
              0);
    EXPECT_TRUE(WaitFor([this] { return State() == StatePaused; }));
    EXPECT_EQ(Caption(), QStringLiteral("Kestrov-[已暂停]"));
    EXPECT_EQ(Action("PauseItem").text(), QStringLiteral("继续"));

    // Given back the same way: the server may refuse the game's own request,
    // which carries an older time than xdotool's.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                 QString::number(Window().winId())}),
              0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QTest::qWait(100);
    EXPECT_EQ(State(), StatePaused);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
