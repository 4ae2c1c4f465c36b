// The account and payment calls' one road: a form POST whose text reply or failure reaches a
// living owner only, the failure saying whether the call may have reached the server.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/MainLoop.h"
#include "runtime/Object.h"
#include "runtime/net/FormPosts.h"
#include "runtime/net/URLVariables.h"
#include "support/HttpServer.h"

using namespace runtime;
using namespace runtime::net;
using testing_support::HttpServer;

namespace {

// Stands for an object that makes calls and may die before they are answered. It passes itself as
// the owner, and its callbacks capture this, which holds only because no callback runs once the
// owner is gone.
class Caller : public Object {
public:
    void post(const std::string& url, const std::string& form = "user=ann&pass=x")
    {
        posts.post(*this, url, make<URLVariables>(form), [this](const std::string& text) { replies.push_back(text); },
            [this](bool mayHaveArrived) { failures.push_back(mayHaveArrived); });
    }
    // True after either outcome, so a wait also ends when a call fails that was meant to succeed.
    bool answered() const { return !replies.empty() || !failures.empty(); }

    FormPosts posts;
    std::vector<std::string> replies;
    // One entry for each failure, true when the server may have received the call.
    std::vector<bool> failures;
};

bool runUntilAnswered(const Caller& caller) { return MainLoop::instance().runUntil([&] { return caller.answered(); }); }

}

TEST(FormPosts, SendsTheFormAndHandsTheReplyTextOver)
{
    HttpServer server;
    server.serve("POST", "/login", "ok 1");
    auto caller = make<Caller>();
    caller->post(server.url("/login"));
    // The call counts as pending as soon as post() returns, before the loop has run.
    EXPECT_EQ(caller->posts.pending(), 1u);
    ASSERT_TRUE(runUntilAnswered(*caller));
    EXPECT_EQ(caller->replies, std::vector<std::string> { "ok 1" });
    EXPECT_TRUE(caller->failures.empty());
    EXPECT_EQ(caller->posts.pending(), 0u) << "a loader is let go once it has answered";
    ASSERT_EQ(server.requestCount(), 1u);
    auto sent = server.requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, "user=ann&pass=x");
}

// Whether the call may have reached the server decides whether a payment may be tried again.
TEST(FormPosts, AFailureSaysWhetherTheCallMayHaveArrived)
{
    HttpServer server;
    struct Case {
        const char* what;
        std::string url;
        bool mayHaveArrived;
    };
    // The missing page was answered by the server, so the request did arrive. An unused port
    // refuses the connection before anything is sent, and the ftp address is turned down as a
    // security error.
    const Case cases[] = {
        { "a status outside 2xx after the request was sent", server.url("/missing"), true },
        { "a refused connection", "http://127.0.0.1:" + std::to_string(testing_support::unusedLoopbackPort()) + "/x", false },
        { "a security error", "ftp://127.0.0.1/file", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new caller for each case, since answered() would otherwise be true already from the
        // one before.
        auto caller = make<Caller>();
        caller->post(c.url);
        ASSERT_TRUE(runUntilAnswered(*caller));
        EXPECT_TRUE(caller->replies.empty());
        EXPECT_EQ(caller->failures, std::vector<bool> { c.mayHaveArrived });
        EXPECT_EQ(caller->posts.pending(), 0u);
    }
}

TEST(FormPosts, AFailureWithoutAHandlerIsDropped)
{
    auto caller = make<Caller>();
    bool replied = false;
    caller->posts.post(*caller, "ftp://127.0.0.1/file", make<URLVariables>("a=1"), [&](const std::string&) { replied = true; },
        nullptr);
    // With no failure handler, the pending count falling to 0 is the only sign that the call has
    // ended.
    ASSERT_TRUE(MainLoop::instance().runUntil([&] { return caller->posts.pending() == 0; }));
    EXPECT_FALSE(replied);
}

TEST(FormPosts, ClosingCancelsTheCallsInFlight)
{
    HttpServer server;
    server.on("POST", "/slow", [](const HttpServer::Request&) { return HttpServer::Response { .body = "late", .delayMs = 300 }; });
    auto caller = make<Caller>();
    caller->post(server.url("/slow"));
    caller->post(server.url("/slow"));
    EXPECT_EQ(caller->posts.pending(), 2u);
    caller->posts.closeAll();
    EXPECT_EQ(caller->posts.pending(), 0u);
    // Waits 600 ms, twice the server's delay, so a reply that had not been cancelled would have
    // been heard by then.
    EXPECT_FALSE(MainLoop::instance().runUntil([&] { return caller->answered(); }, 600));
    EXPECT_TRUE(caller->replies.empty());
    EXPECT_TRUE(caller->failures.empty());
}

TEST(FormPosts, AnOwnerGoneHearsNothingAndOneDroppedInItsReplyLivesThroughIt)
{
    HttpServer server;
    server.on("POST", "/slow", [](const HttpServer::Request&) { return HttpServer::Response { .body = "late", .delayMs = 200 }; });
    server.serve("POST", "/now", "now");
    // The count is shared by all loaders, so it is compared with its value before the call and not
    // with 0.
    auto inFlight = URLLoader::transfersInFlight();
    {
        auto gone = make<Caller>();
        gone->post(server.url("/slow"));
    }
    // Checked without running the loop in between: the cancelling happens as the owner is
    // destroyed, not on some later turn.
    EXPECT_EQ(URLLoader::transfersInFlight(), inFlight) << "dropping the owner cancels its call";

    auto caller = make<Caller>();
    // Lets the callback drop the last handle on its own caller. It then writes to heard through
    // its own captures, so the callback must outlive the owner's release until it returns.
    Ref<Caller>* holder = &caller;
    std::string heard;
    caller->posts.post(*caller, server.url("/now"), make<URLVariables>("a=1"), [&heard, holder](const std::string& text) {
        holder->reset();
        heard = text;
    }, nullptr);
    ASSERT_TRUE(MainLoop::instance().runUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, "now");
    EXPECT_FALSE(caller);
}
