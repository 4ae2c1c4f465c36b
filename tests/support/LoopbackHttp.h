#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testing_support::loopback {

// A listening socket on a free loopback port; -1 when none could be made.
inline int listenOn(int& port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd, 8);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

struct RequestRead {
    std::string method;
    // The target, query included.
    std::string target;
    std::string body;
};

// Reads one request (headers and a Content-Length body) from `buffer` and the socket; false when
// the connection ended or `stopping` said so while nothing came.
inline bool readRequest(int fd, std::string& buffer, RequestRead& request, const std::function<bool()>& stopping)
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

// A 200 response carrying the body, its connection kept open.
inline std::string ok(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size())
        + "\r\nConnection: keep-alive\r\n\r\n" + body;
}

}
