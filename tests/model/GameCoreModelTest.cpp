/*
 * A RapidCheck property: from a generated start, plays a generated sequence through ModelRun,
 * whose checks after each step fail on any disagreement.
 */
#include "ModelRun.h"
#include "StepGenerators.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace kestrov::testing {
namespace {

RC_GTEST_PROP(GameCoreModel, EveryStepOfAnySequenceKeepsTheGameInLineWithTheModel, ()) {
    const auto start = *RunStarts();
    const auto steps = *GameSequences();
    ModelRun run(start);
    for (const Step& step : steps) {
        run.Play(step);
    }
}

} // namespace
} // namespace kestrov::testing
