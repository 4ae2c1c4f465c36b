/*
 * Checks what a loader sends and keeps around partial downloads: extra request headers, response
 * headers, and the bytes of a transfer that did not finish. Each test starts a load against a
 * loopback server and then runs the main loop until the loader reports an end or enough bytes have
 * come. The bytes of an unfinished transfer are read from partialBody(), those of a finished one
 * from data().
 */
#include <gtest/gtest.h>

#include "runtime/MainLoop.h"
#include "runtime/net/URLLoader.h"
#include "support/HttpServer.h"

using runtime::net::URLLoader;
using runtime::net::URLRequest;
using testing_support::HttpServer;

namespace {

// Called after load(), which works because the events come from loop turns. It returns false if
// neither event arrives in time.
bool finish(URLLoader& loader)
{
    bool done = false;
    for (const char* type : { "complete", "ioError" })
        loader.addEventListener(type, runtime::Listener::fn([&] { done = true; }));
    return runtime::MainLoop::instance().runUntil([&] { return done; }, 20000);
}

}

// Extra header lines go out as given unless they would break the request; the answer's
// headers are readable once it ended.
TEST(URLLoaderRange, RequestHeadersGoOutSoundAndResponseHeadersAreRead)
{
    HttpServer server;
    server.serve("GET", "/f", "0123456789");
    auto loader = runtime::make<URLLoader>();
    URLRequest request(server.url("/f"));
    // A colon in the name, a line break in the value or an empty name would break the request.
    // Such a header is left out whole and not trimmed, so X-Split itself is missing too.
    request.setRequestHeaders({ { "Range", "bytes=4-" }, { "X-Bad:Name", "1" }, { "X-Split", "a\r\nX-Injected: yes" }, { "", "empty" } });
    loader->load(request);
    ASSERT_TRUE(finish(*loader));
    auto sent = server.requests().at(0);
    EXPECT_EQ(sent.header("Range"), "bytes=4-");
    EXPECT_EQ(sent.header("X-Injected"), "");
    EXPECT_EQ(sent.header("X-Split"), "");
    // From offset 4 of ten bytes, six remain: 4 to 9.
    EXPECT_EQ(loader->data().toString(), "456789");
    EXPECT_EQ(loader->responseHeader("content-range"), "bytes 4-9/10");
    EXPECT_EQ(loader->responseHeader("X-None"), "");
    EXPECT_EQ(loader->partialBody(), "");
}

// What arrived before a transfer broke off, or before it was closed, is kept for a resume.
TEST(URLLoaderRange, ABrokenOffTransferKeepsTheBytesThatArrived)
{
    HttpServer server;
    server.server().on("GET", "/f", [](const fixture::Request&) {
        fixture::Reply reply = fixture::Reply::text(std::string(5000, 'p') + std::string(5000, 'q'));
        // The server stops after the first half, so exactly the p bytes arrive and no q.
        reply.stallAfter = 5000;
        return reply;
    });
    auto loader = runtime::make<URLLoader>();
    loader->load(URLRequest(server.url("/f")));
    // Closing any earlier could leave fewer than 5000 bytes to compare.
    ASSERT_TRUE(runtime::MainLoop::instance().runUntil([&] { return loader->bytesLoaded() >= 5000; }, 20000));
    loader->close();
    EXPECT_EQ(loader->partialBody(), std::string(5000, 'p'));
    server.server().release();

    loader->load(URLRequest(server.url("/f")));
    ASSERT_TRUE(finish(*loader));
    // Still 5000 and not 10000: a new load begins with an empty partial body and does not add to
    // the last one.
    EXPECT_EQ(loader->partialBody(), std::string(5000, 'p'));
}
