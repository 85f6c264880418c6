/*
 * Implements the numeric conversions: Int floors, CInt and CLng round half to even and then check
 * the range, and RGB packs the three colour bytes.
 */
#include "Conversions.h"

#include <cmath>

namespace kestrov {

namespace {

double RoundHalfToEven(double value) {
    if (!std::isfinite(value)) {
        throw RuntimeError::Overflow();
    }
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2
    // because fmod(-3, 2) is -1.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <typename T> CheckedInt<T> Narrow(double value) {
    const double rounded = RoundHalfToEven(value);
    // The range is checked after rounding: 32767.4 fits, while 32767.5 rounds to 32768 and
    // overflows.
    if (rounded < std::numeric_limits<T>::min() || rounded > std::numeric_limits<T>::max()) {
        throw RuntimeError::Overflow();
    }
    return CheckedInt<T>(static_cast<T>(rounded));
}

} // namespace

double Int(double value) {
    return std::floor(value);
}

Int16 CInt(double value) {
    return Narrow<std::int16_t>(value);
}

Int32 CLng(double value) {
    return Narrow<std::int32_t>(value);
}

Int32 RGB(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

} // namespace kestrov
