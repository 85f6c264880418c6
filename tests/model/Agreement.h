#pragma once

#include "GameModel.h"
#include "ModelRig.h"

namespace kestrov::testing {

// What must hold after every step: the window shows what the model's state
// means, the stopwatch holds the model's finished play time, and the ship and
// meteorites are where they may be.
void CheckAgreement(ModelRig& rig, const GameModel& model);

} // namespace kestrov::testing
