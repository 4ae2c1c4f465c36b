/*
 * Runs a small HTTP server inside the test process. One thread accepts connections and starts a
 * further thread for each, which reads requests in a loop and answers, delays or drops them. The
 * request number comes from the shared list of paths, so it counts over all connections together.
 * The destructor raises the stop flag, wakes delayed answers, ends the accept loop and then joins
 * the threads.
 */
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackHttp.h"

namespace testing_support {

// An HTTP/1.1 peer on loopback that keeps every connection open between requests. Each request
// read is counted (its target, query included, in order); what the peer then does is chosen per request number.
class KeepAlivePeer {
public:
    enum class Act { Answer, DropAfterReading, AnswerLate, NeverAnswer };

    KeepAlivePeer()
    {
        // listenOn fills in port before the accept thread starts, so url() is usable as soon as
        // the constructor returns.
        mListen = loopback::listenOn(port);
        mAccept = std::thread([this] { acceptLoop(); });
    }
    ~KeepAlivePeer()
    {
        {
            std::lock_guard lock(mMutex);
            mStopping = true;
        }
        // Wakes connections held in a late or withheld answer. Idle ones notice the flag within
        // about 50 ms, when the poll in readRequest times out.
        mWake.notify_all();
        ::shutdown(mListen, SHUT_RDWR);
        ::close(mListen);
        // The accept thread is joined first because it appends to mConnections; after that the
        // list can no longer change while it is walked.
        mAccept.join();
        for (auto& t : mConnections)
            t.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // What the peer does with the n-th request it reads (from 1); others are answered, with
    // "answer <n>" or the body given here. Both are set before the requests come.
    void on(int n, Act act) { mActs[n] = act; }
    void answerWith(std::string body) { mBody = std::move(body); }
    std::vector<std::string> paths() const
    {
        std::lock_guard lock(mMutex);
        return mPaths;
    }
    int connections() const { return mConnectionCount.load(); }

    int port = 0;
    static constexpr int LATE_MS = 1500;

private:
    void acceptLoop()
    {
        while (true) {
            int fd = ::accept4(mListen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                return;
            ++mConnectionCount;
            mConnections.emplace_back([this, fd] { serve(fd); });
        }
    }
    bool stopping()
    {
        std::lock_guard lock(mMutex);
        return mStopping;
    }
    void answer(int fd, const std::string& body)
    {
        std::string reply = loopback::ok(body);
        ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    void serve(int fd)
    {
        // Lives across requests: readRequest erases only what it consumed, so bytes of a following
        // request stay here for the next round.
        std::string buffer;
        loopback::RequestRead request;
        while (loopback::readRequest(fd, buffer, request, [this] { return stopping(); })) {
            const std::string& path = request.target;
            int n;
            {
                std::lock_guard lock(mMutex);
                mPaths.push_back(path);
                // Taken under the same lock as the push, so no two connections share a number. If
                // one connection has read two requests, the first on another gets n = 3.
                n = int(mPaths.size());
            }
            Act act = mActs.count(n) ? mActs.at(n) : Act::Answer;
            if (act == Act::DropAfterReading)
                break;
            if (act == Act::NeverAnswer || act == Act::AnswerLate) {
                std::unique_lock lock(mMutex);
                // Both durations become milliseconds, 3600000 or 1500 of wall time. A true result
                // means the peer is stopping, so the connection closes unanswered.
                auto wait = act == Act::NeverAnswer ? std::chrono::hours(1) : std::chrono::milliseconds(LATE_MS);
                if (mWake.wait_for(lock, wait, [this] { return mStopping; }))
                    break;
            }
            answer(fd, mBody.empty() ? "answer " + std::to_string(n) : mBody);
        }
        ::close(fd);
    }

    int mListen = -1;
    std::thread mAccept;
    std::vector<std::thread> mConnections;
    std::map<int, Act> mActs;
    std::string mBody;
    // Guards mPaths and mStopping; mutable so that the const paths() can lock it.
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    bool mStopping = false;
    std::vector<std::string> mPaths;
    std::atomic<int> mConnectionCount { 0 };
};

}
