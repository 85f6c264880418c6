/*
 * Tests that the arrow keys steer the ship through the steering timer. Each test starts in play
 * with the ship at (-16, 16) in field units, where x grows to the right and y grows upward. The
 * test holds real key events on the main window and then either calls the steering tick directly
 * or runs the fake clock so the held timer delivers its ticks. Each tick moves the ship 2 units
 * per held axis. The tests read back the game's ship position and the sprite's pixel position, and
 * they check how the keyboard state survives auto-repeat, focus loss and menus.
 */
#include "core/GameState.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/TimerSeam.h"
#include "tests/ui/support/UiTestMain.h"

#include <QApplication>
#include <QWindow>

namespace kestrov::testing {
namespace {

class Steering : public GameFixture {
protected:
    // Return puts the game into play before every test, which is why the last test can expect
    // StatePlaying without starting the game itself.
    void SetUp() override {
        GameFixture::SetUp();
        PressKey(Qt::Key_Return);
    }

    // The game's ship position as a point in field units, so a test can compare it against an
    // expected position in one expectation.
    QPoint Ship() { return {Game().Ship().X().Value(), Game().Ship().Y().Value()}; }

    // Where the sprite's top-left corner stands for a ship position: field
    // units over the 596 x 496 client area inside the 2-pixel border.
    static QPoint SpriteAt(QPoint ship) {
        // For example, the start (-16, 16) gives x = 2 + qRound(284 * 596 / 600) = 2 + 282 = 284
        // and y = 2 + qRound(234 * 496 / 500) = 2 + 232 = 234.
        return {2 + qRound((ship.x() + 300) * 596.0 / 600),
                2 + qRound((250 - ship.y()) * 496.0 / 500)};
    }

    // Every key goes down before the first tick and comes up after the last one, so each tick sees
    // all the keys held together.
    void Hold(std::initializer_list<Qt::Key> keys, int steeringTicks) {
        for (Qt::Key key : keys) {
            KeyDown(key);
        }
        SteeringTicks(steeringTicks);
        for (Qt::Key key : keys) {
            KeyUp(key);
        }
    }
};

// A steering tick with no arrow down moves nothing, so the timer sleeps
// after one; the next press wakes it onto the ticks it always had.
TEST_F(Steering, TheSteeringTimerSleepsWithNoArrowDownAndAPressWakesItOntoItsGrid) {
    Timer& steering = Window().SteeringTimer();
    // After one 15 ms tick that finds no arrow down, the timer is still enabled but no longer
    // armed, so it will not wake the process.
    RunClock(15);
    EXPECT_TRUE(steering.Asleep());
    EXPECT_FALSE(TimerSeam::Armed(steering));
    EXPECT_TRUE(steering.Enabled());
    RunClock(100);
    KeyDown(Qt::Key_Left);
    EXPECT_TRUE(TimerSeam::Armed(steering));
    // By now 115 ms have run; the next 15 ms mark of the timer's grid is at 120 ms, which is 5 ms
    // away.
    EXPECT_EQ(steering.DueInMs(), 5);
    // These 50 ms deliver ticks at 5, 20, 35 and 50 ms, which is four steps of 2 units to the
    // left, from -16 to -24.
    RunClock(5 + 3 * 15);
    EXPECT_EQ(Ship(), QPoint(-16 - 4 * 2, 16));
    KeyUp(Qt::Key_Left);
    // Releasing the key does not put the timer to sleep at once; only the next tick, which finds
    // no arrow down, does.
    EXPECT_FALSE(steering.Asleep());
    RunClock(15);
    EXPECT_TRUE(steering.Asleep());
    EXPECT_EQ(Ship(), QPoint(-16 - 4 * 2, 16));
}

struct DirectionCase {
    Qt::Key key;
    QPoint oneStep;
    QPoint bound;
};

TEST_F(Steering, EachArrowStepsTwoUnitsPerTickAndStopsAtItsBound) {
    // Each case gives the position after one tick from the start, and the bound where that
    // direction stops.
    const DirectionCase cases[] = {
        {Qt::Key_Left, {-18, 16}, {-300, 16}},
        {Qt::Key_Right, {-14, 16}, {268, 16}},
        {Qt::Key_Up, {-16, 18}, {-16, 250}},
        {Qt::Key_Down, {-16, 14}, {-16, -218}},
    };
    for (const DirectionCase& direction : cases) {
        // F1 brings the ship back to (-16, 16) between directions, which is where each oneStep is
        // reckoned from.
        PressKey(Qt::Key_F1);
        Hold({direction.key}, 1);
        EXPECT_EQ(Ship(), direction.oneStep) << direction.key;
        EXPECT_EQ(Window().ShipSprite().pos(), SpriteAt(direction.oneStep)) << direction.key;

        // 400 ticks are 800 units, more than the distance to any bound, so the ship must end up
        // resting against it.
        Hold({direction.key}, 400);
        EXPECT_EQ(Ship(), direction.bound) << direction.key;
        EXPECT_EQ(Window().ShipSprite().pos(), SpriteAt(direction.bound)) << direction.key;
    }
}

TEST_F(Steering, TwoArrowsOfDifferentAxesStepDiagonally) {
    // Five ticks on each axis give (-16 - 10, 16 + 10).
    Hold({Qt::Key_Left, Qt::Key_Up}, 5);
    EXPECT_EQ(Ship(), QPoint(-26, 26));
}

TEST_F(Steering, AReleasedArrowStopsTheShip) {
    Hold({Qt::Key_Right}, 3);
    // The three held ticks move the ship from -16 to -10; the ten ticks after the release move it
    // nothing.
    SteeringTicks(10);
    EXPECT_EQ(Ship(), QPoint(-10, 16));
}

TEST_F(Steering, AutoRepeatNeitherPressesNorReleases) {
    QWindow* window = Window().windowHandle();
    const bool autoRepeat = true;
    KeyDown(Qt::Key_Left);
    // An auto-repeat release of Left must not end the hold, and an auto-repeat press of Up must
    // not start one, so the one tick moves only left.
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, {}, autoRepeat);
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, {}, autoRepeat);
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, {}, autoRepeat);
    SteeringTicks(1);
    EXPECT_EQ(Ship(), QPoint(-18, 16));
}

