#pragma once

#include "GameState.h"
#include "IMainWindow.h"
#include "Meteorite.h"
#include "Ship.h"
#include "WatchedStopwatch.h"
#include "core/runtime/CheckedInt.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace kestrov {

class IRandom;
class IGuidSource;

inline constexpr int MeteoriteCount = 54;

// The game: its state, the ship, the meteorites, the state machine
// and the procedures around them. The main window is created on first use.
class Game {
public:
    using WindowFactory = std::function<IMainWindow&()>;

    Game(WindowFactory createWindow, ITickCounter& ticks, IRandom& random, IGuidSource& guids);

    void Start();
    void SetState(GameState state);
    void NewGame();
    void TogglePause();
    void GameOver();

    bool IsOutOfField(const Int16& x, const Int16& y) const;
    bool IsHit(const Int16& index) const;
    // The hit test for a ship corner and a meteorite centre.
    bool IsHitAt(Int16 shipX, Int16 shipY, Int16 meteoriteX, Int16 meteoriteY) const;
    void ShipCentreOffset(Int16& dx, Int16& dy) const;

    GameState State() const { return state_; }
    // The current ship; raises error 91 before the first game.
    kestrov::Ship& Ship() const;
    kestrov::Meteorite& Meteorite(Int16 index) const;
    // Releases the meteorite in a slot and stores a fresh one there.
    void RenewMeteorite(Int16 index);
    WatchedStopwatch& Timing() { return timing_; }
    IRandom& Random() { return random_; }

    // The main window, created and loaded on first access.
    IMainWindow& Window();

private:
    void EnterTitle();
    void EnterPlaying();
    void EnterPaused();
    void EnterOver();
    void LoadMainWindow();
    static std::size_t Slot(Int16 index);

    WindowFactory createWindow_;
    IMainWindow* window_ = nullptr;
    WatchedStopwatch timing_;
    IRandom& random_;
    IGuidSource& guids_;

    GameState state_ = StateNone;
    std::unique_ptr<kestrov::Ship> ship_;
    std::array<std::unique_ptr<kestrov::Meteorite>, MeteoriteCount> meteorites_;
    Int16 shipCentreDX_;
    Int16 shipCentreDY_;
};

} // namespace kestrov
