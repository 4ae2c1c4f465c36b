/*
 * Computes the frame checksum a byte at a time through a lookup table that is built once. Both
 * update forms carry the running value in crc, so a sum can be fed in pieces until reset.
 */
#include "lumo/net/client/CheckSumUtil.h"

#include <algorithm>

#include "runtime/utils/ByteArray.h"

namespace lumo::net::client {

namespace {

constexpr std::array<uint16_t, 256> makeTable()
{
    std::array<uint16_t, 256> table {};
    for (int i = 0; i < 256; ++i) {
        // For i = 1, c starts at 0x0100, reaches 0x8000 after seven shifts, and the eighth gives
        // 0x1021.
        uint16_t c = static_cast<uint16_t>(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x8000) ? static_cast<uint16_t>((c << 1) ^ 0x1021) : static_cast<uint16_t>(c << 1);
        table[i] = c;
    }
    return table;
}

}

const std::array<uint16_t, 256> CheckSumUtil::crc16tab = makeTable();

void CheckSumUtil::update(std::span<const uint8_t> bytes)
{
    uint32_t c = static_cast<uint32_t>(crc) & 0xFFFF;
    for (uint8_t b : bytes)
        c = ((c << 8) ^ crc16tab[(b ^ (c >> 8)) & 0xFF]) & 0xFFFF;
    crc = static_cast<int32_t>(c);
}

void CheckSumUtil::update(const runtime::utils::ByteArray& buffer, int32_t offset, int32_t count)
{
    int64_t length = buffer.length();
    if (offset < 0 || count <= 0 || offset >= length)
        return;
    // The 64-bit sum keeps offset + count from overflowing.
    int64_t end = std::min<int64_t>(length, static_cast<int64_t>(offset) + count);
    update(std::span<const uint8_t>(buffer.data() + offset, static_cast<size_t>(end - offset)));
}

}
