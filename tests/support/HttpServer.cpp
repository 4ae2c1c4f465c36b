#include "support/HttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

struct HttpServer::Impl {
    std::unique_ptr<httplib::Server> owned;
    httplib::Server& server;
    bool tls = false;

    explicit Impl(std::unique_ptr<httplib::Server> s, bool secure) : owned(std::move(s)), server(*owned), tls(secure) {}
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Handler> handlers;
    std::vector<Request> requests;

    void handle(const httplib::Request& in, httplib::Response& out)
    {
        Request request { in.method, in.path, in.target, in.body, {} };
        for (auto& [name, value] : in.headers)
            request.headers.emplace(name, value);
        Handler handler;
        {
            std::lock_guard lock(mutex);
            requests.push_back(request);
            auto it = handlers.find({ in.method, in.path });
            if (it != handlers.end())
                handler = it->second;
        }
        Response response { 404, "Not Found" };
        if (handler)
            response = handler(request);
        if (response.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMs));
        out.status = response.status;
        out.set_content(response.body, response.contentType.c_str());
    }
};

std::string HttpServer::Request::header(const std::string& name) const
{
    for (auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return value;
    }
    return {};
}

namespace {

// A fresh key and a certificate for 127.0.0.1 signed by that key.
std::unique_ptr<httplib::Server> selfSignedServer()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!server->is_valid())
        throw std::runtime_error("HttpServer: TLS set-up failed");
    return server;
}

}

HttpServer::HttpServer(Transport transport)
    : mImpl(std::make_unique<Impl>(transport == Transport::SelfSignedTls ? selfSignedServer() : std::make_unique<httplib::Server>(),
          transport == Transport::SelfSignedTls))
{
    auto handler = [impl = mImpl.get()](const httplib::Request& in, httplib::Response& out) { impl->handle(in, out); };
    // One request per connection, so stopping never waits out a keep-alive. The wait for the
    // first request's bytes must not be zero: under load they arrive after the accept.
    mImpl->server.set_keep_alive_max_count(1);
    mImpl->server.set_keep_alive_timeout(5);
    mImpl->server.Get(".*", handler);
    mImpl->server.Post(".*", handler);
    mImpl->server.Put(".*", handler);
    mImpl->server.Delete(".*", handler);
    mImpl->port = mImpl->server.bind_to_any_port("127.0.0.1");
    if (mImpl->port <= 0)
        throw std::runtime_error("HttpServer: cannot bind a loopback port");
    mImpl->thread = std::thread([impl = mImpl.get()] { impl->server.listen_after_bind(); });
    while (!mImpl->server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpServer::~HttpServer()
{
    mImpl->server.stop();
    if (mImpl->thread.joinable())
        mImpl->thread.join();
}

int HttpServer::port() const { return mImpl->port; }

std::string HttpServer::url(std::string_view path) const
{
    return (mImpl->tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(mImpl->port) + std::string(path);
}

void HttpServer::on(const std::string& method, const std::string& path, Handler handler)
{
    std::lock_guard lock(mImpl->mutex);
    mImpl->handlers[{ method, path }] = std::move(handler);
}

void HttpServer::serve(const std::string& method, const std::string& path, std::string body)
{
    on(method, path, [body = std::move(body)](const Request&) { return Response { 200, body }; });
}

std::vector<HttpServer::Request> HttpServer::requests() const
{
    std::lock_guard lock(mImpl->mutex);
    return mImpl->requests;
}

size_t HttpServer::requestCount() const
{
    std::lock_guard lock(mImpl->mutex);
    return mImpl->requests.size();
}

int unusedLoopbackPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

}
