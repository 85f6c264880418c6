#pragma once

#include "MessageBoxCatcher.h"
#include "TimerHold.h"
#include "app/GameSession.h"
#include "tests/support/FakeGuidSource.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FakeTickCounter.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace kestrov::testing {

// The whole game on the offscreen platform with a known clock, known
// meteorites and known identifiers, driven by real key events and menu
// commands. Ticks are driven by hand instead of waiting on the timers.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The draws that make the meteorites; varied by default.
    virtual std::vector<double> Draws() const;

    MainWindow& Window() { return *session->Window(); }
    kestrov::Game& Game() { return session->Game(); }
    GameState State() { return Game().State(); }

    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void KeyDown(Qt::Key key);
    void KeyUp(Qt::Key key);
    QAction& Action(const char* name);
    void Choose(const char* name) { Action(name).trigger(); }
    void SteeringTicks(int count);
    void FrameTicks(int count);
    // The held timers run by the fake clock, a millisecond at a time: each
    // tick falls due when it would on the desktop, and runs then.
    void RunClock(int ms);
    // Frame ticks until the game is over, at most the given number.
    int PlayUntilOver(int limit);
    QWidget& Control(const char* name);
    // The window's caption as the window system shows it.
    QString Caption() { return Window().windowTitle(); }

    // Message boxes are closed as they open, so a run-time error fails a
    // test instead of hanging it; a test that expects some says how many.
    MessageBoxCatcher messageBoxes;
    qsizetype expectedMessageBoxes = 0;
    TimerHold timerHold;
    FakeTickCounter ticks;
    std::unique_ptr<FakeRandom> random;
    FakeGuidSource guids{FakeGuidSource::Counting};
    std::unique_ptr<GameSession> session;
};

} // namespace kestrov::testing
