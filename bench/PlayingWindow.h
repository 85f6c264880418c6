#pragma once

#include "app/GameSession.h"
#include "core/GameState.h"
#include "core/runtime/Random.h"
#include "results/SteadyTickCounter.h"
#include "results/SystemGuidSource.h"
#include "tests/ui/support/TimerHold.h"
#include "tests/ui/support/TimerSeam.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace kestrov::bench {

// The real main window with a game running, its timers silenced so the
// benchmark drives the ticks, and the events the ticks post processed as
// the event loop would, so a tick's repaint is part of what is measured.
class PlayingWindow {
public:
    PlayingWindow() : session(ticks, random, guids) {
        session.Start();
        testing::TimerSeam::Toolkit(Window().FrameTimer()).installEventFilter(&timerHold);
        testing::TimerSeam::Toolkit(Window().SteeringTimer()).installEventFilter(&timerHold);
        Window().OnNewGame();
        Settle();
    }

    MainWindow& Window() { return *session.Window(); }

    // Whether a hit has ended the game, so the caller can restart untimed.
    bool Over() { return session.Game().State() != StatePlaying; }
    void Restart() {
        Window().OnNewGame();
        Settle();
    }

    void Hold(Qt::Key arrow, bool down) {
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, arrow, Qt::NoModifier);
        QApplication::sendEvent(Window().windowHandle(), &event);
    }

    // Paints what the last tick left to repaint.
    static void Settle() { QApplication::processEvents(); }

private:
    SteadyTickCounter ticks;
    ClockSeededRandom random;
    SystemGuidSource guids;
    testing::TimerHold timerHold;
    GameSession session;
};

} // namespace kestrov::bench
