#pragma once

#include "IGuidSource.h"

#include <cstdint>
#include <optional>

namespace kestrov {

// Hands out a prepared record (or leaves the record alone) and a prepared
// result code.
class FakeGuidSource : public IGuidSource {
public:
    std::int32_t CoCreateGuid(GuidRecord& target) override {
        if (record) {
            target = *record;
        }
        return resultCode;
    }

    std::optional<GuidRecord> record;
    std::int32_t resultCode = 0;
};

} // namespace kestrov
