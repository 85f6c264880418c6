#pragma once

#include "core/Game.h"
#include "core/GameCommands.h"
#include "ui/forms/RuntimeErrorGuard.h"
#include "ui/input/HeldKeys.h"
#include "ui/windows/MainWindow.h"

#include <QAbstractNativeEventFilter>
#include <memory>

namespace kestrov {

class IGuidSource;
class IRandom;
class ITickCounter;

// The running game: the game with its main window, the window's handlers
// and the keyboard they read, wired as the program and its tests use them.
// The window is created when the start-up first touches one of its controls.
class GameSession {
public:
    GameSession(ITickCounter& ticks, IRandom& random, IGuidSource& guids);

    // Runs the start-up; false when a run-time error ended it.
    bool Start();

    // Null until the start-up has created the window.
    MainWindow* Window() { return window_.get(); }
    kestrov::Game& Game() { return game_; }
    GameCommands& Commands() { return commands_; }
    HeldKeys& Keyboard() { return keys_; }
    RuntimeErrorGuard& Guard() { return guard_; }

private:
    MainWindow& CreateWindow(ITickCounter& ticks);

    HeldKeys keys_;
    RuntimeErrorGuard guard_;
    kestrov::Game game_;
    GameCommands commands_;
    // Holds references to all of the above, so it goes first.
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<QAbstractNativeEventFilter> keyRepeats_;
};

} // namespace kestrov
