#pragma once

#include <cstdint>
#include <set>

namespace kestrov::testing {

// What the game should show, predicted from the steps alone: the state, the
// play time of the finished stretches, the ship and the keys held. Whether a
// frame tick hits, the runner finds by the hit rule on the field it sees.
class GameModel {
public:
    static constexpr std::int64_t SteeringIntervalMs = 15;
    static constexpr std::int64_t FrameIntervalMs = 100;

    explicit GameModel(std::uint32_t clockStart) : clockStart_(clockStart) {}

    std::int32_t State() const { return state_; }
    // A ship and 54 meteorites exist from the first game on.
    bool GameStarted() const { return gameStarted_; }
    // The modal about window takes all input until it closes.
    bool AboutOpen() const { return aboutOpen_; }
    std::int64_t FinishedPlayMs() const { return finishedMs_; }
    // The tick counter's reading: wraps after 4,294,967,295.
    std::uint32_t Clock() const;
    int ShipX() const { return shipX_; }
    int ShipY() const { return shipY_; }
    const std::set<int>& Held() const { return held_; }

    void StartUp();
    void Enter();
    void StartGame();
    void TogglePause();
    // The window minimised or the keyboard gone elsewhere.
    void GoAway();
    // A steering or frame tick of the running game: returns how late it came
    // after the last of its kind or the stretch's start. A tick later than a
    // frame reveals a stall: the gap since the last tick counts one frame.
    std::uint32_t NoteSteeringTick();
    std::uint32_t NoteFrameTick();
    void OpenHelp();
    void OpenAbout();
    void CloseAbout() { aboutOpen_ = false; }
    void Hold(int key) { held_.insert(key); }
    void Release(int key) { held_.erase(key); }
    void HoldOnly(std::set<int> keys) { held_ = std::move(keys); }
    void SteeringTick();
    // A frame tick hit the ship; returns the play time the result shows.
    std::int64_t EndGame();
    void Advance(std::int64_t ms) { time_ += ms; }
    void JumpClockTo(std::uint32_t reading);

private:
    void EnterTitle();
    void EnterPlaying();
    void LeavePlaying(std::int32_t next);
    void NewGame();
    std::uint32_t NoteTick(std::int64_t& lastOfItsKind, std::int64_t intervalMs);

    std::uint32_t clockStart_;
    std::int64_t time_ = 0;
    std::int64_t stretchStart_ = 0;
    std::int64_t lastSteeringTick_ = 0;
    std::int64_t lastFrameTick_ = 0;
    std::int64_t lastTick_ = 0;
    std::int64_t stalledMs_ = 0;
    std::int64_t finishedMs_ = 0;
    std::int32_t state_ = -1;
    bool gameStarted_ = false;
    bool aboutOpen_ = false;
    int shipX_ = 0;
    int shipY_ = 0;
    std::set<int> held_;
};

} // namespace kestrov::testing
