/*
 * Makes version-4 GUIDs from 16 bytes of a random device, /dev/urandom by default. The first eight
 * bytes fill Data1 to Data3 most significant byte first, and the last eight go into Data4 as read;
 * then the version and variant bits are set. A device that cannot supply all 16 bytes gives
 * Failure and leaves the record untouched.
 */
#include "SystemGuidSource.h"

#include <fstream>

namespace kestrov {

namespace {

template <typename T> T Take(const unsigned char*& bytes, int count) {
    T value = 0;
    for (int i = 0; i < count; ++i) {
        value = static_cast<T>((value << 8) | *bytes++);
    }
    return value;
}

} // namespace

SystemGuidSource::SystemGuidSource() : SystemGuidSource("/dev/urandom") {}

SystemGuidSource::SystemGuidSource(std::string randomDevice)
    : randomDevice_(std::move(randomDevice)) {}

std::int32_t SystemGuidSource::CoCreateGuid(GuidRecord& record) {
    unsigned char bytes[16] = {};
    std::ifstream source(randomDevice_, std::ios::binary);
    if (!source.read(reinterpret_cast<char*>(bytes), sizeof bytes)) {
        return Failure;
    }
    const unsigned char* next = bytes;
    record.Data1 = Take<std::uint32_t>(next, 4);
    record.Data2 = Take<std::uint16_t>(next, 2);
    // Version 4 in the third group, the standard variant in the fourth.
    record.Data3 = static_cast<std::uint16_t>((Take<std::uint16_t>(next, 2) & 0x0FFF) | 0x4000);
    for (auto& byte : record.Data4) {
        byte = *next++;
    }
    record.Data4[0] = static_cast<std::uint8_t>((record.Data4[0] & 0x3F) | 0x80);
    return 0;
}

} // namespace kestrov
