/*
 * Rotates 32-bit words and writes them as hex, working on unsigned copies so that shifts bring in
 * zeros rather than sign bits.
 */
#include "com/toolbox/utils/IntUtil.h"

namespace com::toolbox::utils {

int32_t IntUtil::rol(int32_t x, int32_t n)
{
    uint32_t u = static_cast<uint32_t>(x);
    // Counts wrap modulo 32, so 33 acts as 1; zero is split off because shifting by 32 is
    // undefined.
    uint32_t s = static_cast<uint32_t>(n) & 31;
    return static_cast<int32_t>(s == 0 ? u : (u << s) | (u >> (32 - s)));
}

uint32_t IntUtil::ror(int32_t x, int32_t n)
{
    uint32_t u = static_cast<uint32_t>(x);
    uint32_t s = static_cast<uint32_t>(n) & 31;
    return s == 0 ? u : (u >> s) | (u << (32 - s));
}

std::string IntUtil::toHex(int32_t n, bool bigEndian)
{
    uint32_t u = static_cast<uint32_t>(n);
    std::string s;
    for (int i = 0; i < 4; ++i) {
        int shift = bigEndian ? (3 - i) * 8 : i * 8;
        uint32_t byte = (u >> shift) & 0xFF;
        s += hexChars[byte >> 4];
        s += hexChars[byte & 0xF];
    }
    return s;
}

}
