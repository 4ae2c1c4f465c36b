/*
 * Listens on a port the system picks and serves a single connection on its own thread. The socket
 * already listens when the constructor returns, so a client may connect at once.
 */
#include "OneShotServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

OneShotServer::OneShotServer(std::function<void(int fd)> serve)
{
    mListen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(mListen, 1);
    ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    mThread = std::thread([this, serve = std::move(serve)] {
        int fd = ::accept(mListen, nullptr, nullptr);
        if (fd >= 0) {
            serve(fd);
            ::close(fd);
        }
    });
}

// The shutdown releases a thread still blocked in accept. If a client did connect, join() waits
// until serve returns, so serve must come to an end.
OneShotServer::~OneShotServer()
{
    ::shutdown(mListen, SHUT_RDWR);
    ::close(mListen);
    mThread.join();
}

}
