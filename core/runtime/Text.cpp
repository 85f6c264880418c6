/*
 * Text helpers for showing numbers. Hex writes base-16 digits. Format zero-pads a number's
 * magnitude to the count of leading '0' placeholders in a pattern, then appends the rest of the
 * pattern.
 */
#include "Text.h"

#include <cstdlib>

namespace kestrov {

std::string Hex(std::uint32_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        // Digits come out least significant first, so each one goes in front of the others; the
        // do-while still writes "0" for zero.
        text.insert(text.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return text;
}

std::string Format(std::int32_t value, std::string_view pattern) {
    const auto placeholders = pattern.find_first_not_of('0');
    const auto width = placeholders == std::string_view::npos ? pattern.size() : placeholders;
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    // The sign goes in front of the padding, so Format(-5, "00.") finds width 2, pads "5" to "05"
    // and returns "-05.".
    const std::string sign = value < 0 ? "-" : "";
    return sign + digits + std::string(pattern.substr(width));
}

} // namespace kestrov
