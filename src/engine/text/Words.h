#pragma once

#include <cstdint>

namespace engine::text {

// Scripts written without spaces: a line may break before or after any of their characters,
// as the platform's text field breaks them.
inline bool breaksAnywhere(uint32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

inline bool isWordSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

}
