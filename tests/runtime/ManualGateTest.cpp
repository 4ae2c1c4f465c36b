#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/MainLoop.h"
#include "runtime/net/URLLoader.h"
#include "support/GameServerFixture.h"
#include "support/HttpServer.h"
#include "support/ManualLoop.h"

using runtime::Listener;
using runtime::net::URLLoader;
using runtime::net::URLRequest;
using testing_support::HttpServer;

namespace {

// The manual clock against transfers to servers on this machine (the test main sets the
// loop's gate): a reply comes at the game time its request left, however slow the server.
class ManualGate : public testing_support::ManualLoopTest {
protected:
    // Starts a load of `url` and notes the game time of its last event.
    runtime::Ref<URLLoader> load(const std::string& url)
    {
        auto loader = runtime::make<URLLoader>();
        for (const char* type : { "complete", "ioError" })
            loader->addEventListener(type, Listener::fn([this, type] {
                ended = type;
                endedAt = loop().now();
            }));
        loader->load(runtime::make<URLRequest>(url));
        return loader;
    }

    std::string ended;
    double endedAt = -1;
};

}

TEST_F(ManualGate, ASlowAnswerAndAFailureComeBeforeTimeMovesOn)
{
    HttpServer server;
    // Slow of itself, not held back on purpose: the clock must wait for it.
    server.on("GET", "/slow", [](const HttpServer::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return HttpServer::Response { 200, "late" };
    });
    loop().advance(40);
    auto loader = load(server.url("/slow"));
    uint64_t frames = loop().frameCount();
    loop().advance(500);
    EXPECT_EQ(ended, "complete");
    EXPECT_DOUBLE_EQ(endedAt, 40);
    EXPECT_EQ(loop().frameCount() - frames, 30u) << "every frame on the way is still drawn";

    auto refused = load(testing_support::GameServerFixture::refusedUrl());
    loop().runFrames(1);
    EXPECT_EQ(ended, "ioError");
    EXPECT_DOUBLE_EQ(endedAt, 540);
}

TEST_F(ManualGate, TimeGoesOnPastAHeldRequestAndItsAnswerComesBeforeTheNextStep)
{
    testing_support::GameServerFixture server;
    server.replyHang("/held");
    auto loader = load(server.url("/held"));
    ASSERT_TRUE(testing_support::advanceUntil([&] { return server.requestCount() == 1; }, 1, 10000));
    loop().advance(30000);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(URLLoader::transfersInFlight(), 1u);

    server.release();
    double releasedAt = loop().now();
    loop().advance(1);
    EXPECT_EQ(ended, "complete");
    EXPECT_DOUBLE_EQ(endedAt, releasedAt);
}

// Work that never settles holds game time only so long: then the waiting test is told (it
// fails there, by name) once, and time goes on until the work settles and stalls again.
TEST_F(ManualGate, AnUnsettledWaitIsReportedOnceAndTimeGoesOn)
{
    struct Restore {
        ~Restore() { testing_support::holdTimeForTransfers(); }
    } restore;
    bool settled = false;
    int reported = 0;
    loop().setManualGate([&] { return settled; }, 20, [&] { ++reported; });
    loop().advance(10);
    EXPECT_EQ(reported, 1);
    EXPECT_DOUBLE_EQ(loop().now(), 10);
    loop().advance(10);
    EXPECT_EQ(reported, 1) << "a stall already reported does not hold time again";
    settled = true;
    loop().advance(1);
    settled = false;
    loop().advance(1);
    EXPECT_EQ(reported, 2);
}
