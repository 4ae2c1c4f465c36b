#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FixtureServer.h"

namespace testing_support {

// An HTTP server on a free loopback port, running on its own thread for the life of the
// object. Handlers are matched by method and path (the query is not part of the path);
// anything unmatched is answered 404. Every request is recorded. A thin face of the fixture
// world's server (tools/fixture_server), without a world.
class HttpServer {
public:
    using Request = fixture::Request;

    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        // Waits this long before answering (for cancellation and time-out tests).
        int delayMs = 0;
    };

    using Handler = std::function<Response(const Request&)>;

    enum class Transport { Plain, SelfSignedTls };

    // SelfSignedTls serves https with a certificate no client trusts.
    explicit HttpServer(Transport transport = Transport::Plain);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const { return mServer->port(); }
    // "http://127.0.0.1:<port>" + path ("https://" for TLS).
    std::string url(std::string_view path = "/") const { return mServer->url(path); }

    void on(const std::string& method, const std::string& path, Handler handler);
    // Shorthand for a fixed 200 answer.
    void serve(const std::string& method, const std::string& path, std::string body);

    std::vector<Request> requests() const { return mServer->requests(); }
    size_t requestCount() const { return mServer->requestCount(); }

    // The server behind it (fault rules, the log).
    fixture::FixtureServer& server() { return *mServer; }

private:
    std::unique_ptr<fixture::FixtureServer> mServer;
};

using fixture::unusedLoopbackPort;

}
