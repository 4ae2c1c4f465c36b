/*
 * Drives the shared request queue against a fixture server, on a loop that the tests turn by hand.
 * A test first scripts the server's replies, then queues requests, turns the loop until the
 * expected number of outcomes or requests is reached, and compares what the callbacks recorded
 * with what the server received. Many tests let five requests hang, which occupies all five
 * loaders and so makes later requests wait. The fixture records outcomes and losses apart, because
 * one request can fail several times but is given up once.
 */
#include <gtest/gtest.h>

#include "com/larkspur/croe/loading/URLLoaderManage.h"
#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "support/GameServerFixture.h"
#include "support/ManualLoop.h"

using com::larkspur::croe::loading::URLLoaderManage;
using runtime::Value;
using testing_support::GameServerFixture;

namespace {

class RequestQueue : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        // The base class is set up first, then the global settings are written anew for each test,
        // since tests change them: one points the base address at a place that refuses
        // connections.
        ManualLoopTest::SetUp();
        lumo::common::Constants::setConfig_BaseURL(server.baseUrl());
        // This value and the two ids below come back in the error reports as channel, openId and
        // serverId, where the retry test looks for them.
        platforms::PlatformConstants::platformFlag = 1001;
        lumo::game::GlobalVars::openId = "op1";
        lumo::game::GlobalVars::serverId = "12";
    }

    URLLoaderManage& queue() { return URLLoaderManage::instance(); }
    // The tag travels in the query, so a request can be recognised in the server's records as well
    // as in the list of waiting addresses.
    std::string cmd(const std::string& tag) { return server.baseUrl() + "cmd.php?tag=" + tag; }
    bool waitFor(const std::function<bool()>& done) { return loop().runUntil(done, 5000); }
    // Queues a request that records its outcome under `tag`.
    void add(const std::string& url, const std::string& tag, int32_t priority = -1)
    {
        // The error callback runs for a failed attempt, the last one when the request is given up.
        // A refused request therefore leaves four error outcomes but one loss. The flag of the
        // last callback tells whether the server may have seen the request. The callbacks write
        // into this fixture, so it has to outlive them.
        queue().addLoad(
            url, Value::null(), [this, tag](const Value& reply) { outcomes.push_back(tag + " ok " + runtime::JSON::stringify(reply)); },
            [this, tag](const std::string& error) { outcomes.push_back(tag + " error " + error); }, priority,
            [this, tag](bool mayHaveArrived) { losses.push_back(tag + (mayHaveArrived ? " may have arrived" : " never left")); });
    }

    GameServerFixture server;
    std::vector<std::string> outcomes;
    // Requests given up unanswered, once each.
    std::vector<std::string> losses;
};

TEST_F(RequestQueue, RunsAtMostFiveAndTheSixthTakesTheFirstFreedLoader)
{
    for (int i = 0; i < 5; ++i)
        server.replyHang();
    for (int i = 0; i < 6; ++i)
        add(cmd(std::to_string(i)), std::to_string(i));
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 5; }));
    EXPECT_EQ(queue().busyCount(), 5u);
    // The waiting list holds requests that have no loader yet; the five being served are not in
    // it.
    EXPECT_EQ(queue().waitingUrls(), std::vector<std::string> { cmd("5") });

    server.release();
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 6; }));
    // Still five loaders after six requests: the sixth ran on one that had been freed, not on a
    // new one. It was also the last to reach the server.
    EXPECT_EQ(queue().loaders().size(), 5u);
    EXPECT_EQ(server.requests().back().queryValue("tag"), "5");
    EXPECT_EQ(queue().busyCount(), 0u);
}

TEST_F(RequestQueue, WaitingRequestsAreOrderedByPriority)
{
    // With all five loaders held, everything added below has to wait and its place in the list can
    // be seen.
    for (int i = 0; i < 5; ++i) {
        server.replyHang();
        add(cmd("busy"), "busy");
    }
    // 0 goes to the front; positive before lower positive and before -1; ties keep order.
    for (auto [tag, priority] : std::vector<std::pair<std::string, int>> { { "a", -1 }, { "b", -1 }, { "c", 0 },
             { "d", 2 }, { "e", 1 }, { "f", 2 }, { "g", 0 } })
        add(cmd(tag), tag, priority);
    std::vector<std::string> expected;
    // The list grows like this: a b, then c a b, c d a b, c d e a b, c d f e a b and at last g c d
    // f e a b. Requests with priority 0 thus end up in reverse order of arrival, while f stays
    // behind d, its equal.
    for (const char* tag : { "g", "c", "d", "f", "e", "a", "b" })
        expected.push_back(cmd(tag));
    EXPECT_EQ(queue().waitingUrls(), expected);
}

