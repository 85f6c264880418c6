/*
 * Asserts inside a rapidcheck property that the real game and its recording window match the
 * model. It checks the state, which face is on screen, the timers, the pause item, the caption and
 * the finished play time. Once a game has started, it also checks the ship's position and the
 * meteorites' bounds. CheckAgreement calls each helper in turn, and any RC_ASSERT fails the
 * property.
 */
#include "Agreement.h"

#include <cstdlib>
#include <rapidcheck.h>

namespace kestrov::testing {

namespace {

// Left positions for on screen and off screen; the field and the title face always take opposite
// ones.
constexpr float Shown = 120.0f;
constexpr float Hidden = -12000.0f;

void CheckFaces(const RecordingWindow& window, std::int32_t state) {
    const bool fieldShown = state == StatePlaying || state == StatePaused;
    RC_ASSERT(window.field.left == (fieldShown ? Shown : Hidden));
    RC_ASSERT(window.titleFace.left == (fieldShown ? Hidden : Shown));
    // The result frame lies inside TitleFace: it is on screen only with it.
    const bool resultOnScreen = window.resultPanel.visible && window.titleFace.left == Shown;
    RC_ASSERT(resultOnScreen == (state == StateOver));
    if (state == StateTitle) {
        RC_ASSERT(window.titleFace.picture == std::string("Title"));
    } else if (state == StateOver) {
        // After a game over the title face shows no picture.
        RC_ASSERT(window.titleFace.picture.empty());
    }
}

void CheckControls(const RecordingWindow& window, std::int32_t state) {
    const bool playing = state == StatePlaying;
    RC_ASSERT(window.frameTimer.enabled == playing);
    RC_ASSERT(window.steeringTimer.enabled == playing);
    // The pause item is on while playing or paused, and its text is checked only in those two
    // states.
    RC_ASSERT(window.pauseItem.enabled == (playing || state == StatePaused));
    if (playing) {
        RC_ASSERT(window.pauseItem.text == std::string("暂停"));
    } else if (state == StatePaused) {
        RC_ASSERT(window.pauseItem.text == std::string("继续"));
    }
    const std::string caption = state == StatePaused ? "Kestrov-[已暂停]" : "Kestrov";
    RC_ASSERT(window.title == caption);
}

bool Even(int value) {
    return value % 2 == 0;
}

void CheckShip(const Game& game, const RecordingWindow& window, const GameModel& model) {
    const int x = game.Ship().X().Value();
    const int y = game.Ship().Y().Value();
    RC_ASSERT(x == model.ShipX());
    RC_ASSERT(y == model.ShipY());
    // The ship moves in even steps within these bounds, so an odd coordinate means a stray move.
    RC_ASSERT(-300 <= x && x <= 268 && Even(x));
    RC_ASSERT(-218 <= y && y <= 250 && Even(y));
    RC_ASSERT(window.shipSprite.left == static_cast<float>(x));
    RC_ASSERT(window.shipSprite.top == static_cast<float>(y));
}

void CheckMeteorites(const Game& game) {
    for (std::int16_t i = 0; i < MeteoriteCount; ++i) {
        const Meteorite& point = game.Meteorite(i);
        // Bounds on each meteorite's position and speed, in both axes.
        RC_ASSERT(std::abs(point.X().Value()) <= 321);
        RC_ASSERT(std::abs(point.Y().Value()) <= 269);
        RC_ASSERT(std::abs(point.SpeedX().Value()) <= 13);
        RC_ASSERT(std::abs(point.SpeedY().Value()) <= 11);
    }
}

} // namespace

void CheckAgreement(ModelRig& rig, const GameModel& model) {
    RC_ASSERT(rig.game.State() == model.State());
    CheckFaces(*rig.window, model.State());
    CheckControls(*rig.window, model.State());
    // Widened to 64 bits to compare with the model's total.
    RC_ASSERT(std::int64_t{rig.game.Timing().ElapsedMs().Value()} == model.FinishedPlayMs());
    // The ship and meteorites are checked only once the model says a game has started.
    if (model.GameStarted()) {
        CheckShip(rig.game, *rig.window, model);
        CheckMeteorites(rig.game);
    }
}

} // namespace kestrov::testing
