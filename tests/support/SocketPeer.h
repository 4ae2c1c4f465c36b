#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/Value.h"

namespace testing_support {

// The server side of the game's socket transport on loopback, for one client at a time.
// It reads the client's request frames (length, sequence number, module id, coded body,
// checksum), undoes the body coding with its table and checks the checksum, and writes
// reply frames coded with its own table. The CRC here is computed bit by bit, apart from the
// client's table-driven one.
class SocketPeer {
public:
    using Box = std::array<uint8_t, 256>;
    // The table that undoes `box`.
    static Box inverse(const Box& box);

    struct Frame {
        int32_t length = 0;
        uint16_t seq = 0;
        uint16_t module = 0;
        // The body after undoing the client's coding.
        std::vector<uint8_t> body;
        uint16_t checksum = 0;
        bool checksumOk = false;
    };

    // `decodeRequests` undoes the client's request coding; `encodeReplies` codes replies.
    SocketPeer(const Box& decodeRequests, const Box& encodeReplies);
    ~SocketPeer();
    SocketPeer(const SocketPeer&) = delete;
    SocketPeer& operator=(const SocketPeer&) = delete;

    int port() const { return mPort; }
    bool clientConnected() const { return mClient.load() >= 0; }
    // Set once the client closed its side (read returned 0 or an error).
    bool clientGone() const { return mClientGone.load(); }

    std::vector<Frame> frames() const;
    size_t frameCount() const;

    // Writes bytes to the client as they are.
    void sendRaw(const std::vector<uint8_t>& bytes);
    // A reply frame: module and action ids, then the payload bytes, coded with the peer's table.
    std::vector<uint8_t> replyFrame(uint16_t module, uint16_t act, const std::vector<uint8_t>& payload,
        bool corruptChecksum = false) const;
    void closeClient();

    // The AMF3 form of a value, zlib-compressed or not.
    static std::vector<uint8_t> amfPayload(const runtime::Value& value, bool compressed = true);
    static uint16_t crc16(const uint8_t* data, size_t size);
    static Box identity();

private:
    void acceptAndRead();

    Box mDecode;
    Box mEncode;
    int mListen = -1;
    int mPort = 0;
    std::atomic<int> mClient { -1 };
    std::atomic<bool> mClientGone { false };
    std::atomic<bool> mStopping { false };
    std::thread mThread;
    mutable std::mutex mMutex;
    std::vector<Frame> mFrames;
};

}
