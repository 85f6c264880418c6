#pragma once

#include "RunStart.h"
#include "Step.h"

#include <cstdint>
#include <rapidcheck.h>
#include <vector>

namespace kestrov::testing {

// Sequences long enough for several games each, weighted towards frame
// ticks and a pilot who seeks the meteorites, so that most games end in a hit.
rc::Gen<std::vector<Step>> GameSequences();

// Any seed; the tick counter near 0, near 2^31 or just before its wrap at
// 4,294,967,295.
rc::Gen<RunStart> RunStarts();

} // namespace kestrov::testing
