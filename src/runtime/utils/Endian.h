#pragma once

namespace runtime::utils {

// Byte orders of ByteArray, FileStream and Socket. The platform calls these BIG_ENDIAN and
// LITTLE_ENDIAN, but those names are macros in the C library's headers.
class Endian {
public:
    static constexpr const char* BIG = "bigEndian";
    static constexpr const char* LITTLE = "littleEndian";
};

}
