#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/events/EventDispatcher.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/utils/ByteArrayStream.h"

namespace runtime::net {

// A non-blocking TCP client driven by the main loop. Events: "connect", "socketData"
// (ProgressEvent with the number of new bytes), "close" when the peer closes, "ioError"
// ("Error #2031: Socket Error.", id 2031) when the connection fails or breaks, and
// "securityError" for a port outside 1-65535. All come from the loop, never from inside a
// call. Writes collect until flush(); reads take from the bytes received so far and raise
// EOFError when too few are there.
class Socket final : public events::EventDispatcher, public utils::ByteArrayStream {
public:
    // Connects when a host is given.
    explicit Socket(std::string_view host = {}, int port = 0);
    ~Socket() override;

    std::string className() const override { return "runtime.net::Socket"; }

    // Host names are resolved off the main thread; a running connection is closed first.
    void connect(std::string_view host, int port);
    bool connected() const { return mState == State::Connected; }
    // Closes at once; no "close" event follows (that event is for the peer's close). Closing
    // a socket that is already closed, by either side or by an error, does nothing.
    void close();
    void flush();

    // Milliseconds a connection attempt may take before "ioError" (default 20000).
    double timeout() const { return mTimeout; }
    void setTimeout(double ms) { mTimeout = ms; }

    // Bytes taken from the kernel in one loop turn at most.
    static constexpr size_t RECEIVE_BUDGET = 256 * 1024;
    // Unread bytes at which receiving pauses until the reader catches up (default 16 MiB).
    // A reader that waits for whole messages needs this above its largest message.
    uint32_t maxUnread() const { return mMaxUnread; }
    void setMaxUnread(uint32_t bytes) { mMaxUnread = std::max<uint32_t>(bytes, 1); }
    // Bytes held for reading, read ones not yet dropped included.
    uint32_t bufferedLength() const { return mInput.length(); }

    std::string endian() const override { return mLittleEndian ? utils::Endian::LITTLE : utils::Endian::BIG; }
    void setEndian(std::string_view endian) override;
    uint32_t bytesAvailable() const override { return mInput.bytesAvailable(); }

    struct Resolution;

private:
    enum class State { Closed, Resolving, Connecting, Connected };

    void poll();
    void startConnecting();
    void tryNextAddress();
    void receive();
    void append(const char* bytes, size_t count);
    void sendPending();
    void fail();
    void shutdown();
    // The descriptor closed and the poller removed.
    void closeDescriptor();
    void readThrough(uint64_t count, Step read) override;
    void writeThrough(Step write) override;
    template <class F>
    auto readWith(F&& read);
    template <class F>
    void writeWith(F&& write);

    State mState = State::Closed;
    int mFd = -1;
    std::string mHost;
    int mPort = 0;
    double mTimeout = 20000;
    double mDeadline = 0;
    bool mLittleEndian = false;
    uint32_t mMaxUnread = 16 * 1024 * 1024;
    uint32_t mPollerId = 0;
    std::shared_ptr<Resolution> mResolution;
    size_t mNextAddress = 0;
    // Keeps an open socket alive while the loop drives it.
    Ref<Object> mKeepAlive;
    utils::ByteArray mInput;
    utils::ByteArray mOutput;
    std::string mPending;
};

}
