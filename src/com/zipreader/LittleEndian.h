#pragma once

#include <cstdint>

namespace com::zipreader {

// The archive's 16- and 32-bit fields, least significant byte first.
inline uint32_t u16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
inline uint32_t u32(const uint8_t* p) { return u16(p) | u16(p + 2) << 16; }

}
