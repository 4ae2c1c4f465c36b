/*
 * Adapts the fixture server to a small handler interface: the transport becomes server options,
 * and a handler's response becomes the server's reply.
 */
#include "support/HttpServer.h"

namespace testing_support {

namespace {

fixture::FixtureServer::Options optionsFor(HttpServer::Transport transport)
{
    fixture::FixtureServer::Options options;
    options.tls = transport == HttpServer::Transport::SelfSignedTls;
    // A request that no handler matches gets a 404, not an empty success.
    options.unmatched = fixture::FixtureServer::Unmatched::NotFound;
    return options;
}

}

HttpServer::HttpServer(Transport transport) : mServer(std::make_unique<fixture::FixtureServer>(optionsFor(transport))) { }

HttpServer::~HttpServer() = default;

void HttpServer::on(const std::string& method, const std::string& path, Handler handler)
{
    // The server keeps this closure, so it owns the handler, and what the handler captured by
    // reference must outlive its use there.
    mServer->on(method, path, [handler = std::move(handler)](const Request& request) {
        Response response = handler(request);
        fixture::Reply reply { fixture::Reply::Kind::Body, response.status, std::move(response.body), std::move(response.contentType) };
        reply.delayMs = response.delayMs;
        return reply;
    });
}

void HttpServer::serve(const std::string& method, const std::string& path, std::string body)
{
    mServer->serve(method, path, std::move(body));
}

}
