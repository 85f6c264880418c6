#pragma once

#include <string>

namespace kestrov::testing {

// A number as a test case's name may hold it: letters and digits only.
inline std::string SignedName(int value) {
    return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value);
}

} // namespace kestrov::testing
