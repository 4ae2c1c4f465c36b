#include <gtest/gtest.h>

#include "lumo/net/client/BaseClient.h"
#include "lumo/net/client/CodecUtil.h"
#include "platforms/PlatformConstants.h"
#include "runtime/utils/ByteArray.h"
#include "support/ManualLoop.h"
#include "support/SocketPeer.h"
#include "TestProcessors.h"

using namespace lumo::net::client;
using net_test::Call;
using runtime::JSON;
using runtime::Value;
using testing_support::SocketPeer;

namespace {

// Coding tables of the tests' own: two different byte permutations, one per direction.
SocketPeer::Box permutation(int multiplier, int offset)
{
    SocketPeer::Box box {};
    for (int i = 0; i < 256; ++i)
        box[i] = static_cast<uint8_t>(i * multiplier + offset);
    return box;
}

const SocketPeer::Box kRequestCoding = permutation(167, 13);
const SocketPeer::Box kReplyCoding = permutation(29, 101);

class SocketTransport : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        platforms::PlatformConstants::platformFlag = -1;
        CodecUtil::setBoxes(kRequestCoding, SocketPeer::inverse(kReplyCoding));
        client = runtime::make<BaseClient>("127.0.0.1", peer.port());
        listener = std::make_shared<net_test::RecordingListener>();
        client->setBaseListener(listener);
        item = runtime::make<net_test::RecordingProcessor>(7, &log);
        player = runtime::make<net_test::RecordingProcessor>(3, &log);
        client->registerProcessors({ item, player });
    }

    void TearDown() override { CodecUtil::setBoxes(CodecUtil::identityBox(), CodecUtil::identityBox()); }

    bool waitFor(const std::function<bool()>& done) { return loop().runUntil(done, 5000); }

    void connect()
    {
        client->connect();
        ASSERT_TRUE(waitFor([&] { return listener->connections == 1 && peer.clientConnected(); }));
    }

    static std::vector<uint8_t> concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    SocketPeer peer { SocketPeer::inverse(kRequestCoding), kReplyCoding };
    std::vector<Call> log;
    runtime::Ref<BaseClient> client;
    std::shared_ptr<net_test::RecordingListener> listener;
    runtime::Ref<net_test::RecordingProcessor> item;
    runtime::Ref<net_test::RecordingProcessor> player;
};

TEST_F(SocketTransport, RequestFramesCarryLengthSequenceModuleCodedBodyAndChecksum)
{
    connect();
    item->sendRequest(1, Value::newObject());
    player->sendRequest(4, JSON::parse(R"({"role_id":5,"list":[1,2]})"));
    item->sendRequest(2, Value::null());
    ASSERT_TRUE(waitFor([&] { return peer.frameCount() == 3; }));
    auto frames = peer.frames();

    runtime::utils::ByteArray payload;
    payload.writeObject(Value::newObject());
    payload.compress();
    std::vector<uint8_t> firstBody = concat({ 0x01, 0x00 }, payload.bytes());
    EXPECT_EQ(frames[0].length, static_cast<int32_t>(firstBody.size() + 6));
    EXPECT_EQ(frames[0].seq, 1);
    EXPECT_EQ(frames[0].module, 7);
    EXPECT_EQ(frames[0].body, firstBody);
    EXPECT_TRUE(frames[0].checksumOk);

    EXPECT_EQ(frames[1].seq, 2);
    EXPECT_EQ(frames[1].module, 3);
    EXPECT_TRUE(frames[1].checksumOk);
    runtime::utils::ByteArray second(std::vector<uint8_t>(frames[1].body.begin() + 2, frames[1].body.end()));
    second.uncompress();
    EXPECT_EQ(JSON::stringify(second.readObject()), R"({"role_id":5,"list":[1,2]})");

    // An empty body's CRC is 0, so its checksum is the sequence number itself.
    EXPECT_EQ(frames[2].seq, 3);
    EXPECT_EQ(frames[2].body, (std::vector<uint8_t> { 0x02, 0x00 }));
    EXPECT_TRUE(frames[2].checksumOk);
}

