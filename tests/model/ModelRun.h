#pragma once

#include "GameModel.h"
#include "ModelRig.h"
#include "RunStart.h"
#include "Step.h"

#include <cstdint>

namespace kestrov::testing {

// Plays steps on the real game and on the model side by side from start-up
// on, and checks after every event that the two agree. Ticks fire only while
// their timer is enabled, as the window's timers do.
class ModelRun {
public:
    explicit ModelRun(const RunStart& start);

    void Play(const Step& step);

private:
    void Take(const Step& step);
    void Input(const Step& step);
    void HelpOrAbout(const Step& step);
    void Keys(const Step& step);
    void Time(const Step& step);
    void Repeat(std::int64_t times, void (ModelRun::*tick)());
    void SteeringTick();
    void FrameTick();
    void Cruise();
    void EndGame();
    void Advance(std::int64_t ms);
    void Check();

    ModelRig rig_;
    GameModel model_;
};

} // namespace kestrov::testing
