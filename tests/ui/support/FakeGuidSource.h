#pragma once

#include "IGuidSource.h"

namespace kestrov::testing {

// Identifiers 1, 2, 3, ... in Data1, the rest zero.
class FakeGuidSource : public IGuidSource {
public:
    std::int32_t CoCreateGuid(GuidRecord& record) override {
        record = GuidRecord{};
        record.Data1 = ++count_;
        return 0;
    }

private:
    std::uint32_t count_ = 0;
};

} // namespace kestrov::testing