TEST_F(SocketTransport, SequenceNumbersRestartAtOneAfterEveryConnect)
{
    connect();
    item->sendRequest(1, Value::null());
    ASSERT_TRUE(waitFor([&] { return peer.frameCount() == 1; }));
    client->disconnect();
    EXPECT_EQ(listener->lost, std::vector<bool> { true });
    ASSERT_TRUE(waitFor([&] { return peer.clientGone(); }));

    client->connect();
    ASSERT_TRUE(waitFor([&] { return listener->connections == 2 && peer.clientConnected(); }));
    item->sendRequest(1, Value::null());
    item->sendRequest(1, Value::null());
    ASSERT_TRUE(waitFor([&] { return peer.frameCount() == 3; }));
    EXPECT_EQ(peer.frames()[1].seq, 1);
    EXPECT_EQ(peer.frames()[2].seq, 2);
}

// A command the peer read before it dropped the connection is not written again on the next
// connection: only what is sent after the reconnect goes there.
TEST_F(SocketTransport, ACommandReadBeforeTheConnectionBrokeIsNotSentAgainAfterReconnecting)
{
    connect();
    item->sendRequest(1, Value::null());
    ASSERT_TRUE(waitFor([&] { return peer.frameCount() == 1; }));
    peer.closeClient();
    ASSERT_TRUE(waitFor([&] { return !listener->lost.empty(); }));

    client->connect();
    ASSERT_TRUE(waitFor([&] { return listener->connections == 2 && peer.clientConnected(); }));
    item->sendRequest(2, Value::null());
    ASSERT_TRUE(waitFor([&] { return peer.frameCount() == 2; }));
    loop().runFrames(3);
    auto frames = peer.frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].body, (std::vector<uint8_t> { 0x01, 0x00 }));
    EXPECT_EQ(frames[1].body, (std::vector<uint8_t> { 0x02, 0x00 }));
    EXPECT_EQ(frames[1].seq, 1);
}

TEST_F(SocketTransport, ASecondConnectWhileConnectedDoesNothing)
{
    connect();
    client->connect();
    loop().runFrames(3);
    EXPECT_EQ(listener->connections, 1);
}

TEST_F(SocketTransport, SequenceNumbersWrapAfter65535)
{
    for (int i = 0; i < 65535; ++i)
        client->nextSeqId();
    EXPECT_EQ(client->nextSeqId(), 0);
    EXPECT_EQ(client->nextSeqId(), 1);
}

TEST_F(SocketTransport, ReplyFramesAreDecodedCheckedAndRouted)
{
    connect();
    auto compressed = peer.replyFrame(7, 1, SocketPeer::amfPayload(JSON::parse(R"({"a":[1,"x"]})")));
    auto plain = peer.replyFrame(3, 2, SocketPeer::amfPayload(Value("plain"), false));
    auto empty = peer.replyFrame(7, 2, {});
    auto badChecksum = peer.replyFrame(7, 1, SocketPeer::amfPayload(Value(1)), true);
    auto noModule = peer.replyFrame(16, 1, SocketPeer::amfPayload(Value(2)));
    // All in one write: every frame is handled in the one data event, in order.
    peer.sendRaw(concat(concat(concat(concat(compressed, badChecksum), plain), noModule), empty));
    ASSERT_TRUE(waitFor([&] { return log.size() == 3; }));
    std::vector<Call> expected { { 7, 1, R"({"a":[1,"x"]})" }, { 3, 2, R"("plain")" }, { 7, 2, "null" } };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(client->connected());
}

