/*
 * Computes CRC-32 a byte at a time through a 256-entry table; the byte array and string forms both
 * go through getBytesValue.
 */
#include "com/zipreader/ZipCRC32.h"

namespace com::zipreader {

const uint32_t* ZipCRC32::table()
{
    // A local static is initialised once even when threads race here, so no caller sees a
    // half-filled table.
    static const auto* built = [] {
        static uint32_t t[256];
        createTable(t);
        return t;
    }();
    return built;
}

void ZipCRC32::createTable(uint32_t* table)
{
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[i] = c;
    }
}

uint32_t ZipCRC32::getCRC32(uint32_t crc, uint32_t byte)
{
    return (crc >> 8) ^ table()[(crc ^ byte) & 0xFF];
}

uint32_t ZipCRC32::getBytesValue(const uint8_t* data, size_t size)
{
    // Starting from all ones and inverting at the end makes empty input give 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = getCRC32(crc, data[i]);
    return ~crc;
}

uint32_t ZipCRC32::getByteArrayValue(const runtime::utils::ByteArray& bytes)
{
    return getBytesValue(bytes.data(), bytes.length());
}

uint32_t ZipCRC32::getStringValue(std::string_view text)
{
    return getBytesValue(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}
