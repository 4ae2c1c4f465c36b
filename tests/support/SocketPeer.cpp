/*
 * One background thread accepts a client on a loopback port the system picks, reads request frames
 * until the connection ends or the peer stops, then waits for the next client. Frames read are
 * kept under a mutex and can be polled from another thread meanwhile. Replies take the other way:
 * replyFrame() builds the bytes, with amfPayload() for an encoded value, and sendRaw() writes them
 * from the caller's thread to whichever client the atomic descriptor names.
 */
#include "support/SocketPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "runtime/utils/ByteArray.h"

namespace testing_support {

namespace {

// Waits in slices of 50 ms, so a silent client cannot hold up the destructor's join. A size of 0
// succeeds at once, which is how an empty body is read.
bool readExactly(int fd, uint8_t* out, size_t size, const std::atomic<bool>& stopping)
{
    size_t got = 0;
    while (got < size) {
        pollfd p { fd, POLLIN, 0 };
        int ready = ::poll(&p, 1, 50);
        if (stopping.load())
            return false;
        if (ready <= 0)
            continue;
        ssize_t n = ::recv(fd, out + got, size - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

}

SocketPeer::Box SocketPeer::identity()
{
    Box box {};
    for (int i = 0; i < 256; ++i)
        box[i] = static_cast<uint8_t>(i);
    return box;
}

// Polynomial 0x1021, highest bit first, starting from 0: the single byte 0x01 gives 0x1021, and no
// bytes give 0.
uint16_t SocketPeer::crc16(const uint8_t* data, size_t size)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

// The box must hold each byte value once. If box[3] is 200, inv[200] is 3; with a repeated value
// the later index would win and the value left out would map to 0.
SocketPeer::Box SocketPeer::inverse(const Box& box)
{
    Box inv {};
    for (int i = 0; i < 256; ++i)
        inv[box[i]] = static_cast<uint8_t>(i);
    return inv;
}

SocketPeer::SocketPeer(const Box& decodeRequests, const Box& encodeReplies) : mDecode(decodeRequests), mEncode(encodeReplies)
{
    mListen = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(mListen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The port stays 0, so bind picks a free one and getsockname tells which.
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(mListen, 4) != 0)
        throw std::runtime_error("socket peer could not listen");
    socklen_t len = sizeof addr;
    ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len);
    mPort = ntohs(addr.sin_port);
    // Started last: the thread uses the listening socket at once.
    mThread = std::thread([this] { acceptAndRead(); });
}

SocketPeer::~SocketPeer()
{
    // The thread must have ended before the listening socket it polls is closed.
    mStopping = true;
    if (mThread.joinable())
        mThread.join();
    closeClient();
    ::close(mListen);
}

void SocketPeer::acceptAndRead()
{
    while (!mStopping.load()) {
        pollfd p { mListen, POLLIN, 0 };
        if (::poll(&p, 1, 50) <= 0)
            continue;
        int fd = ::accept(mListen, nullptr, nullptr);
        if (fd < 0)
            continue;
        // Cleared before the descriptor is published, so a new client is not seen connected with
        // the last one's flag still set.
        mClientGone = false;
        mClient = fd;
        for (;;) {
            uint8_t head[8];
            if (!readExactly(fd, head, 4, mStopping))
                break;
            int32_t length = static_cast<int32_t>((uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) | (uint32_t(head[2]) << 8) | head[3]);
            // The length counts sequence number, module id, body and checksum but not itself: a
            // body of 10 bytes has length 16, an empty one 6. A length out of range drops the
            // client before anything is allocated.
            if (length < 6 || length > (64 << 20))
                break;
            if (!readExactly(fd, head + 4, 4, mStopping))
                break;
            Frame frame;
            frame.length = length;
            // The sequence number has its high byte first, the module id its low byte first.
            frame.seq = static_cast<uint16_t>((head[4] << 8) | head[5]);
            frame.module = static_cast<uint16_t>(head[6] | (head[7] << 8));
            frame.body.resize(static_cast<size_t>(length - 6));
            uint8_t tail[2];
            if (!readExactly(fd, frame.body.data(), frame.body.size(), mStopping) || !readExactly(fd, tail, 2, mStopping))
                break;
            for (uint8_t& b : frame.body)
                b = mDecode[b];
            frame.checksum = static_cast<uint16_t>((tail[0] << 8) | tail[1]);
            // The checksum covers the decoded body, so decoding comes first. A frame that fails it
            // is still logged, with checksumOk false.
            frame.checksumOk = frame.checksum == (crc16(frame.body.data(), frame.body.size()) ^ frame.seq);
            std::lock_guard lock(mMutex);
            mFrames.push_back(std::move(frame));
        }
        closeClient();
        mClientGone = true;
    }
}

std::vector<SocketPeer::Frame> SocketPeer::frames() const
{
    std::lock_guard lock(mMutex);
    return mFrames;
}

size_t SocketPeer::frameCount() const
{
    std::lock_guard lock(mMutex);
    return mFrames.size();
}

void SocketPeer::sendRaw(const std::vector<uint8_t>& bytes)
{
    int fd = mClient.load();
    size_t sent = 0;
    while (fd >= 0 && sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error, which drops the rest, instead of a signal that ends the
        // process.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}

std::vector<uint8_t> SocketPeer::replyFrame(uint16_t module, uint16_t act, const std::vector<uint8_t>& payload,
    bool corruptChecksum) const
{
    std::vector<uint8_t> message { static_cast<uint8_t>(module & 0xFF), static_cast<uint8_t>(module >> 8),
        static_cast<uint8_t>(act & 0xFF), static_cast<uint8_t>(act >> 8) };
    message.insert(message.end(), payload.begin(), payload.end());
    // Taken over the uncoded message and mixed with its length, where a request uses its sequence
    // number.
    uint16_t checksum = static_cast<uint16_t>(crc16(message.data(), message.size()) ^ (message.size() & 0xFFFF));
    if (corruptChecksum)
        checksum ^= 0x0101;
    // Counts the message and the checksum: a payload of 3 bytes makes a message of 7, a length of
    // 9 and a frame of 13 bytes.
    uint32_t n = static_cast<uint32_t>(message.size() + 2);
    std::vector<uint8_t> frame { static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
        static_cast<uint8_t>(n), static_cast<uint8_t>(checksum >> 8), static_cast<uint8_t>(checksum & 0xFF) };
    for (uint8_t b : message)
        frame.push_back(mEncode[b]);
    return frame;
}

void SocketPeer::closeClient()
{
    // The exchange gives the descriptor to one caller only, so the reading thread and another
    // caller cannot both close it.
    int fd = mClient.exchange(-1);
    if (fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}

std::vector<uint8_t> SocketPeer::amfPayload(const runtime::Value& value, bool compressed)
{
    runtime::utils::ByteArray bytes;
    bytes.writeObject(value);
    if (compressed)
        bytes.compress();
    return bytes.bytes();
}

}
