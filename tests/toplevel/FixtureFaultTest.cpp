/*
 * Runs setFixtureFault against live loopback servers: an empty return means the rule was taken,
 * other text gives the reason for refusal. The tests check that text along with the server's fault
 * list and request log, which tells a rule refused before sending from one the server turned down.
 */
#include <gtest/gtest.h>

#include "FixtureServer.h"
#include "toplevel/FixtureFault.h"

using fixture::FixtureServer;

namespace {

FixtureServer::Options controlled()
{
    FixtureServer::Options options;
    options.controlRoutes = true;
    return options;
}

// Each rule ends with a newline, so an empty result means no rule is set.
std::string rulesOf(const FixtureServer& server)
{
    std::string text;
    for (const auto& fault : server.faults())
        text += fault.text() + "\n";
    return text;
}

}

TEST(FixtureFault, TheRuleReachesTheStandaloneServerOnEveryLoopbackSpelling)
{
    FixtureServer server(controlled());
    std::string port = std::to_string(server.port());
    EXPECT_EQ(setFixtureFault(server.origin(), "3/3:drop:1"), "");
    EXPECT_EQ(setFixtureFault("http://localhost:" + port + "/", "cmd.php:delay=20"), "");
    EXPECT_EQ(rulesOf(server), "3/3:drop:1\ncmd.php:delay=20\n");
    // Stops the test here if nothing was logged, since the next lines index the first request.
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_EQ(server.requests()[0].path, "/_fixture/faults");
    EXPECT_EQ(server.requests()[0].body, "3/3:drop:1");
}

TEST(FixtureFault, AMalformedRuleIsRefusedWithTheServersReasonAndSetsNothing)
{
    FixtureServer server(controlled());
    std::string refused = setFixtureFault(server.origin(), "3/3:explode");
    EXPECT_NE(refused.find("400"), std::string::npos) << refused;
    EXPECT_NE(refused.find("explode"), std::string::npos) << refused;
    EXPECT_EQ(rulesOf(server), "");
}

TEST(FixtureFault, AStepHoldsOneRuleAndNeverClearsTheOthers)
{
    FixtureServer server(controlled());
    ASSERT_EQ(setFixtureFault(server.origin(), "7/1:status=500"), "");
    // An empty rule, the word clear, and two lines joined by LF or CRLF are all refused before
    // sending, so the rule set above survives.
    for (std::string rule : { "", "clear", "2/3:drop:1\nclear", "2/3:drop:1\r\n7/1:hang" })
        EXPECT_NE(setFixtureFault(server.origin(), rule), "") << rule;
    EXPECT_EQ(rulesOf(server), "7/1:status=500\n");
    EXPECT_EQ(server.requests().size(), 1u) << "a refused step sends nothing";
}

TEST(FixtureFault, AControlRequestNeverLeavesThisMachine)
{
    FixtureServer server(controlled());
    std::string port = std::to_string(server.port());
    for (std::string origin : { "https://127.0.0.1:" + port, "http://example.com:" + port, "http://127.0.0.1.example.com:" + port,
             "http://127.0.0.1@example.com:" + port, "http://127.0.0.1:" + port + "/game", std::string("http://127.0.0.1:x"),
             std::string("http://127.0.0.1:"), "ftp://127.0.0.1:" + port, "127.0.0.1:" + port }) {
        std::string refused = setFixtureFault(origin, "3/3:drop:1");
        EXPECT_NE(refused.find("no fixture server on this machine"), std::string::npos) << origin << ": " << refused;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(FixtureFault, AServerThatCannotTakeTheRuleIsAFailureNotASuccess)
{
    std::string refused = setFixtureFault("http://127.0.0.1:" + std::to_string(fixture::unusedLoopbackPort()), "3/3:drop:1");
    EXPECT_NE(refused.find("not reached"), std::string::npos) << refused;
    // A server without the control route (a test server, not the standalone one) may answer
    // 200 with its empty list, or 404.
    for (auto unmatched : { FixtureServer::Unmatched::EmptyList, FixtureServer::Unmatched::NotFound }) {
        // The control route stays off here, so with EmptyList a 200 status alone must not count as
        // success.
        FixtureServer::Options plain;
        plain.unmatched = unmatched;
        FixtureServer server(plain);
        refused = setFixtureFault(server.origin(), "3/3:drop:1");
        EXPECT_NE(refused.find("did not take it"), std::string::npos) << refused;
        EXPECT_TRUE(server.faults().empty());
    }
}
