#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/utils/ByteArray.h"

namespace com::zipreader {

// The CRC-32 of ZIP (reflected polynomial 0xEDB88320), table built on first use.
class ZipCRC32 {
public:
    static constexpr int CRYPTHEADLEN = 12;
    static constexpr uint32_t S_KEY1 = 0x12345678;
    static constexpr uint32_t S_KEY2 = 0x23456789;
    static constexpr uint32_t S_KEY3 = 0x34567890;

    // One update step: (crc >>> 8) ^ table[(crc ^ byte) & 0xFF].
    static uint32_t getCRC32(uint32_t crc, uint32_t byte);
    static uint32_t getByteArrayValue(const runtime::utils::ByteArray& bytes);
    static uint32_t getBytesValue(const uint8_t* data, size_t size);
    static uint32_t getStringValue(std::string_view text);

private:
    static const uint32_t* table();
    static void createTable(uint32_t* table);
};

}
