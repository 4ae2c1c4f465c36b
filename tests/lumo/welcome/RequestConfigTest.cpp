/*
 * Runs RequestConfig against a loopback server and checks which addresses it asks, in what order,
 * and what it reports. The fixture's fetch() makes one request and leaves the callback's results
 * in members, which the tests compare with the paths the server recorded. Together the cases show
 * three mirrors for a channel: I/O errors and time-outs are retried on the same mirror, while
 * security errors and unusable replies pass straight to the next.
 */
#include "toplevel/RequestConfig.h"

#include <algorithm>
#include <iterator>

#include "lumo/welcome/UpdaterFixture.h"

using runtime::Ref;
using testing_support::HttpServer;

namespace {

class StartupEntrance : public welcome_test::UpdaterTest {
protected:
    // Starts a fetch of channel 1001 from `origin` and waits for its one callback.
    void fetch(const std::string& origin, double advanceMs = 0)
    {
        RequestConfig::setEntranceOrigin(origin);
        config = runtime::make<RequestConfig>();
        // The results go to members, not locals, so the callback may still run after fetch() has
        // returned. Nothing resets calls, so a second fetch() in the same test would find the wait
        // below already met.
        config->getRequestConfig("1001", [this](bool success, const std::string& error) {
            ++calls;
            ok = success;
            text = error;
        });
        waitFor([&] { return calls > 0; }, advanceMs);
    }
    std::vector<std::string> paths()
    {
        std::vector<std::string> out;
        for (auto& r : server.requests())
            out.push_back(r.path);
        return out;
    }
    static size_t count(const std::string& haystack, const std::string& needle)
    {
        size_t n = 0;
        // The search resumes one character after a hit, so overlapping matches count too: "aa" is
        // found twice in "aaa".
        for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
            ++n;
        return n;
    }

    Ref<RequestConfig> config;
    int calls = 0;
    bool ok = false;
    std::string text;
};

// testVersion has no static field checked beside the four addresses; the test reads it from
// responseData.
const char* DOCUMENT = R"({"version":"http://v/version.json","static":"http://s/","channel":"http://c/","notice":"http://n/","testVersion":"t"})";

}

TEST_F(StartupEntrance, TheFirstMirrorAnsweringFillsTheAddresses)
{
    server.serve("GET", "/yunfan/entrance/1001.html", DOCUMENT);
    fetch(server.url(""));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(paths(), std::vector<std::string> { "/yunfan/entrance/1001.html" });
    EXPECT_EQ(RequestConfig::versionUrl, "http://v/version.json");
    EXPECT_EQ(RequestConfig::staticUrl, "http://s/");
    EXPECT_EQ(RequestConfig::channelUrl, "http://c/");
    EXPECT_EQ(RequestConfig::noticeUrl, "http://n/");
    EXPECT_EQ(RequestConfig::responseData["testVersion"].toString(), "t");
}

TEST_F(StartupEntrance, AFailingMirrorIsTriedThreeTimesThenTheNext)
{
    server.serve("GET", "/entrance/1001.html", DOCUMENT);
    fetch(server.url(""));
    EXPECT_TRUE(ok);
    // Only the second mirror is served, so three failures on the first and one success make four
    // requests.
    std::vector<std::string> expected = { "/yunfan/entrance/1001.html", "/yunfan/entrance/1001.html",
        "/yunfan/entrance/1001.html", "/entrance/1001.html" };
    EXPECT_EQ(paths(), expected);
}

// Each failure's line on the debug output names the address that failed.
TEST_F(StartupEntrance, NineFailuresEndOnTheCollectedText)
{
    fetch(server.url(""));
    std::vector<std::string> traced;
    std::copy_if(traces.begin(), traces.end(), std::back_inserter(traced), [](const std::string& line) { return line.starts_with("onIOError"); });
    ASSERT_EQ(traced.size(), 9u);
    EXPECT_EQ(traced[0], "onIOError: Error #2032: Stream Error. URL: " + server.url("/yunfan/entrance/1001.html"));
    // Indexes 0 to 2 belong to the first mirror, 3 to 5 to the second and 6 to 8 to the third, so
    // 8 is the last try of all.
    EXPECT_EQ(traced[8], "onIOError: Error #2032: Stream Error. URL: " + server.url("/yunfan/entrance3/1001.html"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(server.requestCount(), 9u);
    EXPECT_EQ(count(text, "\nonIOError:"), 9u);
    EXPECT_EQ(text.substr(text.size() - std::string(RequestConfig::NO_MIRROR_LEFT).size()), RequestConfig::NO_MIRROR_LEFT);
}

TEST_F(StartupEntrance, ASecurityErrorMovesOnAtOnce)
{
    fetch("ftp://127.0.0.1");
    EXPECT_FALSE(ok);
    // One entry for each mirror: unlike an I/O failure, this one is not tried again.
    EXPECT_EQ(count(text, "\nonSecurityError:"), 3u);
    EXPECT_EQ(count(text, "\nonIOError:"), 0u);
}

TEST_F(StartupEntrance, AReplyThatIsNotAnObjectMovesOnAtOnce)
{
    server.serve("GET", "/yunfan/entrance/1001.html", "<html>maintenance</html>");
    // This parses as JSON but is an array, so it is turned down just like the HTML page.
    server.serve("GET", "/entrance/1001.html", "[1]");
    server.serve("GET", "/yunfan/entrance3/1001.html", DOCUMENT);
    fetch(server.url(""));
    EXPECT_TRUE(ok);
    EXPECT_EQ(server.requestCount(), 3u);
    // Failures collected on the way stay readable after a success.
    EXPECT_EQ(count(config->error(), "\nonLoadComplete:"), 2u);
}

TEST_F(StartupEntrance, AStalledAttemptEndsAfterThirtySecondsAndRetriesTheMirror)
{
    server.on("GET", "/yunfan/entrance/1001.html", [](const HttpServer::Request&) {
        HttpServer::Response r;
        // Both attempts get this delay; advancing the loop's clock cuts off the first, and the
        // second is left to finish.
        r.delayMs = 1500;
        r.body = DOCUMENT;
        return r;
    });
    RequestConfig::setEntranceOrigin(server.url(""));
    config = runtime::make<RequestConfig>();
    config->getRequestConfig("1001", [this](bool success, const std::string&) {
        ++calls;
        ok = success;
    });
    // The request has to reach the server before the clock jumps, because the path list below
    // counts the attempt that timed out.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() >= 1; }));
    loop().advance(RequestConfig::REQUEST_TIMEOUT);
    ASSERT_TRUE(waitFor([&] { return calls > 0; }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(paths(), (std::vector<std::string> { "/yunfan/entrance/1001.html", "/yunfan/entrance/1001.html" }));
    EXPECT_EQ(count(config->error(), "\nonTimeout:"), 1u);
}
