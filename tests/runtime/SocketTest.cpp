/*
 * Checks the TCP socket against small loopback servers, whose functions run alongside the test.
 * Connecting returns before its outcome is known: connect, data, close and error events arrive
 * while the test turns the main loop, so the tests wait for a condition before they look at
 * results. Writes go out after a flush, and arriving bytes gather in the socket until they are
 * read. The last tests flood the socket to bound how much one turn receives and how large the
 * buffer grows.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/FileStream.h"
#include "runtime/net/Socket.h"
#include "support/TempDir.h"
#include "support/HttpServer.h"
#include "support/OneShotServer.h"

using namespace runtime;
using runtime::events::ErrorEvent;
using runtime::events::ProgressEvent;
using runtime::net::Socket;
using runtime::utils::ByteArray;
using testing_support::OneShotServer;

namespace {

void echo(int fd)
{
    char buffer[4096];
    ssize_t n;
    // Ends when the peer closes (0) or on an error (-1). MSG_NOSIGNAL turns a send to a closed
    // peer into an error instead of a SIGPIPE that would end the whole test process.
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
        ::send(fd, buffer, static_cast<size_t>(n), MSG_NOSIGNAL);
}

struct Events {
    // The listeners capture this, so the object has to stay in place while the loop can still
    // dispatch to it.
    explicit Events(Socket& socket)
    {
        socket.addEventListener("connect", Listener::fn([this] { lines.push_back("connect"); }));
        socket.addEventListener("close", Listener::fn([this] { lines.push_back("close"); }));
        socket.addEventListener("socketData", Listener::fn([this](ProgressEvent&) {
            // TCP may hand over the same bytes in one piece or several. Folding a run of data
            // events into one line keeps the expected list the same either way.
            if (lines.empty() || lines.back() != "socketData")
                lines.push_back("socketData");
        }));
        // A line is the event type and the error number, such as "ioError 2031".
        for (const char* type : { "ioError", "securityError" })
            socket.addEventListener(type, Listener::fn([this, type](ErrorEvent& e) { lines.push_back(type + (" " + std::to_string(e.errorID()))); }));
    }
    bool saw(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
};

bool runUntil(const std::function<bool()>& done) { return MainLoop::instance().runUntil(done); }

// One writer and one reader over the stream interfaces: what a decoder written once sees.
void writeRecord(utils::IDataOutput& out)
{
    // The byte order changes in the middle of the record, so the reader has to switch at the same
    // place. 1.5 and -0.25 have exact binary forms, which lets the reader compare them with plain
    // equality.
    out.setEndian(utils::Endian::LITTLE);
    out.writeShort(-2);
    out.writeFloat(1.5);
    out.setEndian(utils::Endian::BIG);
    out.writeDouble(-0.25);
    out.writeUTF("名字");
    out.writeMultiByte("ok", "utf-8");
    Value record = Value::newObject();
    record.set("id", 7);
    out.writeObject(record);
    out.writeBoolean(true);
}

void expectRecord(utils::IDataInput& in)
{
    in.setEndian(utils::Endian::LITTLE);
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readFloat(), 1.5);
    in.setEndian(utils::Endian::BIG);
    EXPECT_EQ(in.readDouble(), -0.25);
    EXPECT_EQ(in.readUTF(), "名字");
    // writeUTF stores a length in front of its text, but writeMultiByte does not, so the reader
    // must know that "ok" takes two bytes.
    EXPECT_EQ(in.readMultiByte(2, "utf-8"), "ok");
    EXPECT_EQ(in.readObject()["id"].toInt32(), 7);
    EXPECT_TRUE(in.readBoolean());
    EXPECT_EQ(in.bytesAvailable(), 0u);
    EXPECT_THROW(in.readByte(), EOFError);
}

}

TEST(SocketTest, BufferFileAndSocketReadAndWriteThroughOneInterface)
{
    ByteArray buffer;
    writeRecord(buffer);
    // Writing leaves the position at the end, so it goes back to 0 before the same buffer is read.
    buffer.setPosition(0);
    expectRecord(buffer);

    testing_support::TempDir dir;
    filesystem::File file(dir / "record.bin");
    filesystem::FileStream out;
    out.open(file, filesystem::FileMode::WRITE);
    writeRecord(out);
    out.close();
    filesystem::FileStream in;
    in.open(file, filesystem::FileMode::READ);
    expectRecord(in);
    in.close();

    OneShotServer server(echo);
    auto socket = make<Socket>("127.0.0.1", server.port);
    ASSERT_TRUE(runUntil([&] { return socket->connected(); }));
    writeRecord(*socket);
    socket->flush();
    // The echo may come back in pieces. The record in the buffer gives the number of bytes to wait
    // for, since expectRecord needs the whole record and checks that nothing follows it.
    ASSERT_TRUE(runUntil([&] { return socket->bytesAvailable() >= buffer.length(); }));
    expectRecord(*socket);
}

TEST(SocketTest, AReadThatRunsOutOfBytesConsumesNoneOfThem)
{
    // Holds back the rest of the string until the short read has been tried; otherwise all seven
    // bytes might already be there.
    std::atomic<bool> sendRest = false;
    OneShotServer server([&](int fd) {
        ::send(fd, "\x00\x05he", 4, MSG_NOSIGNAL);
        while (!sendRest)
            std::this_thread::yield();
        ::send(fd, "llo", 3, MSG_NOSIGNAL);
    });
    auto socket = make<Socket>("127.0.0.1", server.port);
    ASSERT_TRUE(runUntil([&] { return socket->bytesAvailable() >= 4; }));
    // The two-byte length says 5 but only "he" has come. The length must be given back too, so
    // four bytes stay available and the later read can start again from it.
    EXPECT_THROW(socket->readUTF(), EOFError);
    EXPECT_EQ(socket->bytesAvailable(), 4u);
    sendRest = true;
    ASSERT_TRUE(runUntil([&] { return socket->bytesAvailable() >= 7; }));
    EXPECT_EQ(socket->readUTF(), "hello");
}

TEST(SocketTest, EchoesIntegersAndBytesInEitherByteOrder)
{
    OneShotServer server(echo);
    auto socket = make<Socket>();
    Events events(*socket);
    socket->connect("127.0.0.1", server.port);
    // connect does not dispatch events from inside the call, even for a local server.
    EXPECT_TRUE(events.lines.empty());
    ASSERT_TRUE(runUntil([&] { return events.saw("connect"); }));
    EXPECT_TRUE(socket->connected());

    socket->writeInt(-5);
    socket->setEndian(utils::Endian::LITTLE);
    socket->writeShort(0x0102);
    socket->writeUnsignedInt(0xDEADBEEF);
    ByteArray payload;
    payload.writeBytes("\x00\x01\x02\xFF", 4);
    // Offset 1 and length 2 send 01 and 02, leaving out the payload's first and last bytes.
    socket->writeBytes(payload, 1, 2);
    socket->writeUTFBytes("ok");
    socket->flush();

    // 4 for the int, 2 for the short, 4 for the unsigned int, 2 payload bytes and 2 of text make
    // 14.
    ASSERT_TRUE(runUntil([&] { return socket->bytesAvailable() >= 14; }));
    EXPECT_EQ(events.lines, (std::vector<std::string> { "connect", "socketData" }));
    // The int was written before any byte order was set, so reading it as big-endian also checks
    // the socket's default.
    socket->setEndian(utils::Endian::BIG);
    EXPECT_EQ(socket->readInt(), -5);
    socket->setEndian(utils::Endian::LITTLE);
    EXPECT_EQ(socket->readUnsignedShort(), 0x0102u);
    EXPECT_EQ(socket->readUnsignedInt(), 0xDEADBEEFu);
    ByteArray got;
    socket->readBytes(got, 0, 2);
    EXPECT_EQ(got.at(0), 1);
    EXPECT_EQ(got.at(1), 2);
    EXPECT_EQ(socket->readUTFBytes(2), "ok");
    EXPECT_EQ(socket->bytesAvailable(), 0u);
    EXPECT_THROW(socket->readByte(), EOFError);
    socket->close();
    EXPECT_FALSE(socket->connected());
}

TEST(SocketTest, PeerCloseComesAfterItsDataWhichStaysReadable)
{
    // The function returns right after sending, which ends the connection with the three bytes
    // possibly still unread on the other side.
    OneShotServer server([](int fd) { ::send(fd, "bye", 3, MSG_NOSIGNAL); });
    auto socket = make<Socket>("127.0.0.1", server.port);
    Events events(*socket);
    ASSERT_TRUE(runUntil([&] { return events.saw("close"); }));
    EXPECT_EQ(events.lines, (std::vector<std::string> { "connect", "socketData", "close" }));
    EXPECT_FALSE(socket->connected());
    EXPECT_EQ(socket->readUTFBytes(socket->bytesAvailable()), "bye");
    EXPECT_THROW(socket->writeByte(1), IOError);
    // Closing a socket that the peer has already closed must do nothing harmful, so cleanup code
    // can call it without checking.
    EXPECT_NO_THROW(socket->close());
}

TEST(SocketTest, RefusedConnectionIsAnIOError)
{
    auto socket = make<Socket>();
    Events events(*socket);
    socket->connect("127.0.0.1", testing_support::unusedLoopbackPort());
    ASSERT_TRUE(runUntil([&] { return !events.lines.empty(); }));
    EXPECT_EQ(events.lines, (std::vector<std::string> { "ioError 2031" }));
    EXPECT_FALSE(socket->connected());
}

TEST(SocketTest, PortOutsideTheValidRangeIsASecurityError)
{
    auto socket = make<Socket>();
    Events events(*socket);
    // Ports end at 65535. Even this error, which needs no network, comes as an event on a later
    // turn and not out of connect itself.
    socket->connect("127.0.0.1", 70000);
    EXPECT_TRUE(events.lines.empty());
    ASSERT_TRUE(runUntil([&] { return !events.lines.empty(); }));
    EXPECT_EQ(events.lines, (std::vector<std::string> { "securityError 2003" }));
}

TEST(SocketTest, WritingBeforeConnectingRaisesIOError)
{
    Socket socket;
    // With no connection, the write and the flush both throw at once instead of reporting through
    // an event.
    EXPECT_THROW(socket.writeInt(1), IOError);
    EXPECT_THROW(socket.flush(), IOError);
}

namespace {

// Twelve-byte frames numbered from 0, so a reader can tell none was lost or reordered.
constexpr uint32_t FRAME = 12;

std::string numberedFrames(uint32_t first, uint32_t count)
{
    std::string bytes(static_cast<size_t>(count) * FRAME, '\x5A');
    for (uint32_t i = 0; i < count; ++i) {
        // Network order, to match the big-endian read in FrameReader. numberedFrames(5, 2) gives
        // 24 bytes: 00 00 00 05 and eight filler bytes, then 00 00 00 06 and eight more.
        uint32_t n = htonl(first + i);
        std::memcpy(bytes.data() + static_cast<size_t>(i) * FRAME, &n, 4);
    }
    return bytes;
}

// Reads whole frames only, at most `limit` a turn, as the game's frame reader does.
struct FrameReader {
    uint32_t next = 0;
    bool inOrder = true;
    void take(Socket& socket, uint32_t limit)
    {
        // An incomplete frame is left in the socket until a later turn brings the rest of it.
        for (uint32_t i = 0; i < limit && socket.bytesAvailable() >= FRAME; ++i) {
            socket.setEndian(utils::Endian::BIG);
            // Once false, inOrder stays false: the && then skips both the read and the count, so
            // next stops moving after the first wrong frame.
            inOrder = inOrder && socket.readUnsignedInt() == next++;
            socket.readUTFBytes(FRAME - 4);
        }
    }
};

// Turns the loop one iteration at a time until `done`, checking `eachTurn` after every turn.
// The wall-clock limit only ends a test that would otherwise hang.
bool turnUntil(const std::function<bool()>& done, const std::function<void()>& eachTurn)
{
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The condition is tested before a turn, so nothing runs if it already holds, and eachTurn has
    // seen the latest turn before the condition is tested again.
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        MainLoop::instance().iterate();
        eachTurn();
    }
    return true;
}

}

TEST(SocketReceiveBudget, AFloodIsTakenABudgetATurnAndPausesWhileTheReaderLags)
{
    std::atomic<bool> stop = false;
    OneShotServer server([&](int fd) {
        for (uint32_t first = 0; !stop; first += 4096) {
            std::string burst = numberedFrames(first, 4096);
            if (::send(fd, burst.data(), burst.size(), MSG_NOSIGNAL) < 0)
                break;
        }
    });
    auto socket = make<Socket>("127.0.0.1", server.port);
    socket->setMaxUnread(1024 * 1024);
    ASSERT_TRUE(runUntil([&] { return socket->connected(); }));

    FrameReader reader;
    uint64_t arrived = 0;
    uint32_t before = 0;
    uint32_t pausedTurns = 0;
    uint32_t mostInATurn = 0;
    uint32_t mostBuffered = 0;
    bool ok = turnUntil([&] { return pausedTurns >= 20; }, [&] {
        uint32_t available = socket->bytesAvailable();
        // before is what the reader left unread last turn, so the difference is what this turn
        // received.
        uint32_t got = available - before;
        arrived += got;
        mostInATurn = std::max(mostInATurn, got);
        mostBuffered = std::max(mostBuffered, socket->bufferedLength());
        // A turn without new bytes counts as a pause only when the backlog has reached the limit;
        // below it, the server may just be slow.
        if (got == 0 && available >= socket->maxUnread())
            ++pausedTurns;
        // 256 frames are 3072 bytes a turn, little enough for the backlog to build up to the limit
        // of 1 MiB.
        reader.take(*socket, 256);
        before = socket->bytesAvailable();
    });
    // The server may be blocked in send while receiving is paused; closing the socket makes that
    // call fail, and the flag ends the loop otherwise. Both come before the ASSERT, which would
    // leave the test at once.
    stop = true;
    socket->close();
    ASSERT_TRUE(ok) << "receiving never paused; " << arrived << " bytes arrived";
    EXPECT_LE(mostInATurn, Socket::RECEIVE_BUDGET);
    // Unread bytes may stand just under the limit when one more budget arrives; the bound allows
    // twice that sum.
    EXPECT_LE(mostBuffered, 2 * (socket->maxUnread() + Socket::RECEIVE_BUDGET));
    EXPECT_TRUE(reader.inOrder);
}

TEST(SocketReceiveBudget, WritesEndingInsideFramesKeepTheBufferSmall)
{
    constexpr uint32_t frames = 700'000;  // 8.4 MB
    OneShotServer server([&](int fd) {
        std::string all = numberedFrames(0, frames);
        // 1000 is no multiple of 12: almost every write ends inside a frame.
        for (size_t at = 0; at < all.size(); at += 1000) {
            if (::send(fd, all.data() + at, std::min<size_t>(1000, all.size() - at), MSG_NOSIGNAL) < 0)
                break;
        }
    });
    auto socket = make<Socket>("127.0.0.1", server.port);
    ASSERT_TRUE(runUntil([&] { return socket->connected(); }));

    FrameReader reader;
    uint32_t mostBuffered = 0;
    // A wrong number ends the wait too, so lost or reordered data fails at once instead of at the
    // time limit.
    ASSERT_TRUE(turnUntil([&] { return reader.next == frames || !reader.inOrder; }, [&] {
        reader.take(*socket, UINT32_MAX);
        mostBuffered = std::max(mostBuffered, socket->bufferedLength());
    }));
    EXPECT_TRUE(reader.inOrder);
    // The reader takes every whole frame, yet most turns leave part of one, so the buffer is
    // seldom empty. If read bytes were dropped only when it emptied, it could grow towards the
    // full 8.4 MB.
    EXPECT_LE(mostBuffered, 2 * Socket::RECEIVE_BUDGET);
}
