#pragma once

#include <cstdint>
#include <string>

namespace com::toolbox::utils {

// 32-bit rotations and hexadecimal formatting of a word.
class IntUtil {
public:
    IntUtil() = delete;

    static int32_t rol(int32_t x, int32_t n);
    static uint32_t ror(int32_t x, int32_t n);
    // Eight lower-case hex digits of the four bytes of n, least significant byte first
    // unless bigEndian.
    static std::string toHex(int32_t n, bool bigEndian = false);

    static constexpr const char* hexChars = "0123456789abcdef";
};

}
