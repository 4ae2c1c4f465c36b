#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// An HTTP/1.1 peer on loopback that keeps its connections open and writes, for each request it
// reads, whatever bytes its answer function returns: a whole response, or anything else (a
// proxy that garbles what the server said). Every request read is logged, in order.
class ScriptedPeer {
public:
    struct Request {
        std::string method;
        // The target, query included.
        std::string target;
        std::string body;
    };
    // The bytes written back for the n-th request read (from 1); "" closes the connection.
    using Answer = std::function<std::string(int n, const Request& request)>;

    explicit ScriptedPeer(Answer answer) : mAnswer(std::move(answer))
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
    static std::string ok(const std::string& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size())
            + "\r\nConnection: keep-alive\r\n\r\n" + body;
    }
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
    // Reads one request (headers and a Content-Length body); false when the connection ended.
    bool readRequest(int fd, std::string& buffer, Request& request)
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
                    request.method = head.substr(0, space);
                    request.target = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
                    request.body = buffer.substr(end + 4, length);
                    buffer.erase(0, end + 4 + length);
                    return true;
                }
            }
            pollfd p { fd, POLLIN, 0 };
            if (::poll(&p, 1, 50) == 0) {
                if (mStopping)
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
    void serve(int fd)
    {
        std::string buffer;
        Request request;
        while (readRequest(fd, buffer, request)) {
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
