/*
 * Predicts the game from the steps alone, on a 64-bit millisecond time line from which the 32-bit
 * tick counter reading is derived. Stretches of play open in EnterPlaying and close in
 * LeavePlaying. LeavePlaying adds each stretch's length, less its stalls, to the finished play
 * time, and EndGame hands that total to the result and clears it.
 */
#include "GameModel.h"

#include "core/GameState.h"
#include "core/IKeyboard.h"

#include <algorithm>

namespace kestrov::testing {

std::uint32_t GameModel::Clock() const {
    // The sum wraps at 2^32: a start of 4294967000 plus 500 ms reads 204.
    return static_cast<std::uint32_t>(clockStart_ + static_cast<std::uint64_t>(time_));
}

void GameModel::JumpClockTo(std::uint32_t reading) {
    // Unsigned subtraction makes every jump go forward: from a reading of 4294967000 to 100 adds
    // 396 ms.
    time_ += static_cast<std::uint32_t>(reading - Clock());
}

void GameModel::StartUp() {
    EnterTitle();
}

void GameModel::Enter() {
    if (state_ == StateTitle) {
        EnterPlaying();
        NewGame();
    } else if (state_ == StateOver) {
        EnterTitle();
    }
}

void GameModel::StartGame() {
    finishedMs_ = 0;
    EnterPlaying();
    NewGame();
}

void GameModel::TogglePause() {
    if (state_ == StatePlaying) {
        LeavePlaying(StatePaused);
    } else if (state_ == StatePaused) {
        EnterPlaying();
    }
}

void GameModel::GoAway() {
    if (state_ == StatePlaying) {
        LeavePlaying(StatePaused);
    }
}

std::uint32_t GameModel::NoteSteeringTick() {
    return NoteTick(lastSteeringTick_, SteeringIntervalMs);
}

std::uint32_t GameModel::NoteFrameTick() {
    return NoteTick(lastFrameTick_, FrameIntervalMs);
}

std::uint32_t GameModel::NoteTick(std::int64_t& lastOfItsKind, std::int64_t intervalMs) {
    // A frame tick at 500 after frame and any ticks at 100 is 300 late, more than a frame. So 500
    // - 100 - 100 = 300 ms count as stalled, leaving one frame of the 400 ms gap as play.
    const std::int64_t late = std::max<std::int64_t>(time_ - lastOfItsKind - intervalMs, 0);
    lastOfItsKind = time_;
    if (late > FrameIntervalMs) {
        stalledMs_ += std::max<std::int64_t>(time_ - lastTick_ - FrameIntervalMs, 0);
    }
    // lastTick_ moves only after the stall is measured, so the gap runs from the previous tick of
    // either kind.
    lastTick_ = time_;
    return static_cast<std::uint32_t>(late);
}

void GameModel::OpenHelp() {
    if (state_ == StatePlaying) {
        LeavePlaying(StatePaused);
    }
}

void GameModel::OpenAbout() {
    OpenHelp();
    aboutOpen_ = true;
}

// Left, up, right, down in turn; each refused at its edge.
void GameModel::SteeringTick() {
    if (held_.contains(VK_LEFT) && shipX_ > -300) {
        shipX_ -= 2;
    }
    if (held_.contains(VK_UP) && shipY_ < 250) {
        shipY_ += 2;
    }
    if (held_.contains(VK_RIGHT) && shipX_ < 268) {
        shipX_ += 2;
    }
    if (held_.contains(VK_DOWN) && shipY_ > -218) {
        shipY_ -= 2;
    }
}

std::int64_t GameModel::EndGame() {
    LeavePlaying(StateOver);
    const std::int64_t shown = finishedMs_;
    finishedMs_ = 0;
    return shown;
}

void GameModel::EnterTitle() {
    finishedMs_ = 0;
    state_ = StateTitle;
}

void GameModel::EnterPlaying() {
    stretchStart_ = time_;
    lastSteeringTick_ = time_;
    lastFrameTick_ = time_;
    lastTick_ = time_;
    stalledMs_ = 0;
    state_ = StatePlaying;
}

void GameModel::LeavePlaying(std::int32_t next) {
    // Stalls are subtracted here, which is why EnterPlaying zeroes stalledMs_ for each new
    // stretch.
    finishedMs_ += time_ - stretchStart_ - stalledMs_;
    state_ = next;
}

void GameModel::NewGame() {
    gameStarted_ = true;
    shipX_ = -16;
    shipY_ = 16;
}

} // namespace kestrov::testing
