#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrov {

// Upper-case hexadecimal digits without leading zeros.
std::string Hex(std::uint32_t value);

// Formats a whole number with a pattern of leading "0" digit placeholders
// followed by literal text, as in "00分", "00." and "000秒": the number is
// zero-padded to at least as many digits as there are placeholders.
std::string Format(std::int32_t value, std::string_view pattern);

} // namespace kestrov
