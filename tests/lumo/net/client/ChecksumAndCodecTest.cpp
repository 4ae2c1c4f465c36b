/*
 * Checks a CRC-16 accumulator against known values and a byte-substitution codec against its own
 * tables. A CheckSumUtil object carries its value from one update to the next until reset, while
 * the CodecUtil tables are static and shared by the tests of one process. A codec test that needs
 * a real table installs it with setBoxes, so the identity test has to run before those.
 */
#include <gtest/gtest.h>

#include <string>

#include "lumo/net/client/CheckSumUtil.h"
#include "lumo/net/client/CodecUtil.h"
#include "runtime/utils/ByteArray.h"
#include "support/SocketPeer.h"

using lumo::net::client::CheckSumUtil;
using lumo::net::client::CodecUtil;
using runtime::utils::ByteArray;

namespace {

ByteArray bytesOf(const std::string& text) { return ByteArray(reinterpret_cast<const uint8_t*>(text.data()), text.size()); }

TEST(CheckSumUtil, MatchesTheXmodemCheckValues)
{
    // The value starts at 0, so the empty input and two zero bytes both give 0. Inputs with NUL
    // bytes pass their length, since a bare literal would end at the first NUL.
    struct Case {
        std::string input;
        int32_t crc;
    } cases[] = {
        { "123456789", 0x31C3 },
        { "", 0 },
        { "A", 0x58E5 },
        { std::string("\x00\x00", 2), 0 },
        { std::string("\xff\xff\xff\xff", 4), 0x99CF },
    };
    for (const auto& c : cases) {
        CheckSumUtil crc;
        ByteArray buffer = bytesOf(c.input);
        crc.update(buffer, 0, static_cast<int32_t>(buffer.length()));
        EXPECT_EQ(crc.getValue(), c.crc) << c.input;
    }
}

TEST(CheckSumUtil, UpdatesStopAtTheEndOfTheBufferAndAccumulate)
{
    ByteArray buffer = bytesOf("xx123456789");
    CheckSumUtil crc;
    // Nine bytes are left after offset 2, so a count of 1000 is cut to 9.
    crc.update(buffer, 2, 1000);
    EXPECT_EQ(crc.getValue(), 0x31C3);

    CheckSumUtil split;
    ByteArray head = bytesOf("1234");
    ByteArray tail = bytesOf("56789");
    split.update(head, 0, 4);
    split.update(tail, 0, 5);
    EXPECT_EQ(split.getValue(), 0x31C3);

    // Offset 50 lies past the 11 bytes and -1 before them: both calls add nothing.
    split.update(buffer, 50, 3);
    split.update(buffer, -1, 3);
    EXPECT_EQ(split.getValue(), 0x31C3);
    split.reset();
    EXPECT_EQ(split.getValue(), 0);
}

TEST(CheckSumUtil, TableIsThePolynomialTable)
{
    EXPECT_EQ(CheckSumUtil::crc16tab[0], 0);
    EXPECT_EQ(CheckSumUtil::crc16tab[1], 0x1021);
    EXPECT_EQ(CheckSumUtil::crc16tab[255], 0x1EF0);
}

// A test table of our own: an odd multiplier permutes the byte values.
CodecUtil::Box encodeTable()
{
    CodecUtil::Box box {};
    // 1 becomes 180; 'z' (122) gives 20387, which the cast cuts to 163.
    for (int i = 0; i < 256; ++i)
        box[i] = static_cast<uint8_t>(i * 167 + 13);
    return box;
}

TEST(CodecUtil, TablesAreTheIdentityUntilSet)
{
    ByteArray buffer = bytesOf("frame body");
    CodecUtil::encodeBuffer(&buffer);
    CodecUtil::decodeBuffer(&buffer);
    EXPECT_EQ(buffer.toString(), "frame body");
    EXPECT_EQ(CodecUtil::ENCODE_BOX(), CodecUtil::identityBox());
}

TEST(CodecUtil, CodesEveryByteFromTheFirstWhateverThePosition)
{
    CodecUtil::setBoxes(encodeTable(), testing_support::SocketPeer::inverse(encodeTable()));
    ByteArray buffer = bytesOf("\x01\x02\x03zz");
    // Coding that began at position 3 would leave bytes 0 to 2 as they were; the call must not
    // move the position either.
    buffer.setPosition(3);
    CodecUtil::encodeBuffer(&buffer);
    EXPECT_EQ(buffer.position(), 3u);
    EXPECT_EQ(buffer.at(0), encodeTable()[1]);
    EXPECT_EQ(buffer.at(4), encodeTable()['z']);

    ByteArray same = bytesOf("\x01\x02\x03zz");
    CodecUtil::encodeBuffer(&same);
    EXPECT_EQ(same.bytes(), buffer.bytes());

    CodecUtil::decodeBuffer(&buffer);
    EXPECT_EQ(buffer.toString(), "\x01\x02\x03zz");
}

TEST(CodecUtil, EmptyAndNullBuffersAreLeftAlone)
{
    CodecUtil::setBoxes(encodeTable(), testing_support::SocketPeer::inverse(encodeTable()));
    ByteArray empty;
    CodecUtil::encodeBuffer(&empty);
    EXPECT_EQ(empty.length(), 0u);
    CodecUtil::encodeBuffer(nullptr);
}

}
