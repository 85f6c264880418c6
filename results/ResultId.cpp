/*
 * Formats a GUID record from an IGuidSource as upper-case hex, with each field zero-padded to its
 * full width.
 */
#include "ResultId.h"

#include "core/runtime/Text.h"

namespace kestrov {

namespace {

std::string Padded(std::uint32_t value, std::size_t digits) {
    std::string text = Hex(value);
    // Hex drops leading zeros, so a Data2 of 0x00A3 gives "A3" and gets two '0's in front to make
    // "00A3".
    text.insert(0, digits - text.size(), '0');
    return text;
}

} // namespace

std::string NewResultId(IGuidSource& source) {
    GuidRecord record;
    if (source.CoCreateGuid(record) != 0) {
        // A failed source yields the empty text, never a partial identifier.
        return {};
    }
    std::string text = Padded(record.Data1, 8) + "-" + Padded(record.Data2, 4) + "-" +
                       Padded(record.Data3, 4) + "-";
    for (const auto byte : record.Data4) {
        text += Padded(byte, 2);
    }
    return text;
}

} // namespace kestrov
