#pragma once

#include <array>
#include <cstdint>

namespace kestrov {

// A 16-byte identifier in the published GUID layout.
struct GuidRecord {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::array<std::uint8_t, 8> Data4{};
};

class IGuidSource {
public:
    virtual ~IGuidSource() = default;
    // Fills the record; returns 0 on success, any other code on failure.
    virtual std::int32_t CoCreateGuid(GuidRecord& record) = 0;
};

} // namespace kestrov
