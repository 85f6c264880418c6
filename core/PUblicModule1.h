#pragma once

#include "CheckedInt.h"
#include "GameState.h"
#include "IMainWindow.h"
#include "Ms_Time.h"
#include "Plane.h"
#include "Point.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace kestrov {

class IRandom;
class IGuidSource;

inline constexpr int PointCount = 54;

// The game's module: its state, the ship, the meteorites, the state machine
// and the procedures around them. The main window is created on first use.
class PUblicModule1 {
public:
    using WindowFactory = std::function<IMainWindow&()>;

    PUblicModule1(WindowFactory createWindow, ITickCounter& ticks, IRandom& random,
                  IGuidSource& guids);

    void Main();
    void SetGameState(std::int32_t state);
    void NewGame();
    void TogglePause();
    void GameOver();

    bool IsOutOfField(const Int16& x, const Int16& y) const;
    bool IsHit(const Int16& index) const;
    // The hit test for a ship corner and a meteorite centre.
    bool IsHitAt(Int16 shipX, Int16 shipY, Int16 pointX, Int16 pointY) const;
    void CenterOffset(Int16& dx, Int16& dy) const;

    std::int32_t GameState() const { return gameState_; }
    // The current ship; raises error 91 before the first game.
    Plane& Ship() const;
    Point& Points(Int16 index) const;
    // Releases the meteorite in a slot and stores a fresh one there.
    void RenewPoint(Int16 index);
    Ms_Time& Timing() { return timing_; }
    IRandom& Random() { return random_; }

    // The main window, created and loaded on first access.
    IMainWindow& frmMain();

private:
    void EnterTitle();
    void EnterPlaying();
    void EnterPaused();
    void EnterOver();
    void LoadMainWindow();
    static std::size_t Slot(Int16 index);

    WindowFactory createWindow_;
    IMainWindow* window_ = nullptr;
    Ms_Time timing_;
    IRandom& random_;
    IGuidSource& guids_;

    std::int32_t gameState_ = StateNone;
    std::unique_ptr<Plane> playerPlane_;
    std::array<std::unique_ptr<Point>, PointCount> points_;
    Int16 centerDX_;
    Int16 centerDY_;
};

} // namespace kestrov
