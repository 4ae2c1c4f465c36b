/*
 * Computes MD5 digests, from whole buffers or piece by piece. The one-shot calls feed hashRaw,
 * which runs a local MD5Stream: update gathers bytes into 64-byte blocks, compress mixes each
 * block into the four state words, and finishInto pads, processes the tail and resets the stream.
 * One-shot calls also replace the shared digest array; a stream used directly leaves it alone.
 */
#include "com/toolbox/crypto/MD5.h"

#include <algorithm>
#include <cstdint>

#include "com/toolbox/utils/IntUtil.h"
#include "runtime/utils/ByteArray.h"

namespace com::toolbox::crypto {

using com::toolbox::utils::IntUtil;

namespace {

uint32_t f(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
uint32_t g(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
uint32_t h(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
uint32_t i(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

using Aux = uint32_t (*)(uint32_t, uint32_t, uint32_t);

// One MD5 step; the sum is unsigned so that it wraps modulo 2^32, as the algorithm requires.
uint32_t transform(Aux func, uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t)
{
    uint32_t sum = a + func(b, c, d) + x + t;
    return b + static_cast<uint32_t>(IntUtil::rol(static_cast<int32_t>(sum), s));
}

// Per-step rotation amounts and the sine-derived constants of the standard.
constexpr int SHIFTS[4][4] = { { 7, 12, 17, 22 }, { 5, 9, 14, 20 }, { 4, 11, 16, 23 }, { 6, 10, 15, 21 } };
constexpr uint32_t T[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// One 64-byte block of little-endian words into the state.
void compress(uint32_t state[4], const uint32_t* x)
{
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int step = 0; step < 64; ++step) {
        int round = step / 16;
        Aux func = round == 0 ? f : round == 1 ? g : round == 2 ? h : i;
        // Picks the message word: each round reads all 16 words once, in its own order. Step 17
        // takes (5 * 17 + 1) % 16 = 6, step 33 takes (3 * 33 + 5) % 16 = 8.
        int k = round == 0 ? step : round == 1 ? (5 * step + 1) % 16 : round == 2 ? (3 * step + 5) % 16 : (7 * step) % 16;
        uint32_t next = transform(func, a, b, c, d, x[k], SHIFTS[round][step % 4], T[step]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // The block's result is added to the incoming state, which chains the blocks.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

std::string hexOf(const uint32_t state[4])
{
    std::string hex;
    // toHex puts the low byte first by default, the byte order of the usual MD5 text, whereas
    // digest stores the words high byte first.
    for (int k = 0; k < 4; ++k)
        hex += IntUtil::toHex(static_cast<int32_t>(state[k]));
    return hex;
}


}

std::string MD5::hash(std::string_view s)
{
    return hashRaw(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

std::string MD5::hashBytes(const runtime::utils::ByteArray& s) { return hashBinary(s); }

std::string MD5::hashBinary(const runtime::utils::ByteArray& s) { return hashRaw(s.data(), s.length()); }

std::string MD5::hashRaw(const uint8_t* data, size_t size)
{
    // Streamed, so the length is counted in 64 bits at any size and no padded copy is made.
    MD5Stream stream;
    stream.update(data, size);
    uint32_t state[4];
    stream.finishInto(state);

    digest = runtime::make<runtime::utils::ByteArray>();
    for (uint32_t word : state)
        digest->writeUnsignedInt(word);
    digest->setPosition(0);
    return hexOf(state);
}

void MD5Stream::update(const uint8_t* data, size_t size)
{
    mLength += size;
    while (size > 0) {
        // mBuffered is below 64 here, since a full block is compressed at once, so n is at least 1
        // and the loop ends.
        size_t n = std::min(size, sizeof mBuffer - mBuffered);
        std::copy(data, data + n, mBuffer + mBuffered);
        mBuffered += n;
        data += n;
        size -= n;
        if (mBuffered == sizeof mBuffer)
            compressBuffer();
    }
}

void MD5Stream::compressBuffer()
{
    uint32_t x[16];
    // Words are built by shifts, so the little-endian reading holds on any host.
    for (int k = 0; k < 16; ++k)
        x[k] = uint32_t(mBuffer[4 * k]) | uint32_t(mBuffer[4 * k + 1]) << 8 | uint32_t(mBuffer[4 * k + 2]) << 16
            | uint32_t(mBuffer[4 * k + 3]) << 24;
    compress(mState, x);
    mBuffered = 0;
}

void MD5Stream::finishInto(uint32_t state[4])
{
    uint64_t bits = mLength * 8;
    mBuffer[mBuffered++] = 0x80;
    // The length needs bytes 56 to 63. After 55 message bytes the marker brings the count to 56
    // and one block suffices; after 56 it becomes 57, so this block is zero-filled and the length
    // goes into another.
    if (mBuffered > 56) {
        std::fill(mBuffer + mBuffered, mBuffer + sizeof mBuffer, 0);
        compressBuffer();
    }
    std::fill(mBuffer + mBuffered, mBuffer + 56, 0);
    for (int k = 0; k < 8; ++k)
        mBuffer[56 + k] = uint8_t(bits >> (8 * k));
    compressBuffer();
    std::copy(mState, mState + 4, state);
    *this = MD5Stream();
}

std::string MD5Stream::finish()
{
    uint32_t state[4];
    finishInto(state);
    return hexOf(state);
}

}
