#pragma once

#include <sys/socket.h>

#include <functional>
#include <thread>

namespace testing_support {

// Accepts one loopback connection and hands it to `serve` on a thread of its own, for
// peers that speak raw bytes (a flood, a reply cut or shaped by hand) through the socket
// calls, which come with it.
class OneShotServer {
public:
    explicit OneShotServer(std::function<void(int fd)> serve);
    ~OneShotServer();
    OneShotServer(const OneShotServer&) = delete;
    OneShotServer& operator=(const OneShotServer&) = delete;

    int port = 0;

private:
    int mListen = -1;
    std::thread mThread;
};

}