// Its release goes to the other program.
TEST_F(Steering, NoArrowStaysDownOnceAnotherProgramTakesTheKeyboard) {
    KeyDown(Qt::Key_Left);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    // The inactive state has to clear the keyboard's held arrows; reactivating does not bring Left
    // back, so the tick moves nothing.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !session->Keyboard().AnyArrowDown(); }));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    SteeringTicks(1);
    EXPECT_EQ(Ship(), QPoint(-16, 16));
}

// A menu is one of the game's windows: an arrow held while it is open
// still steers, and steers on once it closes, without a fresh press.
TEST_F(Steering, AnArrowHeldThroughAMenuSteersWhileItIsOpenAndOnceItCloses) {
    KeyDown(Qt::Key_Right);
    // Alt+C opens a popup menu; the assertion makes sure the ticks below really run while a popup
    // is open.
    PressKey(Qt::Key_C, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    SteeringTicks(1);
    EXPECT_EQ(Ship(), QPoint(-14, 16));
    QApplication::activePopupWidget()->close();
    SteeringTicks(1);
    EXPECT_EQ(Ship(), QPoint(-12, 16));
    KeyUp(Qt::Key_Right);
    SteeringTicks(1);
    EXPECT_EQ(Ship(), QPoint(-12, 16));
}

// Counts the key events that reach a control.
class KeyCounter : public QObject {
public:
    // Key presses and releases seen, counted together.
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Each press or release adds 1. Returning false lets the event go on to the control, so
        // the counter only watches.
        keys += event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        return false;
    }
};

TEST_F(Steering, ArrowsNeverReachTheControlThatHasTheFocus) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    KeyCounter counter;
    focus->installEventFilter(&counter);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        // Each PressKey is a press and a release; none of them may reach the control, move the
        // focus or open a popup.
        PressKey(key);
    }
    EXPECT_EQ(counter.keys, 0);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A non-arrow key does reach the control: its press and its release make 2.
    PressKey(Qt::Key_A);
    EXPECT_EQ(counter.keys, 2);
}

TEST_F(Steering, OtherKeysLeaveTheShipAlone) {
    // Letter and space keys held through five ticks must neither move the ship nor end the play.
    KeyDown(Qt::Key_A);
    KeyDown(Qt::Key_Space);
    SteeringTicks(5);
    EXPECT_EQ(Ship(), QPoint(-16, 16));
    EXPECT_EQ(State(), StatePlaying);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
