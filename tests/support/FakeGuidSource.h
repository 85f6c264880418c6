#pragma once

#include "results/IGuidSource.h"

#include <cstdint>
#include <optional>

namespace kestrov::testing {

// Hands out a prepared record, its Data1 one higher each time, and a
// prepared result code. Without a record it leaves the caller's alone.
class FakeGuidSource : public IGuidSource {
public:
    // A record of every field, as a result panel shows it.
    static constexpr GuidRecord Sample{
        0x1234ABCD, 0x00EF, 0x4A01, {0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}};
    // Identifiers 1, 2, 3 ... in Data1, the rest zero.
    static constexpr GuidRecord Counting{1, 0, 0, {}};

    FakeGuidSource() = default;
    explicit FakeGuidSource(const GuidRecord& first) : record(first) {}

    std::int32_t CoCreateGuid(GuidRecord& target) override {
        if (record) {
            target = *record;
            ++record->Data1;
        }
        return code;
    }

    std::optional<GuidRecord> record;
    std::int32_t code = 0;
};

} // namespace kestrov::testing
