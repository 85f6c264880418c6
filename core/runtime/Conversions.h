#pragma once

#include "CheckedInt.h"

namespace kestrov {

// Rounds down to the nearest whole number.
double Int(double value);

// Rounds half to even, then narrows with the overflow check.
Int16 CInt(double value);
Int32 CLng(double value);

// A colour packed as red + 256 * green + 65536 * blue.
Int32 RGB(int red, int green, int blue);

} // namespace kestrov
