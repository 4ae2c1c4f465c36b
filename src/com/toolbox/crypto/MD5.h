#pragma once

#include <string>
#include <string_view>

#include "runtime/Object.h"

namespace runtime::utils {
class ByteArray;
}

namespace com::toolbox::crypto {

// The MD5 digest as 32 lower-case hex characters.
class MD5 {
public:
    MD5() = delete;

    // Digest of the text's UTF-8 bytes.
    static std::string hash(std::string_view s);
    static std::string hashBytes(const runtime::utils::ByteArray& s);
    // Digest of all bytes, whatever the position (which is left alone).
    static std::string hashBinary(const runtime::utils::ByteArray& s);

    // The final state words A, B, C, D of the last digest, each written big-endian;
    // null before the first digest.
    static inline runtime::Ref<runtime::utils::ByteArray> digest;

private:
    static std::string hashRaw(const uint8_t* data, size_t size);
};

}
