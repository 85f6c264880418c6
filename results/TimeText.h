#pragma once

#include "core/runtime/CheckedInt.h"

#include <string>

namespace kestrov {

// The result panel's time caption: "时间:", minutes only from one minute on,
// then seconds and milliseconds, e.g. "时间:01分05.432秒".
std::string ResultTimeText(Int32 playMs);

} // namespace kestrov
