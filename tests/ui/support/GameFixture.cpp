/*
 * Runs the whole game for each test with a fake clock, fake random draws and fake identifiers.
 * SetUp builds the session from these fakes and starts it. It then filters out the toolkit timer
 * events of the frame and steering timers, so ticks come only from the helpers here. The key
 * helpers send real key events to the main window's window handle. Ticks come either from direct
 * calls to the tick slots or from RunClock, which delivers each timer when the fake clock makes it
 * due. TearDown checks how many message boxes appeared, closes any other visible top-level window
 * and then destroys the session.
 */
#include "GameFixture.h"

#include "TimerSeam.h"
#include "core/GameState.h"

#include <QAction>
#include <QApplication>
#include <QWindow>
#include <stdexcept>
#include <string>

namespace kestrov::testing {

namespace {

// A missing control fails the test that looked for it, and that test alone:
// GoogleTest reports the exception and goes on with the next test.
template <typename Object> Object& Found(Object* found, const char* kind, const char* name) {
    if (found == nullptr) {
        throw std::runtime_error(std::string("the main window has no ") + kind + " named " + name);
    }
    return *found;
}

} // namespace

void GameFixture::SetUp() {
    // The draws come from the virtual Draws, so a derived fixture can choose other meteorites;
    // they must exist before the session that is given them.
    random = std::make_unique<FakeRandom>(Draws());
    session = std::make_unique<GameSession>(ticks, *random, guids);
    ASSERT_TRUE(session->Start());
    // The timer filters go on after Start has succeeded; a failed start ends SetUp at the
    // assertion above.
    TimerSeam::Toolkit(Window().FrameTimer()).installEventFilter(&timerHold);
    TimerSeam::Toolkit(Window().SteeringTimer()).installEventFilter(&timerHold);
    // Key events are sent to the main window's handle, so the window must be active before any
    // test presses a key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
}

void GameFixture::TearDown() {
    // The message-box count is checked before other windows are closed, so a box closed by
    // TearDown itself is not counted.
    EXPECT_EQ(messageBoxes.Boxes().size(), expectedMessageBoxes);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Windows left open, such as a menu or a dialog, are closed while the session that owns
        // the main window still exists.
        if (window != session->Window() && window->isVisible()) {
            window->close();
        }
    }
    session.reset();
}

std::vector<double> GameFixture::Draws() const {
    // Thirteen fixed draws in [0, 1).
    return {0.61, 0.13, 0.47, 0.29, 0.83, 0.05, 0.72, 0.38, 0.94, 0.21, 0.56, 0.17, 0.99};
}

void GameFixture::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A press and a release together; KeyDown and KeyUp split them, so a key can stay held across
    // ticks.
    QTest::keyClick(Window().windowHandle(), key, modifiers);
}

void GameFixture::KeyDown(Qt::Key key) {
    QTest::keyPress(Window().windowHandle(), key);
}

void GameFixture::KeyUp(Qt::Key key) {
    QTest::keyRelease(Window().windowHandle(), key);
}

QAction& GameFixture::Action(const char* name) {
    return Found(Window().findChild<QAction*>(QString::fromLatin1(name)), "command", name);
}

void GameFixture::SteeringTicks(int count) {
    for (int i = 0; i < count; ++i) {
        // This calls the tick slot directly, so it moves the game even while the timer sleeps or
        // its events are held back.
        Window().OnSteeringTick();
    }
}

void GameFixture::FrameTicks(int count) {
    for (int i = 0; i < count; ++i) {
        Window().OnFrameTick();
    }
}

void GameFixture::RunClock(int ms) {
    for (int i = 0; i < ms; ++i) {
        // The clock moves one millisecond at a time, so no due time is skipped. Within one
        // millisecond the steering timer is delivered before the frame timer.
        ticks.Advance(1);
        for (Timer* timer : {&Window().SteeringTimer(), &Window().FrameTimer()}) {
            if (timer->Enabled() && timer->DueInMs() == 0) {
                timer->Deliver();
            }
        }
    }
}

int GameFixture::PlayUntilOver(int limit) {
    int played = 0;
    // This stops at the limit even if the game is still in play; the count returned lets a test
    // tell the two endings apart.
    while (State() == StatePlaying && played < limit) {
        Window().OnFrameTick();
        ++played;
    }
    return played;
}

QWidget& GameFixture::Control(const char* name) {
    return Found(Window().findChild<QWidget*>(QString::fromLatin1(name)), "control", name);
}

} // namespace kestrov::testing
