#include "ModelRun.h"
#include "StepGenerators.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace kestrov::testing {
namespace {

RC_GTEST_PROP(GameCoreModel, EveryStepOfAnySequenceKeepsTheGameInLineWithTheModel, ()) {
    const auto seed = *rc::gen::arbitrary<std::uint64_t>();
    const auto clockStart = *ClockStarts();
    const auto steps = *GameSequences();
    ModelRun run(seed, clockStart);
    for (const Step& step : steps) {
        run.Play(step);
    }
}

} // namespace
} // namespace kestrov::testing
