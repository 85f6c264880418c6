#pragma once

#include "IGuidSource.h"

#include <string>

namespace kestrov {

// A fresh identifier as upper-case hexadecimal in groups of 8, 4, 4 and 16
// digits, or the empty text when none could be made.
std::string NewResultId(IGuidSource& source);

} // namespace kestrov
