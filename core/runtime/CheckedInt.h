#pragma once

#include "RuntimeError.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <utility>

namespace kestrov {

// A 16- or 32-bit signed integer whose arithmetic raises error 6 "Overflow"
// instead of wrapping. A failed operation leaves its operands untouched.
template <typename T> class CheckedInt {
public:
    constexpr CheckedInt() = default;
    constexpr CheckedInt(T value) : value_(value) {}
    // Any other integer is checked on the way in: a value that does not fit
    // raises the overflow error rather than wrapping.
    template <std::integral U>
    requires(!std::same_as<U, T>) constexpr CheckedInt(U value) : value_(Narrow(value)) {}

    // Narrows a wider value, raising the overflow error when it does not fit.
    static constexpr CheckedInt From(std::int64_t wide) { return CheckedInt(Narrow(wide)); }

    constexpr T Value() const { return value_; }

    friend constexpr CheckedInt operator+(CheckedInt a, CheckedInt b) {
        T sum{};
        if (__builtin_add_overflow(a.value_, b.value_, &sum)) {
            throw RuntimeError::Overflow();
        }
        return sum;
    }

    friend constexpr CheckedInt operator-(CheckedInt a, CheckedInt b) {
        T difference{};
        if (__builtin_sub_overflow(a.value_, b.value_, &difference)) {
            throw RuntimeError::Overflow();
        }
        return difference;
    }

    friend constexpr CheckedInt operator-(CheckedInt a) { return CheckedInt(0) - a; }

    // Integer division and remainder truncate towards zero.
    friend constexpr CheckedInt operator/(CheckedInt a, CheckedInt b) {
        return From(std::int64_t{a.value_} / NonZero(b));
    }

    friend constexpr CheckedInt operator%(CheckedInt a, CheckedInt b) {
        return From(std::int64_t{a.value_} % NonZero(b));
    }

    friend constexpr auto operator<=>(CheckedInt, CheckedInt) = default;

    CheckedInt& operator+=(CheckedInt other) { return *this = *this + other; }
    CheckedInt& operator-=(CheckedInt other) { return *this = *this - other; }

private:
    template <std::integral U> static constexpr T Narrow(U value) {
        if (!std::in_range<T>(value)) {
            throw RuntimeError::Overflow();
        }
        return static_cast<T>(value);
    }

    static constexpr std::int64_t NonZero(CheckedInt divisor) {
        if (divisor.value_ == 0) {
            throw RuntimeError::DivisionByZero();
        }
        return divisor.value_;
    }

    T value_{};
};

using Int16 = CheckedInt<std::int16_t>;
using Int32 = CheckedInt<std::int32_t>;

template <typename T> constexpr CheckedInt<T> Abs(CheckedInt<T> value) {
    return value < CheckedInt<T>(0) ? -value : value;
}

} // namespace kestrov