TEST_F(RequestQueue, APositivePriorityRequestStartsWhenNothingWaits)
{
    // No waiting request exists that this one could be placed before. It must start all the same
    // and not get lost in the search for its place.
    server.replyJson("[1]");
    add(cmd("p"), "p", 3);
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes[0], "p ok [1]");
}

TEST_F(RequestQueue, RetriesOnlyWhatNeverLeftWithAReportForEachRetry)
{
    // The token is set to a known text so that the checks below can look for it in error texts and
    // reports.
    lumo::game::GlobalVars::token = "T0KEN";
    std::string refused = GameServerFixture::refusedUrl() + "cmd.php?moduleId=2&token=T0KEN&ts=1";
    add(refused, "r");
    // Four outcomes are the first attempt and three retries, and each retry brings one report. The
    // wait also covers the loaders, so that nothing is still under way when the counts are
    // checked.
    ASSERT_TRUE(waitFor(
        [&] { return outcomes.size() == 4 && server.requestsTo("errlog.php").size() == 3 && queue().busyCount() == 0; }));
    // A few more frames give a fifth attempt the chance to show itself.
    loop().runFrames(3);
    EXPECT_EQ(outcomes.size(), 4u);
    for (const auto& text : outcomes) {
        EXPECT_EQ(text.find("r error url:"), 0u) << text;
        EXPECT_NE(text.find("errorMessage:"), std::string::npos);
        EXPECT_EQ(text.find("T0KEN"), std::string::npos) << text;
    }
    auto reports = server.requestsTo("errlog.php");
    ASSERT_EQ(reports.size(), 3u);
    for (const auto& report : reports) {
        EXPECT_EQ(report.formValue("channel"), "1001");
        EXPECT_EQ(report.formValue("openId"), "op1");
        EXPECT_EQ(report.formValue("serverId"), "12");
        EXPECT_EQ(report.formValue("errinfo").find("url:"), 0u);
        EXPECT_EQ(report.formValue("errinfo").find("T0KEN"), std::string::npos);
        // The address stays in the report for diagnosis, with the token's value replaced by
        // asterisks.
        EXPECT_NE(report.formValue("errinfo").find("token=***"), std::string::npos);
    }
    EXPECT_EQ(queue().busyCount(), 0u);
    EXPECT_EQ(losses, (std::vector<std::string> { "r never left" }));
}

TEST_F(RequestQueue, ARequestThatMayHaveArrivedIsNeverSentAgain)
{
    // The server drops the connection after the request has come in, so it may have acted on it. A
    // second send could buy the same thing twice, so there is one attempt, and no report since
    // nothing is retried.
    server.replyReset();
    add(cmd("buy"), "buy");
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 1; }));
    loop().runFrames(5);
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].find("buy error url:"), 0u);
    EXPECT_EQ(server.requestsTo("cmd.php").size(), 1u);
    EXPECT_TRUE(server.requestsTo("errlog.php").empty());
    EXPECT_EQ(queue().busyCount(), 0u);
    EXPECT_EQ(losses, (std::vector<std::string> { "buy may have arrived" }));
}

TEST_F(RequestQueue, AFailingErrorReportIsNeitherRetriedNorReported)
{
    // Now the address for reports refuses connections too, so the request and its reports all
    // fail. The queue must still come to rest: a report that was itself retried or reported would
    // keep it busy.
    lumo::common::Constants::setConfig_BaseURL(GameServerFixture::refusedUrl());
    add(GameServerFixture::refusedUrl() + "cmd.php", "r");
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 4 && queue().busyCount() == 0 && queue().waitingCount() == 0; }));
    loop().runFrames(5);
    EXPECT_EQ(outcomes.size(), 4u);
    EXPECT_EQ(queue().busyCount(), 0u);
}

TEST_F(RequestQueue, AReplyThatIsNotJsonReachesTheErrorCallbackWithTheRawBody)
{
    // The reply is bound to /x.php, so the other request gets the fixture's default reply, an
    // empty JSON array, whichever of the two arrives first.
    server.replyText("<html>oops</html>", 200, "/x.php");
    add(server.baseUrl() + "x.php", "x");
    add(cmd("y"), "y");
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 2; }));
    // Both requests run at the same time on different loaders, so the order of their outcomes is
    // not fixed until they are sorted.
    std::sort(outcomes.begin(), outcomes.end());
    EXPECT_EQ(outcomes[0].find("x error url:" + server.baseUrl() + "x.php\nerrorMessage:"), 0u) << outcomes[0];
    EXPECT_TRUE(outcomes[0].ends_with("\nserverResultData:<html>oops</html>")) << outcomes[0];
    EXPECT_EQ(outcomes[1], "y ok []");
    // The server did answer, so the request counts as one that may have arrived although its reply
    // was of no use.
    EXPECT_EQ(losses, (std::vector<std::string> { "x may have arrived" }));
}

