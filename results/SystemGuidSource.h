#pragma once

#include "IGuidSource.h"

#include <string>

namespace kestrov {

// Random (version 4) identifiers from the operating system's cryptographic
// random source.
class SystemGuidSource : public IGuidSource {
public:
    SystemGuidSource();
    explicit SystemGuidSource(std::string randomDevice);

    std::int32_t CoCreateGuid(GuidRecord& record) override;

    // The code returned when the random source cannot be read.
    static constexpr std::int32_t Failure = static_cast<std::int32_t>(0x80004005u);

private:
    std::string randomDevice_;
};

} // namespace kestrov
