// A POST reaches the server once, whatever happens to its connection: against a raw loopback
// peer that keeps connections alive and, for chosen requests, closes after reading the
// request, answers late, or never answers.

#include <gtest/gtest.h>

#include "runtime/MainLoop.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLVariables.h"
#include "support/KeepAlivePeer.h"
#include "support/ScriptedPeer.h"

using namespace runtime;
using namespace runtime::net;
using testing_support::KeepAlivePeer;

namespace {

struct Outcome {
    std::string event;
    std::string data;
    bool requestSent = false;
};

Outcome load(const std::string& url, bool post, double timeoutMs = 0)
{
    auto loader = make<URLLoader>();
    loader->setTimeout(timeoutMs);
    Outcome outcome;
    for (const char* type : { "complete", "ioError" })
        loader->addEventListener(type, Listener::fn([&outcome, type] { outcome.event = type; }));
    URLRequest request(url);
    if (post) {
        request.setMethod(URLRequestMethod::POST);
        request.setData(Value(make<URLVariables>("account=rover&amount=6")));
    }
    loader->load(request);
    EXPECT_TRUE(MainLoop::instance().runUntil([&] { return !outcome.event.empty(); }, 20000)) << url;
    outcome.data = loader->data().isString() ? loader->data().asString() : std::string();
    outcome.requestSent = loader->requestSent();
    return outcome;
}

}

// The connection a first good exchange left open dies once the charge is read: the charge
// ends unanswered, known to have been sent, and the peer saw it once.
TEST(URLLoaderSentOnce, APostWhoseConnectionDiesAfterBeingReadIsNotSentAgain)
{
    for (bool firstIsPost : { false, true }) {
        SCOPED_TRACE(firstIsPost ? "after a POST" : "after a GET");
        KeepAlivePeer peer;
        peer.on(2, KeepAlivePeer::Act::DropAfterReading);
        Outcome first = load(peer.url("/state"), firstIsPost);
        EXPECT_EQ(first.event, "complete");
        EXPECT_EQ(first.data, "answer 1");

        Outcome charge = load(peer.url("/charge.php"), true);
        EXPECT_EQ(charge.event, "ioError");
        EXPECT_TRUE(charge.requestSent);
        EXPECT_EQ(peer.paths(), (std::vector<std::string> { "/state", "/charge.php" }));
    }
}

// A GET may still ride the kept connection: only requests that count go on fresh ones.
TEST(URLLoaderSentOnce, GetsShareTheKeptConnection)
{
    KeepAlivePeer peer;
    EXPECT_EQ(load(peer.url("/a"), false).data, "answer 1");
    EXPECT_EQ(load(peer.url("/b"), false).data, "answer 2");
    EXPECT_EQ(peer.connections(), 1);
}

// Late and silent peers: the late answer is taken, the silent one ends at the loader's own
// time-out; neither is asked twice.
TEST(URLLoaderSentOnce, ALateOrMissingAnswerIsWaitedForOnce)
{
    struct Case {
        KeepAlivePeer::Act act;
        double timeoutMs;
        const char* event;
        const char* data;
    };
    const Case cases[] = {
        { KeepAlivePeer::Act::AnswerLate, 0, "complete", "answer 2" },
        { KeepAlivePeer::Act::NeverAnswer, 500, "ioError", "" },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.event);
        KeepAlivePeer peer;
        peer.on(2, c.act);
        load(peer.url("/state"), false);
        Outcome charge = load(peer.url("/charge.php"), true, c.timeoutMs);
        EXPECT_EQ(charge.event, c.event);
        EXPECT_EQ(charge.data, c.data);
        if (charge.event == "ioError") {
            EXPECT_TRUE(charge.requestSent);
        }
        EXPECT_EQ(peer.paths(), (std::vector<std::string> { "/state", "/charge.php" }));
    }
}

// An answer that is not HTTP at all (a proxy handing back noise, a bare line, a status line of
// no known version) comes after the whole request went out: the load fails as one that may
// have reached the server, so no one sends it again, and the peer read it once.
TEST(URLLoaderSentOnce, AnAnswerWithoutAStatusLineCountsAsSent)
{
    using testing_support::ScriptedPeer;
    const std::pair<const char*, std::string> answers[] = {
        { "3000 random bytes", ScriptedPeer::garbage(3000) },
        { "a bare line", "OK\r\n\r\n" },
        { "an unknown version", "HTTP/7.5 200 OK\r\nContent-Length: 2\r\n\r\nOK" },
    };
    for (const auto& [name, bytes] : answers) {
        for (bool post : { true, false }) {
            SCOPED_TRACE(std::string(name) + (post ? ", POST" : ", GET"));
            ScriptedPeer peer([&bytes = bytes](int, const ScriptedPeer::Request&) { return bytes; });
            Outcome outcome = load(peer.url("/cmd.php"), post);
            EXPECT_EQ(outcome.event, "ioError");
            EXPECT_TRUE(outcome.requestSent);
            EXPECT_EQ(peer.requests().size(), 1u);
        }
    }
}
