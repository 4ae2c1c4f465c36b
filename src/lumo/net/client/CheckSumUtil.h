#pragma once

#include <array>
#include <cstdint>
#include <span>
#include "runtime/Forward.h"

namespace lumo::net::client {

// CRC-16/XMODEM (polynomial 0x1021, initial 0, no reflection, no final XOR), the checksum
// of the socket frames.
class CheckSumUtil {
public:
    static const std::array<uint16_t, 256> crc16tab;

    CheckSumUtil() { reset(); }

    void reset() { crc = 0; }
    // At most `count` bytes from `offset`, never past the end of the buffer.
    void update(const runtime::utils::ByteArray& buffer, int32_t offset, int32_t count);
    void update(std::span<const uint8_t> bytes);
    int32_t getValue() const { return crc; }

    int32_t crc = 0;
};

}
