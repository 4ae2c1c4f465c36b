#include "runtime/net/Socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/MainLoop.h"

namespace runtime::net {

using utils::ByteArray;

// Host name resolution, done on a thread of its own so a slow resolver never stalls the
// loop. The socket drops its reference when it closes; the thread finishes alone.
struct Socket::Resolution {
    std::mutex mutex;
    bool done = false;
    std::vector<sockaddr_storage> addresses;
    std::vector<socklen_t> lengths;
};

namespace {

double wallMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void resolve(std::shared_ptr<Socket::Resolution> resolution, std::string host, int port)
{
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    std::vector<sockaddr_storage> addresses;
    std::vector<socklen_t> lengths;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) == 0) {
        for (addrinfo* a = list; a; a = a->ai_next) {
            sockaddr_storage s {};
            std::memcpy(&s, a->ai_addr, a->ai_addrlen);
            addresses.push_back(s);
            lengths.push_back(a->ai_addrlen);
        }
        ::freeaddrinfo(list);
    }
    std::lock_guard lock(resolution->mutex);
    resolution->addresses = std::move(addresses);
    resolution->lengths = std::move(lengths);
    resolution->done = true;
}

}

Socket::Socket(std::string_view host, int port)
{
    if (!host.empty())
        connect(host, port);
}

Socket::~Socket()
{
    if (mPollerId)
        MainLoop::instance().removePoller(mPollerId);
    if (mFd >= 0)
        ::close(mFd);
}

void Socket::connect(std::string_view host, int port)
{
    shutdown();
    mHost = host;
    mPort = port;
    mInput.clear();
    mOutput.clear();
    mPending.clear();
    mKeepAlive = selfRef();
    mPollerId = MainLoop::instance().addPoller(runtime::bind(this, &Socket::poll));
    if (port <= 0 || port > 65535 || host.empty()) {
        // Reported from the loop like every other outcome.
        mState = State::Resolving;
        mResolution.reset();
        return;
    }
    mState = State::Resolving;
    mDeadline = wallMs() + mTimeout;
    mResolution = std::make_shared<Resolution>();
    std::thread(resolve, mResolution, mHost, port).detach();
}

void Socket::close() { shutdown(); }

void Socket::closeDescriptor()
{
    if (mFd >= 0) {
        ::close(mFd);
        mFd = -1;
    }
    if (mPollerId) {
        MainLoop::instance().removePoller(mPollerId);
        mPollerId = 0;
    }
}

void Socket::shutdown()
{
    mState = State::Closed;
    mResolution.reset();
    closeDescriptor();
    mPending.clear();
    // Last: this may release the final reference to the socket.
    Ref<Object> release = std::move(mKeepAlive);
}

void Socket::fail()
{
    Ref<Object> hold = selfRef();
    shutdown();
    events::IOErrorEvent event(events::IOErrorEvent::IO_ERROR,
        "Error #2031: Socket Error. URL: " + mHost + ":" + std::to_string(mPort), 2031);
    dispatchEvent(event);
}

