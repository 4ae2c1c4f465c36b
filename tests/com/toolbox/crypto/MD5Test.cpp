/*
 * Checks the MD5 digest in its several forms, for text, for byte arrays and for a stream fed in
 * pieces, along with the word helpers of IntUtil. The one-shot text hash is first held to known
 * digests; the split test then uses it as the reference for the stream.
 */
#include <gtest/gtest.h>

#include <vector>

#include "com/toolbox/crypto/MD5.h"
#include "com/toolbox/utils/IntUtil.h"
#include "runtime/utils/ByteArray.h"

using com::toolbox::crypto::MD5;
using com::toolbox::utils::IntUtil;
using runtime::utils::ByteArray;

TEST(MD5, TextDigestsMatchTheStandardVectors)
{
    struct Case {
        std::string text;
        const char* digest;
    };
    // The lengths 55, 56 and 64 sit on the edges of the padding. A 64-byte block must also hold
    // one marker byte and an 8-byte length: 55 + 1 + 8 = 64 just fits, 56 needs a second block,
    // and 64 fills one block before any padding.
    const Case cases[] = {
        { "", "d41d8cd98f00b204e9800998ecf8427e" },
        { "abc", "900150983cd24fb0d6963f7d28e17f72" },
        { "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
        { "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a" },
        { "\xe4\xb8\xad", "aed1dfbc31703955e64806b799b67645" },
        { std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65" },
        { std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218" },
        { std::string(64, 'a'), "014842d480b571495a4a0363793f7367" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MD5::hash(c.text), c.digest) << c.text.size();
}

TEST(MD5, DigestHoldsTheStateWordsBigEndian)
{
    // hash leaves its raw result in the static digest, so the call has to come before the checks,
    // and another hash would replace it.
    MD5::hash("");
    ASSERT_NE(MD5::digest, nullptr);
    EXPECT_EQ(MD5::digest->position(), 0u);
    // The usual text of this digest begins d41d8cd9. Here each group of four bytes is reversed, so
    // it begins d9 8c 1d d4.
    const std::vector<uint8_t> expected { 0xd9, 0x8c, 0x1d, 0xd4, 0x04, 0xb2, 0x00, 0x8f,
        0x98, 0x09, 0x80, 0xe9, 0x7e, 0x42, 0xf8, 0xec };
    EXPECT_EQ(MD5::digest->bytes(), expected);
}

TEST(MD5, BinaryDigestReadsAllBytesAndLeavesPositionAlone)
{
    ByteArray bytes;
    bytes.writeUTFBytes("abc");
    // After writing, the position is at the end. A hash that read from there would see no bytes,
    // so the right digest shows that reading starts at the beginning.
    EXPECT_EQ(bytes.position(), 3u);
    EXPECT_EQ(MD5::hashBinary(bytes), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5::hashBytes(bytes), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(bytes.position(), 3u);
}

TEST(IntUtil, RotatesAndFormatsWords)
{
    // By default the lowest byte is written first; the second argument turns the order round.
    EXPECT_EQ(IntUtil::toHex(0x0a1b2c3d), "3d2c1b0a");
    EXPECT_EQ(IntUtil::toHex(0x0a1b2c3d, true), "0a1b2c3d");
    EXPECT_EQ(IntUtil::toHex(-1), "ffffffff");
    EXPECT_EQ(IntUtil::rol(0x12345678, 0), 0x12345678);
    // A full turn must give the word back. It needs its own check, as shifting a 32-bit value by
    // 32 is undefined in C++.
    EXPECT_EQ(IntUtil::rol(0x12345678, 32), 0x12345678);
    EXPECT_EQ(IntUtil::rol(0x12345678, 8), 0x34567812);
    EXPECT_EQ(IntUtil::ror(0x12345678, 8), 0x78123456u);
    EXPECT_EQ(IntUtil::ror(1, 1), 0x80000000u);
}

// A file is hashed in the pieces it is read in: every split, across block and padding edges,
// gives the digest of the whole.
TEST(MD5, AStreamOfPiecesDigestsAsTheWhole)
{
    for (size_t size : { 0u, 1u, 55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u, 100000u }) {
        std::string text(size, '\0');
        // The bytes vary with their place, and k / 7 keeps the pattern from simply repeating every
        // 256 bytes, so swapped or repeated blocks change the digest.
        for (size_t k = 0; k < size; ++k)
            text[k] = char(k * 31 + k / 7);
        const std::string whole = MD5::hash(text);
        for (size_t piece : { size_t(1), size_t(7), size_t(64), size_t(4096) }) {
            com::toolbox::crypto::MD5Stream stream;
            // For size 0 the loop does not run, so finish is also checked on a stream that was
            // never updated.
            for (size_t at = 0; at < size; at += piece)
                stream.update(reinterpret_cast<const uint8_t*>(text.data()) + at, std::min(piece, size - at));
            EXPECT_EQ(stream.finish(), whole) << size << " in pieces of " << piece;
        }
    }
    com::toolbox::crypto::MD5Stream reused;
    reused.update(reinterpret_cast<const uint8_t*>("abc"), 3);
    reused.finish();
    // The first finish resets the stream: the second gives the digest of empty input, with nothing
    // left of "abc".
    EXPECT_EQ(reused.finish(), "d41d8cd98f00b204e9800998ecf8427e");
}

// An update past 512 MiB: the length is counted in 64 bits, as every peer's digest counts it.
TEST(MD5, AStreamPast512MiBCountsItsWholeLength)
{
    // One block of 1 MiB is fed 512 times, which avoids holding it all in memory. The total is
    // 2^29 bytes or 2^32 bits, so a 32-bit count of bits would wrap to 0.
    const std::vector<uint8_t> zeros(1 << 20, 0);
    com::toolbox::crypto::MD5Stream stream;
    for (int mib = 0; mib < 512; ++mib)
        stream.update(zeros.data(), zeros.size());
    EXPECT_EQ(stream.finish(), "aa559b4e3523a6c931f08f4df52d58f2");
}
