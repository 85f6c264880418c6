#include "XGameFixture.h"
#include "core/GameState.h"
#include "core/IKeyboard.h"
#include "tests/ui/support/UiTestMain.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <regex>
#include <xcb/xcb.h>

namespace kestrov::testing {
namespace {

// Counts the key presses and releases the X server sends, before the game's
// own filters see them (the filter installed last sees events first).
class ServerKeyCounter : public QAbstractNativeEventFilter {
public:
    int presses = 0;
    int releases = 0;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "xcb_generic_event_t") {
            const auto type =
                static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F;
            presses += type == XCB_KEY_PRESS ? 1 : 0;
            releases += type == XCB_KEY_RELEASE ? 1 : 0;
        }
        return false;
    }
};

// Counts the presses and releases of the left arrow that reach the window
// through Qt, whether or not Qt marks them as repeats.
class LeftArrowCounter : public QObject {
public:
    int presses = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (isKey && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Left) {
            ++(event->type() == QEvent::KeyPress ? presses : releases);
        }
        return false;
    }
};

// The game on a real X server (run-under-xvfb.sh) whose own auto-repeat is
// on. Keys come from xdotool through the XTEST extension, as from a
// keyboard, and a held key repeats as the server makes it repeat. The
// fixture holds the timers' events: each steering tick is taken by the test,
// after the X events that came in meanwhile, and the ship's step read after.
class RealXKeys : public XGameFixture {
protected:
    void SetUp() override {
        XGameFixture::SetUp();
        Xdo({"key", "Return"});
        ASSERT_TRUE(WaitFor([this] { return State() == StatePlaying; })) << "Enter, a game";
        Window().windowHandle()->installEventFilter(&counter);
        qApp->installNativeEventFilter(&server);
    }

    bool LeftDown() {
        KeyState keys;
        session->Keyboard().GetKeyboardState(keys);
        return (keys[VK_LEFT] & KeyDownBit) != 0;
    }

    int ShipX() { return Game().Ship().X().Value(); }

    // The X events of one steering interval, then the tick: 'm' when the
    // ship stepped 2 units left, '.' when it stood still, '?' otherwise.
    char Tick() {
        QTest::qWait(15);
        const int before = ShipX();
        SteeringTicks(1);
        const int step = ShipX() - before;
        return step == -2 ? 'm' : step == 0 ? '.' : '?';
    }

    ServerKeyCounter server;
    LeftArrowCounter counter;
};

TEST_F(RealXKeys, AHeldArrowThatTheServerRepeatsMovesTheShipEveryTickUntilItsReleaseAndNoFurther) {
    const int startX = ShipX();
    const int startY = Game().Ship().Y().Value();
    std::string steps;
    Xdo({"keydown", "Left"});
    // 100 ticks stay clear of the left edge: from -16 the ship has 142 steps.
    while (server.presses < 25 && steps.size() < 100) {
        steps += Tick();
    }
    ASSERT_GE(server.presses, 25) << "the X server did not repeat the key";
    // A release in between is what a tick could take for letting go.
    EXPECT_EQ(server.releases, 0) << "the key repeated with releases";
    // Nothing acts on a repeat, so none is handed to Qt to answer.
    EXPECT_EQ(counter.presses, 1) << "repeats reached Qt";
    Xdo({"keyup", "Left"});
    while (LeftDown() && steps.size() < 130) {
        steps += Tick();
    }
    ASSERT_FALSE(LeftDown()) << "the release never arrived";
    const std::size_t released = steps.size();
    for (int i = 0; i < 20; ++i) {
        steps += Tick();
    }

    SCOPED_TRACE(steps);
    // Still until the press arrives, one step every tick while the key is
    // held, however many repeats came, and still from the release on.
    EXPECT_TRUE(std::regex_match(steps, std::regex(R"(\.*m+\.*)")));
    EXPECT_EQ(steps.find('m', released), std::string::npos);
    const auto moves = std::count(steps.begin(), steps.end(), 'm');
    EXPECT_EQ(ShipX(), startX - 2 * static_cast<int>(moves));
    EXPECT_EQ(Game().Ship().Y().Value(), startY);
}

// Another program takes the keyboard while an arrow is held, and the
// arrow is let go there: the game lets go of it too, and it stays up once
// the game has the keyboard back.
TEST_F(RealXKeys, AnArrowHeldWhileAnotherProgramTakesTheKeyboardCountsAsReleased) {
    Xdo({"keydown", "Left"});
    ASSERT_TRUE(WaitFor([this] { return LeftDown(); })) << "the press of the left arrow";
    QProcess other;
    other.start(QStringLiteral("xmessage"),
                {QStringLiteral("-title"), QStringLiteral("kestrov-other-program"),
                 QStringLiteral("-geometry"), QStringLiteral("+900+800"), QStringLiteral("away")});
    ASSERT_TRUE(other.waitForStarted()) << "xmessage (Debian package x11-utils)";
    Xdo({"search", "--sync", "--name", "kestrov-other-program", "windowfocus", "--sync"});
    ASSERT_TRUE(WaitFor([this] { return !LeftDown(); })) << "the keyboard going elsewhere";
    const int whereFocusWent = ShipX();
    std::string steps;
    for (int i = 0; i < 10; ++i) {
        steps += Tick();
    }
    Xdo({"keyup", "Left"});
    Xdo({"windowfocus", "--sync", QString::number(Window().winId())});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    for (int i = 0; i < 10; ++i) {
        steps += Tick();
    }
    EXPECT_EQ(steps, std::string(20, '.'));
    EXPECT_EQ(ShipX(), whereFocusWent);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
