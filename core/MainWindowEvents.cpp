/*
 * Carries frmMain's key, menu and timer handlers onto PUblicModule1. Enter moves the title to
 * playing and the over screen to the title, the menu restarts or toggles the game, and help or
 * about pause a running game before opening their window.
 */
#include "MainWindowEvents.h"

#include "Field.h"
#include "PUblicModule1.h"
#include "Steering.h"

namespace kestrov {

namespace {

constexpr std::int16_t KeyEnter = 13;

} // namespace

MainWindowEvents::MainWindowEvents(PUblicModule1& module, IKeyboard& keyboard)
    : module_(module), keyboard_(keyboard) {}

void MainWindowEvents::Form_KeyPress(Int16 keyAscii) {
    if (keyAscii != Int16(KeyEnter)) {
        return;
    }
    if (module_.GameState() == StateTitle) {
        module_.SetGameState(StatePlaying);
        module_.NewGame();
    } else if (module_.GameState() == StateOver) {
        module_.SetGameState(StateTitle);
    }
}

void MainWindowEvents::m_Control_startgame_Click() {
    // Resetting first means the StartTiming in EnterPlaying counts from zero, and NewGame then
    // builds the ship and meteorites in the playing state.
    module_.Timing().ResetTiming();
    module_.SetGameState(StatePlaying);
    module_.NewGame();
}

void MainWindowEvents::m_Control_pausecontinue_Click() {
    module_.TogglePause();
}

void MainWindowEvents::m_help_Game_Click() {
    if (module_.GameState() == StatePlaying) {
        module_.SetGameState(StatePaused);
    }
    module_.frmMain().ShowHelp();
}

void MainWindowEvents::m_help_about_Click() {
    if (module_.GameState() == StatePlaying) {
        module_.SetGameState(StatePaused);
    }
    module_.frmMain().ShowAbout();
}

void MainWindowEvents::Timer_Plane_Timer() {
    SteeringTick(module_, keyboard_);
}

void MainWindowEvents::Timer1_Timer() {
    FrameTick(module_);
}

} // namespace kestrov
