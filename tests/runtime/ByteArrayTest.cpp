/*
 * Checks a growable byte buffer whose reads and writes share one moving position, so most tests
 * write, rewind to 0 and then read. Typed values, raw byte ranges, encoded text and compression
 * are compared with exact byte sequences. Failure cases also check what is left behind: a refused
 * read keeps the position, and a refused decompression keeps the bytes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/Errors.h"
#include "runtime/utils/ByteArray.h"

using runtime::utils::ByteArray;
using runtime::utils::Endian;

namespace {

// Returns by value, so the result is a snapshot that later writes to the array do not change.
std::vector<uint8_t> bytesOf(const ByteArray& ba) { return ba.bytes(); }

}

TEST(ByteArrayTest, WritesEveryWidthInEitherByteOrder)
{
    struct Case {
        const char* endian;
        std::vector<uint8_t> expected;
    };
    // Both rows hold the same 20 bytes of values: 1 + 1 + 2 + 4 + 4 + 8. The two single-byte
    // values look alike in either order, while the wider ones are reversed within their own width.
    const Case cases[] = {
        { Endian::BIG, { 0x01, 0xFF, 0x12, 0x34, 0xFE, 0xDC, 0xBA, 0x98, 0x3F, 0x80, 0x00, 0x00, 0x40, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18 } },
        { Endian::LITTLE, { 0x01, 0xFF, 0x34, 0x12, 0x98, 0xBA, 0xDC, 0xFE, 0x00, 0x00, 0x80, 0x3F, 0x18, 0x2D, 0x44, 0x54, 0xFB, 0x21, 0x09, 0x40 } },
    };
    for (const Case& c : cases) {
        ByteArray ba;
        ba.setEndian(c.endian);
        ba.writeBoolean(true);
        ba.writeByte(-1);
        ba.writeShort(0x1234);
        ba.writeUnsignedInt(0xFEDCBA98u);
        ba.writeFloat(1.0);
        ba.writeDouble(M_PI);
        EXPECT_EQ(bytesOf(ba), c.expected) << c.endian;

        // Reads carry no type information, so they must follow the order and widths of the writes
        // above.
        ba.setPosition(0);
        EXPECT_TRUE(ba.readBoolean());
        EXPECT_EQ(ba.readByte(), -1);
        EXPECT_EQ(ba.readShort(), 0x1234);
        // The top bit is set, so the unsigned value written comes back as a negative int with the
        // same bits, -19088744.
        EXPECT_EQ(ba.readInt(), static_cast<int32_t>(0xFEDCBA98u));
        // Exact comparison works because 1.0 has an exact float form, and the double below is
        // stored at full width.
        EXPECT_EQ(ba.readFloat(), 1.0);
        EXPECT_EQ(ba.readDouble(), M_PI);
        EXPECT_EQ(ba.bytesAvailable(), 0u);
    }
}

TEST(ByteArrayTest, SignedAndUnsignedReadsOfTheSameBytes)
{
    ByteArray ba(std::vector<uint8_t> { 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x80 });
    EXPECT_EQ(ba.readUnsignedByte(), 255u);
    ba.setPosition(0);
    EXPECT_EQ(ba.readByte(), -1);
    ba.setPosition(0);
    // The first two bytes are FF FE: 65534 unsigned, and 65534 - 65536 = -2 signed.
    EXPECT_EQ(ba.readUnsignedShort(), 0xFFFEu);
    ba.setPosition(0);
    EXPECT_EQ(ba.readShort(), -2);
    ba.setPosition(2);
    EXPECT_EQ(ba.readUnsignedInt(), 0xFFFFFFFFu);
    ba.setPosition(2);
    EXPECT_EQ(ba.readInt(), -1);
    // Writes keep only the low bits.
    ByteArray w;
    // 0x12345 loses its leading 1 and is stored as 23 45; 0x1FF below becomes FF.
    w.writeShort(0x12345);
    w.writeByte(0x1FF);
    EXPECT_EQ(bytesOf(w), (std::vector<uint8_t> { 0x23, 0x45, 0xFF }));
}

TEST(ByteArrayTest, ReadingPastTheEndRaisesEOFAndKeepsPosition)
{
    ByteArray ba(std::vector<uint8_t> { 1, 2, 3 });
    // Two bytes remain from here, too few for the four-byte int or for the 3 and 5 bytes requested
    // later.
    ba.setPosition(1);
    try {
        ba.readInt();
        // Reached only if the read did not throw; without it a missing exception would go
        // unnoticed.
        FAIL() << "expected EOFError";
    } catch (const runtime::EOFError& e) {
        EXPECT_EQ(e.errorID(), 2030);
        EXPECT_STREQ(e.what(), "Error #2030: End of file was encountered.");
    }
    EXPECT_EQ(ba.position(), 1u);
    EXPECT_THROW(ba.readUTFBytes(3), runtime::EOFError);
    ByteArray dst;
    EXPECT_THROW(ba.readBytes(dst, 0, 5), runtime::EOFError);
    // A position beyond the end is legal. The available count must then be 0, since 3 - 10 would
    // wrap round in unsigned arithmetic.
    ba.setPosition(10);
    EXPECT_EQ(ba.bytesAvailable(), 0u);
    EXPECT_THROW(ba.readBoolean(), runtime::EOFError);
}

TEST(ByteArrayTest, PositionLengthAndGaps)
{
    ByteArray ba;
    // Moving the position does not grow the array by itself; the write then fills the skipped
    // bytes 0 to 2 with zeros.
    ba.setPosition(3);
    ba.writeByte(7);
    EXPECT_EQ(bytesOf(ba), (std::vector<uint8_t> { 0, 0, 0, 7 }));
    // The position was 4 after the write, so shrinking has to pull it back to the new end.
    ba.setLength(2);
    EXPECT_EQ(ba.position(), 2u);
    // Growing again gives zeros; the 7 that was cut off must not reappear.
    ba.setLength(4);
    EXPECT_EQ(bytesOf(ba), (std::vector<uint8_t> { 0, 0, 0, 0 }));
    ba.clear();
    EXPECT_EQ(ba.length(), 0u);
    EXPECT_EQ(ba.position(), 0u);
    EXPECT_THROW(ba.setEndian("middle"), runtime::ArgumentError);
    EXPECT_EQ(ba.getProperty("length").toInt32(), 0);
    // The length is also reachable by name, and assigning it resizes the array just as setLength
    // does.
    ba.setProperty("length", runtime::Value(5));
    EXPECT_EQ(ba.length(), 5u);
}

TEST(ByteArrayTest, ReadAndWriteBytesWithOffsets)
{
    ByteArray src(std::vector<uint8_t> { 1, 2, 3, 4, 5 });
    ByteArray dst(std::vector<uint8_t> { 9 });
    src.setPosition(1);
    // The second argument is an offset in the destination, the third a byte count. The destination
    // has one byte, so index 1 is padded with zero before 2 and 3 land at indices 2 and 3.
    src.readBytes(dst, 2, 2);
    EXPECT_EQ(bytesOf(dst), (std::vector<uint8_t> { 9, 0, 2, 3 }));
    EXPECT_EQ(src.position(), 3u);
    // With no count it takes the remaining 4 and 5, overwriting the first two bytes without
    // shortening the destination.
    src.readBytes(dst); // the rest, at offset 0
    EXPECT_EQ(bytesOf(dst), (std::vector<uint8_t> { 4, 5, 2, 3 }));

    ByteArray out;
    // The offset counts from the start of the source, not from its position, which is already at
    // the end here.
    out.writeBytes(src, 3);
    out.writeBytes(src, 0, 1);
    EXPECT_EQ(bytesOf(out), (std::vector<uint8_t> { 4, 5, 1 }));
    EXPECT_THROW(out.writeBytes(src, 6), runtime::RangeError);
    // The offset alone is valid, but 4 + 2 = 6 exceeds the five bytes present.
    EXPECT_THROW(out.writeBytes(src, 4, 2), runtime::RangeError);
    // Writing an array into itself.
    out.writeBytes(out);
    // The amount to copy has to be settled before the array grows, and the source bytes must
    // survive a reallocation during the append.
    EXPECT_EQ(bytesOf(out), (std::vector<uint8_t> { 4, 5, 1, 4, 5, 1 }));
}

TEST(ByteArrayTest, UtfStrings)
{
    ByteArray ba;
    ba.writeUTF("héllo");
    // Two bytes of length prefix, then six of text because é takes two bytes in UTF-8. The prefix
    // counts bytes, not characters.
    EXPECT_EQ(ba.length(), 2u + 6u);
    EXPECT_EQ(ba.at(1), 6);
    ba.writeUTFBytes("\xEF\xBB\xBFgo\0x");
    ba.setPosition(0);
    EXPECT_EQ(ba.readUTF(), "héllo");
    // A byte-order mark is skipped.
    EXPECT_EQ(ba.readUTFBytes(5), "go");
    // The prefix has 16 bits, so 65535 bytes is the most it can describe.
    EXPECT_THROW(ba.writeUTF(std::string(70000, 'a')), runtime::RangeError);

    ByteArray withNul(std::vector<uint8_t> { 'a', 0, 'b', 'c' });
    // Text ends at the zero byte, yet the position moves past all four bytes requested.
    EXPECT_EQ(withNul.readUTFBytes(4), "a");
    EXPECT_EQ(withNul.position(), 4u);
}

TEST(ByteArrayTest, MultiByteCharacterSets)
{
    struct Case {
        const char* charSet;
        std::string text;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        { "utf-8", "充值", { 0xE5, 0x85, 0x85, 0xE5, 0x80, 0xBC } },
        { "gb2312", "充值", { 0xB3, 0xE4, 0xD6, 0xB5 } },
        { "gb2312", "瀞", { 0x9E, 0x73 } }, // outside the strict set, inside its superset
        { "shift_jis", "日本", { 0x93, 0xFA, 0x96, 0x7B } },
        { "unknown-set", "abc", { 'a', 'b', 'c' } },
    };
    for (const Case& c : cases) {
        ByteArray ba;
        ba.writeMultiByte(c.text, c.charSet);
        EXPECT_EQ(bytesOf(ba), c.bytes) << c.charSet;
        ba.setPosition(0);
        // No length is stored with the text, so the reader must be given the byte count.
        EXPECT_EQ(ba.readMultiByte(ba.length(), c.charSet), c.text) << c.charSet;
        EXPECT_EQ(ba.position(), ba.length());
    }
    // An undecodable byte becomes U+FFFD and the rest still decodes.
    ByteArray bad(std::vector<uint8_t> { 0xFF, 0xB3, 0xE4 });
    // Only the bad 0xFF may be consumed as one unit. Swallowing 0xB3 with it would break the valid
    // pair B3 E4 that follows.
    EXPECT_EQ(bad.readMultiByte(3, "gb2312"), "\xEF\xBF\xBD充");
}

TEST(ByteArrayTest, CompressionRoundTripsAndRejectsBadData)
{
    for (const char* algorithm : { "zlib", "deflate" }) {
        std::string text;
        for (int i = 0; i < 200; ++i)
            text += "card-" + std::to_string(i % 7) + ";";
        auto ba = ByteArray::fromString(text);
        ba->compress(algorithm);
        EXPECT_LT(ba->length(), text.size());
        // Compression leaves the position at the end, yet uncompress below works without a rewind
        // because it takes the whole array and then resets the position to 0.
        EXPECT_EQ(ba->position(), ba->length());
        if (std::string_view(algorithm) == "zlib") {
            // A zlib stream starts with a header byte, 0x78 here; raw deflate has no header, so
            // the check is skipped for it.
            EXPECT_EQ(ba->at(0), 0x78);
        }
        ba->uncompress(algorithm);
        EXPECT_EQ(ba->position(), 0u);
        EXPECT_EQ(ba->toString(), text);
    }

    ByteArray garbage(std::vector<uint8_t> { 1, 2, 3, 4, 5 });
    try {
        garbage.uncompress();
        FAIL();
    } catch (const runtime::IOError& e) {
        EXPECT_EQ(e.errorID(), 2058);
    }
    // The failed call must not have replaced or cleared the input.
    EXPECT_EQ(bytesOf(garbage), (std::vector<uint8_t> { 1, 2, 3, 4, 5 }));

    // A stream cut short is an error, not a partial result.
    auto cut = ByteArray::fromString(std::string(1000, 'x'));
    cut->compress();
    // In a zlib stream the last four bytes are the checksum, so an error is due even when all the
    // text could be inflated.
    cut->setLength(cut->length() - 4);
    EXPECT_THROW(cut->uncompress(), runtime::IOError);
}

TEST(ByteArrayTest, InflatedSizeOverTheCapIsRefused)
{
    // The cap is 1,048,576 bytes and the array below inflates to 4,194,304. The setter is static,
    // so the limit belongs to the class rather than to one array.
    ByteArray::setMaxInflatedSize(1 << 20);
    ByteArray bomb(std::vector<uint8_t>(4 << 20, 0));
    bomb.compress();
    std::vector<uint8_t> compressed = bomb.bytes();
    EXPECT_THROW(bomb.uncompress(), runtime::IOError);
    // Refusal leaves the compressed form in place, with no partly inflated output.
    EXPECT_EQ(bomb.bytes(), compressed);
}
