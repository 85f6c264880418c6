#include "Agreement.h"

#include <cstdlib>
#include <rapidcheck.h>

namespace kestrov::testing {

namespace {

constexpr float Shown = 120.0f;
constexpr float Hidden = -12000.0f;

void CheckFaces(const RecordingWindow& window, std::int32_t state) {
    const bool fieldShown = state == StatePlaying || state == StatePaused;
    RC_ASSERT(window.gameBox.left == (fieldShown ? Shown : Hidden));
    RC_ASSERT(window.gameShow.left == (fieldShown ? Hidden : Shown));
    // The result frame lies inside GameShow: it is on screen only with it.
    const bool resultOnScreen = window.gameShowFrame.visible && window.gameShow.left == Shown;
    RC_ASSERT(resultOnScreen == (state == StateOver));
    if (state == StateTitle) {
        RC_ASSERT(window.gameShow.picture == std::string("LOGO"));
    } else if (state == StateOver) {
        RC_ASSERT(window.gameShow.picture.empty());
    }
}

void CheckControls(const RecordingWindow& window, std::int32_t state) {
    const bool playing = state == StatePlaying;
    RC_ASSERT(window.timer1.enabled == playing);
    RC_ASSERT(window.timerPlane.enabled == playing);
    RC_ASSERT(window.pauseItem.enabled == (playing || state == StatePaused));
    if (playing) {
        RC_ASSERT(window.pauseItem.caption == std::string("暂停"));
    } else if (state == StatePaused) {
        RC_ASSERT(window.pauseItem.caption == std::string("继续"));
    }
    const std::string caption = state == StatePaused ? "Kestrov-[已暂停]" : "Kestrov";
    RC_ASSERT(window.caption == caption);
}

bool Even(int value) {
    return value % 2 == 0;
}

void CheckShip(const PUblicModule1& module, const RecordingWindow& window, const GameModel& model) {
    const int x = module.Ship().PosX().Value();
    const int y = module.Ship().PosY().Value();
    RC_ASSERT(x == model.ShipX());
    RC_ASSERT(y == model.ShipY());
    RC_ASSERT(-300 <= x && x <= 268 && Even(x));
    RC_ASSERT(-218 <= y && y <= 250 && Even(y));
    RC_ASSERT(window.imgPlane.left == static_cast<float>(x));
    RC_ASSERT(window.imgPlane.top == static_cast<float>(y));
}

void CheckMeteorites(const PUblicModule1& module) {
    for (std::int16_t i = 0; i < PointCount; ++i) {
        const Point& point = module.Points(i);
        RC_ASSERT(std::abs(point.PosX().Value()) <= 321);
        RC_ASSERT(std::abs(point.PosY().Value()) <= 269);
        RC_ASSERT(std::abs(point.SpeedX().Value()) <= 13);
        RC_ASSERT(std::abs(point.SpeedY().Value()) <= 11);
    }
}

} // namespace

void CheckAgreement(ModelRig& rig, const GameModel& model) {
    RC_ASSERT(rig.module.GameState() == model.State());
    CheckFaces(*rig.window, model.State());
    CheckControls(*rig.window, model.State());
    RC_ASSERT(std::int64_t{rig.module.Timing().ElapsedMs().Value()} == model.FinishedPlayMs());
    if (model.GameStarted()) {
        CheckShip(rig.module, *rig.window, model);
        CheckMeteorites(rig.module);
    }
}

} // namespace kestrov::testing
