#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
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

namespace testing_support {

// An HTTP/1.1 peer on loopback that keeps every connection open between requests. Each request
// read is counted (its target, query included, in order); what the peer then does is chosen per request number.
class KeepAlivePeer {
public:
    enum class Act { Answer, DropAfterReading, AnswerLate, NeverAnswer };

    KeepAlivePeer()
    {
        mListen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(mListen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(mListen, 8);
        ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        mAccept = std::thread([this] { acceptLoop(); });
    }
    ~KeepAlivePeer()
    {
        {
            std::lock_guard lock(mMutex);
            mStopping = true;
        }
        mWake.notify_all();
        ::shutdown(mListen, SHUT_RDWR);
        ::close(mListen);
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
    // Reads one request (headers and a Content-Length body); false when the connection ended.
    bool readRequest(int fd, std::string& buffer, std::string& path)
    {
        while (true) {
            size_t end = buffer.find("\r\n\r\n");
            if (end != std::string::npos) {
                size_t length = 0;
                std::string head = buffer.substr(0, end);
                for (std::string name : { "Content-Length:", "content-length:" }) {
                    if (size_t at = head.find(name); at != std::string::npos)
                        length = std::stoul(head.substr(at + name.size()));
                }
                if (buffer.size() >= end + 4 + length) {
                    size_t space = head.find(' ');
                    path = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
                    buffer.erase(0, end + 4 + length);
                    return true;
                }
            }
            pollfd p { fd, POLLIN, 0 };
            if (::poll(&p, 1, 50) == 0) {
                if (stopping())
                    return false;
                continue;
            }
            char chunk[4096];
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                return false;
            buffer.append(chunk, size_t(n));
        }
    }
    void answer(int fd, const std::string& body)
    {
        std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size())
            + "\r\nConnection: keep-alive\r\n\r\n" + body;
        ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    void serve(int fd)
    {
        std::string buffer, path;
        while (readRequest(fd, buffer, path)) {
            int n;
            {
                std::lock_guard lock(mMutex);
                mPaths.push_back(path);
                n = int(mPaths.size());
            }
            Act act = mActs.count(n) ? mActs.at(n) : Act::Answer;
            if (act == Act::DropAfterReading)
                break;
            if (act == Act::NeverAnswer || act == Act::AnswerLate) {
                std::unique_lock lock(mMutex);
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
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    bool mStopping = false;
    std::vector<std::string> mPaths;
    std::atomic<int> mConnectionCount { 0 };
};

}
