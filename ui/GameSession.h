#pragma once

#include "KeyboardTracker.h"
#include "MainWindowEvents.h"
#include "PUblicModule1.h"
#include "RuntimeErrorGuard.h"
#include "frmMain.h"

#include <memory>

namespace kestrov {

class IGuidSource;
class IRandom;
class ITickCounter;

// The running game: the module with its main window, the window's handlers
// and the keyboard they read, wired as the program and its tests use them.
// The window is created when the start-up first touches one of its controls.
class GameSession {
public:
    GameSession(ITickCounter& ticks, IRandom& random, IGuidSource& guids);

    // Runs the start-up; false when a run-time error ended it.
    bool Start();

    // Null until the start-up has created the window.
    frmMain* Window() { return window_.get(); }
    PUblicModule1& Module() { return module_; }
    MainWindowEvents& Events() { return events_; }
    KeyboardTracker& Keyboard() { return keyboard_; }
    RuntimeErrorGuard& Guard() { return guard_; }

private:
    KeyboardTracker keyboard_;
    RuntimeErrorGuard guard_;
    std::unique_ptr<frmMain> window_;
    PUblicModule1 module_;
    MainWindowEvents events_;
};

} // namespace kestrov