void Socket::poll()
{
    Ref<Object> hold = selfRef();
    if (mState == State::Resolving) {
        if (!mResolution) {
            shutdown();
            events::SecurityErrorEvent event(events::SecurityErrorEvent::SECURITY_ERROR,
                "Error #2003: Invalid socket port number specified: " + std::to_string(mPort), 2003);
            dispatchEvent(event);
            return;
        }
        {
            std::lock_guard lock(mResolution->mutex);
            if (!mResolution->done) {
                if (wallMs() > mDeadline)
                    fail();
                return;
            }
        }
        mState = State::Connecting;
        mNextAddress = 0;
        tryNextAddress();
        return;
    }
    if (mState == State::Connecting) {
        pollfd p { mFd, POLLOUT, 0 };
        if (::poll(&p, 1, 0) <= 0) {
            if (wallMs() > mDeadline)
                fail();
            return;
        }
        int err = 0;
        socklen_t len = sizeof err;
        ::getsockopt(mFd, SOL_SOCKET, SO_ERROR, &err, &len);
        if (err != 0) {
            tryNextAddress();
            return;
        }
        mState = State::Connected;
        int one = 1;
        ::setsockopt(mFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        events::Event event(events::Event::CONNECT);
        dispatchEvent(event);
        return;
    }
    if (mState == State::Connected) {
        sendPending();
        if (mState == State::Connected)
            receive();
    }
}

// Tries the resolved addresses in order; "ioError" once none is left.
void Socket::tryNextAddress()
{
    if (mFd >= 0) {
        ::close(mFd);
        mFd = -1;
    }
    auto& r = *mResolution;
    while (mNextAddress < r.addresses.size()) {
        size_t i = mNextAddress++;
        auto* addr = reinterpret_cast<const sockaddr*>(&r.addresses[i]);
        mFd = ::socket(addr->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (mFd < 0)
            continue;
        if (::connect(mFd, addr, r.lengths[i]) == 0 || errno == EINPROGRESS)
            return;
        ::close(mFd);
        mFd = -1;
    }
    fail();
}

void Socket::receive()
{
    char buffer[65536];
    size_t received = 0;
    bool peerClosed = false;
    // At most a budget per turn, and nothing while the reader lags: the kernel's window then
    // pushes back on the peer instead of the loop and the buffer taking the flood.
    while (received < RECEIVE_BUDGET && mInput.bytesAvailable() < mMaxUnread) {
        size_t room = std::min(sizeof buffer, RECEIVE_BUDGET - received);
        ssize_t n = ::recv(mFd, buffer, room, 0);
        if (n > 0) {
            append(buffer, static_cast<size_t>(n));
            received += static_cast<size_t>(n);
            continue;
        }
        if (n == 0) {
            peerClosed = true;
        } else if (errno == EINTR) {
            continue;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
            if (received == 0) {
                fail();
                return;
            }
            peerClosed = true;
        }
        break;
    }
    if (received > 0) {
        events::ProgressEvent event(events::ProgressEvent::SOCKET_DATA, static_cast<double>(received), 0);
        dispatchEvent(event);
    }
    if (peerClosed && mState == State::Connected) {
        // Unread bytes stay readable after the close.
        mState = State::Closed;
        closeDescriptor();
        Ref<Object> hold = std::move(mKeepAlive);
        events::Event event(events::Event::CLOSE);
        dispatchEvent(event);
    }
}

// New bytes go after the unread ones. Read bytes are dropped once they pass half the buffer,
// so a stream whose writes always end inside a frame does not grow it without end.
void Socket::append(const char* bytes, size_t count)
{
    auto& store = mInput.bytes();
    uint32_t at = mInput.position();
    if (at >= store.size()) {
        store.clear();
        at = 0;
    } else if (at > store.size() / 2) {
        store.erase(store.begin(), store.begin() + at);
        at = 0;
    }
    store.insert(store.end(), bytes, bytes + count);
    mInput.setPosition(at);
}

void Socket::sendPending()
{
    while (!mPending.empty()) {
        ssize_t n = ::send(mFd, mPending.data(), mPending.size(), MSG_NOSIGNAL);
        if (n > 0) {
            mPending.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        fail();
        return;
    }
}

void Socket::flush()
{
    if (mState != State::Connected)
        throw IOError("Error #2002: Operation attempted on invalid socket.", 2002);
    mPending.append(reinterpret_cast<const char*>(mOutput.data()), mOutput.length());
    mOutput.clear();
    // Whatever the kernel does not take now goes out on later iterations; a failure is
    // reported from the loop.
    while (!mPending.empty()) {
        ssize_t n = ::send(mFd, mPending.data(), mPending.size(), MSG_NOSIGNAL);
        if (n > 0)
            mPending.erase(0, static_cast<size_t>(n));
        else if (!(n < 0 && errno == EINTR))
            break;
    }
}

void Socket::setEndian(std::string_view endian)
{
    if (endian != utils::Endian::LITTLE && endian != utils::Endian::BIG)
        throw ArgumentError("Error #2008: Parameter endian must be one of the accepted values.", 2008);
    mLittleEndian = endian == utils::Endian::LITTLE;
}

template <class F>
auto Socket::readWith(F&& read)
{
    mInput.setEndian(endian());
    // A read that runs out of bytes consumes none: the rest of a frame may still come.
    uint32_t start = mInput.position();
    try {
        return read(mInput);
    } catch (...) {
        mInput.setPosition(start);
        throw;
    }
}

template <class F>
void Socket::writeWith(F&& write)
{
    if (mState != State::Connected)
        throw IOError("Error #2002: Operation attempted on invalid socket.", 2002);
    mOutput.setEndian(endian());
    write(mOutput);
}

// What arrived is all there is to read from; the count matters to streams that fetch first.
void Socket::readThrough(uint64_t, Step read) { readWith(read); }
void Socket::writeThrough(Step write) { writeWith(write); }

}