TEST_F(SocketTransport, AFrameSplitAcrossReadsIsDispatchedOnceWhenComplete)
{
    connect();
    auto frame = peer.replyFrame(7, 1, SocketPeer::amfPayload(JSON::parse(R"({"big":"0123456789"})")));
    peer.sendRaw(std::vector<uint8_t>(frame.begin(), frame.begin() + 2));
    loop().runFrames(5);
    peer.sendRaw(std::vector<uint8_t>(frame.begin() + 2, frame.begin() + 9));
    loop().runFrames(5);
    EXPECT_TRUE(log.empty());
    peer.sendRaw(std::vector<uint8_t>(frame.begin() + 9, frame.end()));
    ASSERT_TRUE(waitFor([&] { return log.size() == 1; }));
    loop().runFrames(5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SocketTransport, AnUnreadablePayloadCostsOnlyItsOwnFrame)
{
    connect();
    auto garbage = peer.replyFrame(7, 1, { 0x0A, 0xFF, 0xFF, 0xFF, 0xFF });
    auto good = peer.replyFrame(7, 2, SocketPeer::amfPayload(Value(3)));
    peer.sendRaw(concat(garbage, good));
    ASSERT_TRUE(waitFor([&] { return log.size() == 1; }));
    EXPECT_EQ(log[0], (Call { 7, 2, "3" }));
    EXPECT_TRUE(client->connected());
}

TEST_F(SocketTransport, AFloodOfFramesIsReadInBatchesBetweenLoopTurns)
{
    connect();
    const int count = 3 * BaseClient::FRAMES_PER_TURN + 10;
    std::vector<uint8_t> flood;
    for (int i = 0; i < count; ++i)
        flood = concat(flood, peer.replyFrame(3, 2, SocketPeer::amfPayload(Value(i), false)));
    peer.sendRaw(flood);
    size_t seen = 0, largestTurn = 0;
    ASSERT_TRUE(waitFor([&] {
        largestTurn = std::max(largestTurn, log.size() - seen);
        seen = log.size();
        return log.size() == size_t(count);
    }));
    EXPECT_LE(largestTurn, size_t(BaseClient::FRAMES_PER_TURN));
    EXPECT_EQ(log.front().data, "0");
    EXPECT_EQ(log.back().data, std::to_string(count - 1));
}

TEST_F(SocketTransport, BadFrameLengthsCloseTheConnection)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        { "negative", { 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 0 } },
        { "short", { 0x00, 0x00, 0x00, 0x05, 0, 0, 0, 0, 0 } },
        { "oversized", { 0x7F, 0x00, 0x00, 0x00 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listener->connections = 0;
        listener->lost.clear();
        connect();
        peer.sendRaw(c.bytes);
        ASSERT_TRUE(waitFor([&] { return !listener->lost.empty(); }));
        EXPECT_FALSE(client->connected());
        EXPECT_EQ(listener->lost, std::vector<bool> { true });
        ASSERT_TRUE(waitFor([&] { return peer.clientGone(); }));
    }
}

TEST_F(SocketTransport, TheFrameCapIsASetting)
{
    BaseClient::setMaxFrameLength(64);
    connect();
    peer.sendRaw(peer.replyFrame(7, 1, std::vector<uint8_t>(100, 0)));
    ASSERT_TRUE(waitFor([&] { return !listener->lost.empty(); }));
    BaseClient::setMaxFrameLength(BaseClient::DEFAULT_MAX_FRAME_LENGTH);
    EXPECT_TRUE(log.empty());
}

TEST_F(SocketTransport, ThePeersCloseIsReportedWithFalse)
{
    connect();
    peer.closeClient();
    ASSERT_TRUE(waitFor([&] { return !listener->lost.empty(); }));
    EXPECT_EQ(listener->lost, std::vector<bool> { false });
    EXPECT_FALSE(client->connected());
}

TEST_F(SocketTransport, RequestsWhileNotConnectedAreDropped)
{
    item->sendRequest(1, Value::newObject());
    client->connect();
    ASSERT_TRUE(waitFor([&] { return listener->connections == 1 && peer.clientConnected(); }));
    item->sendRequest(2, Value::null());
    ASSERT_TRUE(waitFor([&] { return peer.frameCount() == 1; }));
    EXPECT_EQ(peer.frames()[0].seq, 1);
    EXPECT_EQ(peer.frames()[0].body, (std::vector<uint8_t> { 0x02, 0x00 }));
}

TEST_F(SocketTransport, ACheckSumCoversTheBytesFromTheOffset)
{
    runtime::utils::ByteArray digits(std::vector<uint8_t> { 'x', '1', '2', '3', '4', '5', '6', '7', '8', '9' });
    EXPECT_EQ(BaseClient::getCheckSum(0, digits, 1), 0x31C3);
    EXPECT_EQ(BaseClient::getCheckSum(0x31C3, digits, 1, 9), 0);
    EXPECT_EQ(BaseClient::getCheckSum(7, runtime::utils::ByteArray()), 7);
}

}
