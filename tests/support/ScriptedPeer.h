#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackHttp.h"

namespace testing_support {

// An HTTP/1.1 peer on loopback that keeps its connections open and writes, for each request it
// reads, whatever bytes its answer function returns: a whole response, or anything else (a
// proxy that garbles what the server said). Every request read is logged, in order.
class ScriptedPeer {
public:
    using Request = loopback::RequestRead;
    // The bytes written back for the n-th request read (from 1); "" closes the connection.
    using Answer = std::function<std::string(int n, const Request& request)>;

    explicit ScriptedPeer(Answer answer) : mAnswer(std::move(answer))
    {
        mListen = loopback::listenOn(port);
        mAccept = std::thread([this] { acceptLoop(); });
    }
    ~ScriptedPeer()
    {
        mStopping = true;
        ::shutdown(mListen, SHUT_RDWR);
        ::close(mListen);
        mAccept.join();
        for (auto& t : mConnections)
            t.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::vector<Request> requests() const
    {
        std::lock_guard lock(mMutex);
        return mRequests;
    }

    // A 200 response carrying the body.
    static std::string ok(const std::string& body) { return loopback::ok(body); }
    // Bytes of no protocol at all, the same for the same seed.
    static std::string garbage(size_t count, unsigned seed = 7)
    {
        std::mt19937 random(seed);
        std::string bytes(count, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() & 0xff);
        return bytes;
    }

    int port = 0;

private:
    void acceptLoop()
    {
        while (true) {
            int fd = ::accept4(mListen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                return;
            mConnections.emplace_back([this, fd] { serve(fd); });
        }
    }
    void serve(int fd)
    {
        std::string buffer;
        Request request;
        while (loopback::readRequest(fd, buffer, request, [this] { return mStopping.load(); })) {
            int n;
            {
                std::lock_guard lock(mMutex);
                mRequests.push_back(request);
                n = int(mRequests.size());
            }
            std::string reply;
            {
                // One answer at a time: the function may keep a state (a purse) between them.
                std::lock_guard lock(mAnswering);
                reply = mAnswer(n, request);
            }
            if (reply.empty())
                break;
            ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        ::close(fd);
    }

    Answer mAnswer;
    int mListen = -1;
    std::thread mAccept;
    std::vector<std::thread> mConnections;
    mutable std::mutex mMutex;
    std::mutex mAnswering;
    std::atomic<bool> mStopping { false };
    std::vector<Request> mRequests;
};

}