TEST_F(RequestQueue, EachAttemptTimesOutOnItsOwnAndFreesItsLoader)
{
    for (int i = 0; i < 5; ++i) {
        server.replyHang();
        add(cmd("slow"), "slow");
    }
    add(cmd("next"), "next");
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 5; }));
    // The limit lies just past 300000 on the manual clock: here all five loaders are still held,
    // and 2 more free them.
    loop().advance(300000);
    EXPECT_EQ(queue().busyCount(), 5u);
    loop().advance(2);
    // The hung requests are dropped without an error callback, as lost after they left; the
    // waiting one starts at once.
    EXPECT_EQ(queue().busyCount(), 1u);
    EXPECT_TRUE(queue().waitingUrls().empty());
    EXPECT_EQ(losses, std::vector<std::string>(5, "slow may have arrived"));
    // The single outcome belongs to the waiting request, which shows that none of the five
    // timeouts called an error callback.
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes[0], "next ok []");
    EXPECT_EQ(losses.size(), 5u);
}

TEST_F(RequestQueue, ASecurityErrorFreesTheLoaderAtOnce)
{
    for (int i = 0; i < 4; ++i) {
        // Four loaders hang, so the ftp request gets the fifth and the one after it has to wait.
        // That one can run only if the refused address gives its loader back.
        server.replyHang("/busy.php");
        add(server.baseUrl() + "busy.php", "busy");
    }
    add("ftp://127.0.0.1/cmd.php", "ftp");
    add(cmd("after"), "after");
    EXPECT_EQ(queue().waitingUrls().size(), 1u);
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 2; }));
    // Unlike the text for a reply that is not JSON, this one has no line break between the address
    // and "errorMessage:".
    EXPECT_EQ(outcomes[0].find("ftp error url:ftp://127.0.0.1/cmd.phperrorMessage:"), 0u) << outcomes[0];
    EXPECT_EQ(outcomes[1], "after ok []");
    EXPECT_EQ(losses, (std::vector<std::string> { "ftp never left" }));
}

TEST_F(RequestQueue, DestroyEmptiesThePoolAndLaterRequestsBuildNewLoaders)
{
    for (int i = 0; i < 5; ++i) {
        server.replyHang();
        add(cmd("busy"), "busy");
    }
    add(cmd("waiting"), "waiting");
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 5; }));
    queue().destroy();
    EXPECT_TRUE(queue().loaders().empty());
    // The waiting request is kept and runs once a new request builds loaders again.
    add(cmd("again"), "again");
    // The five requests that were being served leave no outcome when the pool is destroyed, so two
    // outcomes are all there will be.
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 2; }));
    std::sort(outcomes.begin(), outcomes.end());
    EXPECT_EQ(outcomes, (std::vector<std::string> { "again ok []", "waiting ok []" }));
}

TEST_F(RequestQueue, CancelRemovesOnlyTheFirstWaitingMatch)
{
    for (int i = 0; i < 5; ++i) {
        server.replyHang();
        add(cmd("busy"), "busy");
    }
    // dup1 and dup2 share one address and differ in the tag of their callbacks alone.
    add(cmd("dup"), "dup1");
    add(cmd("other"), "other");
    add(cmd("dup"), "dup2");
    queue().cancelLoad(cmd("dup"));
    // The list shows addresses, not tags, but the order tells which one went: "other" now stands
    // before the remaining "dup", so the first match was removed. The cancelled request's
    // callbacks were not called.
    EXPECT_EQ(queue().waitingUrls(), (std::vector<std::string> { cmd("other"), cmd("dup") }));
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(RequestQueue, FormFieldsArePosted)
{
    Value form = Value::newObject();
    // Line breaks, quotes and an ampersand would break up a form that was not escaped; the server
    // must get the text back unchanged.
    form.set("data", "{\n  \"a\": \"x&y\"\n}");
    form.set("n", 5);
    // Without callbacks or a priority the request is still sent, and the form makes it a POST. The
    // number 5 arrives as text.
    queue().addLoad(cmd("form"), form);
    ASSERT_TRUE(waitFor([&] { return server.requestCount() == 1; }));
    auto sent = server.requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.formValue("data"), "{\n  \"a\": \"x&y\"\n}");
    EXPECT_EQ(sent.formValue("n"), "5");
}

// The suite has a name of its own because gtest does not allow TEST and TEST_F to share one suite.
TEST(RequestQueueSingleton, ASecondQueueIsRefused)
{
    // This makes sure that the single instance exists, so that the constructor below is the second
    // one and throws.
    URLLoaderManage::instance();
    try {
        URLLoaderManage second;
        FAIL();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "URLLoaderManage!");
    }
}

}
