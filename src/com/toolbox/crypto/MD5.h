#pragma once

#include <cstddef>
#include <cstdint>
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

// The same digest of bytes given a piece at a time, holding one block: a file is hashed as it
// is read. Equal to MD5::hash of the joined pieces.
class MD5Stream {
public:
    void update(const uint8_t* data, size_t size);
    // The digest as 32 lower-case hex characters; the stream starts afresh after it.
    std::string finish();
    // The final state words A, B, C, D; the stream starts afresh after it.
    void finishInto(uint32_t state[4]);

private:
    void compressBuffer();

    uint32_t mState[4] = { 0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476 };
    uint8_t mBuffer[64] = {};
    size_t mBuffered = 0;
    uint64_t mLength = 0;
};

}
