#include <gtest/gtest.h>

#include <string>

#include "lumo/net/client/PacketCreator.h"
#include "runtime/Date.h"
#include "runtime/Errors.h"
#include "runtime/utils/ByteArray.h"

using lumo::net::client::PacketCreator;
using runtime::Value;
using runtime::utils::ByteArray;

namespace {

// A frame's body as the sender writes it: the compressed AMF3 form of `payload`.
ByteArray frameOf(const Value& payload)
{
    ByteArray frame;
    PacketCreator::writePayloadToPacket(payload, frame);
    frame.setPosition(0);
    return frame;
}

std::string readError(ByteArray& frame)
{
    try {
        PacketCreator::readPayloadFromPacket(frame, static_cast<int32_t>(frame.length()));
    } catch (const runtime::IOError& e) {
        return e.message();
    }
    return "no error";
}

class PacketCreatorTest : public ::testing::Test {
protected:
    void TearDown() override { ByteArray::setMaxInflatedSize(kDefaultCap); }
    static constexpr size_t kDefaultCap = size_t(64) << 20;
};

// Two MiB of text that compresses to a few KiB: past a one MiB cap the error names the cap,
// where the compressed bytes decoded as they came were an "unknown marker 120".
TEST_F(PacketCreatorTest, APayloadInflatingPastTheCapIsReportedAsSuch)
{
    Value payload = Value::newObject();
    payload.set("text", std::string(size_t(2) << 20, 'a'));
    ByteArray frame = frameOf(payload);
    ASSERT_LT(frame.length(), 64u * 1024) << "the fixture is a small frame";

    Value read = PacketCreator::readPayloadFromPacket(frame, static_cast<int32_t>(frame.length()));
    EXPECT_EQ(read["text"].toString().size(), size_t(2) << 20) << "under the default cap the frame reads";

    ByteArray::setMaxInflatedSize(size_t(1) << 20);
    frame.setPosition(0);
    const std::string error = readError(frame);
    EXPECT_NE(error.find("past the 1 MiB cap"), std::string::npos) << error;
    EXPECT_EQ(error.find("marker"), std::string::npos) << error;
}

TEST_F(PacketCreatorTest, ABrokenStreamIsReportedAndAPlainDateThatLooksCompressedStillReads)
{
    ByteArray broken = frameOf(Value("a payload long enough to be compressed"));
    broken.bytes().resize(broken.length() / 2);
    broken.setPosition(0);
    const std::string error = readError(broken);
    EXPECT_NE(error.find("does not inflate"), std::string::npos) << error;

    // 0x08 0x1D passes the zlib header's check and is a date written inline.
    ByteArray date;
    date.writeByte(0x08);
    date.writeByte(0x1D);
    date.writeDouble(86400000.0);
    date.setPosition(0);
    Value read = PacketCreator::readPayloadFromPacket(date, static_cast<int32_t>(date.length()));
    auto held = read.as<runtime::Date>();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->getTime(), 86400000.0);
}

}
