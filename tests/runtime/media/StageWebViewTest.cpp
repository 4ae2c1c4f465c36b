/*
 * Tests a web view in two forms: the default one passes web addresses to the navigate handler, and
 * the in-process one loads pages itself, here from a loopback server. Both fixtures replace the
 * handler and record opened addresses and events in lists, which the tests compare after moving
 * the loop's clock. Events arrive on later turns and not from within loadURL(), so a check on them
 * has to follow an advance or a settle(). The last test calls the static address helpers alone,
 * with no view or loop.
 */
#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/media/StageWebView.h"
#include "runtime/net/navigateToURL.h"
#include "support/HttpServer.h"
#include "support/ManualLoop.h"

using namespace runtime;
using runtime::media::StageWebView;

namespace {

class StageWebViewTest : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        // Records the address in place of the normal handling, so no browser is started by the
        // tests.
        net::setNavigateHandler([this](const std::string& url) { opened.push_back(url); });
        setTraceSink([this](std::string_view line) { logged.emplace_back(line); });
        view->addEventListener("complete", Listener::fn(view.get(), [this] { events.push_back("complete"); }));
        view->addEventListener("error", Listener::fn(view.get(), [this] { events.push_back("error"); }));
    }
    // The sink writes to a member of this fixture, so it has to be removed before the fixture goes
    // away.
    void TearDown() override { setTraceSink(nullptr); }

    Ref<StageWebView> view = make<StageWebView>();
    std::vector<std::string> opened, logged, events;
};

}

TEST_F(StageWebViewTest, AWebAddressOpensInTheBrowserAndCompletesOnALaterTurn)
{
    // The scheme is matched without regard to case, and the address is passed on exactly as
    // written.
    view->loadURL("HTTPS://127.0.0.1/a?b=1");
    EXPECT_EQ(opened, (std::vector<std::string> { "HTTPS://127.0.0.1/a?b=1" }));
    EXPECT_TRUE(events.empty());
    loop().advance(1);
    EXPECT_EQ(events, (std::vector<std::string> { "complete" }));
    EXPECT_EQ(view->location(), "HTTPS://127.0.0.1/a?b=1");
}

TEST_F(StageWebViewTest, OtherAddressesOpenNothingAndReportAnError)
{
    for (const char* url : { "file:///etc/passwd", "javascript:alert(1)", "ftp://h/x", "http:no-slashes", "", "-n http://x" }) {
        events.clear();
        view->loadURL(url);
        loop().advance(1);
        EXPECT_EQ(events, (std::vector<std::string> { "error" })) << url;
    }
    EXPECT_TRUE(opened.empty());
    // One line is logged for each of the six refused addresses.
    EXPECT_EQ(logged.size(), 6u);
    EXPECT_EQ(view->location(), "");
}

TEST_F(StageWebViewTest, KeepsViewPortAndStageAndADisposedViewReportsNothing)
{
    auto stage = display::Stage::create(640, 960);
    view->setViewPort(geom::Rectangle(10, 20, 300, 400));
    EXPECT_EQ(view->viewPort().width, 300);
    EXPECT_THROW(view->setViewPort(geom::Rectangle(0, 0, -1, 5)), RangeError);
    view->setStage(stage.get());
    EXPECT_EQ(view->stage(), stage.get());
    view->loadURL("http://127.0.0.1/");
    // The load has already been accepted and its event is due on a later turn; disposing of the
    // view first must drop that event and let go of the stage too.
    view->dispose();
    loop().advance(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(view->stage(), nullptr);
}

namespace {

// The in-process form against a loopback server: the pages a payment site would show.
class InProcessWebView : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        net::setNavigateHandler([this](const std::string& url) { opened.push_back(url); });
        // The type is captured by value because the loop variable changes. An error is recorded
        // alone, while other events carry the view's location as it was when they fired.
        for (const char* type : { "complete", "error", StageWebView::LOCATION_CHANGE })
            view->addEventListener(type, Listener::fn(view.get(), [this, type] {
                events.push_back(std::string(type) + (std::string(type) == "error" ? "" : " " + view->location()));
            }));
    }
    // The handler runs after this function has returned, so it keeps its own copy of the target.
    void serveRedirect(const std::string& path, std::string target)
    {
        server.server().on("GET", path, [target](const fixture::Request&) {
            fixture::Reply reply = fixture::Reply::text("", 302);
            reply.location = target;
            return reply;
        });
    }
    // Waits for at least this many events, so more may have come; tests that need an exact list
    // compare it afterwards.
    bool settle(size_t count)
    {
        return testing_support::advanceUntil([&] { return events.size() >= count; }, 10, 20000);
    }

    testing_support::HttpServer server;
    Ref<StageWebView> view = make<StageWebView>(StageWebView::Form::InProcess);
    std::vector<std::string> opened, events;
};

}

TEST_F(InProcessWebView, FollowsRedirectsAndAMetaRefreshOnTheLoopClockReportingEachAddress)
{
    // The path is /pay, redirected to /order, whose meta refresh leads to /done. The redirect's
    // own address is never reported, only the one it ends at.
    serveRedirect("/pay", "/order?id=7");
    server.server().on("GET", "/order", [](const fixture::Request&) {
        fixture::Reply reply = fixture::Reply::text(
            "<html><head><title>Pay &amp; go</title><meta http-equiv=\"Refresh\" content=\"2; URL='done?ok=1'\"></head>"
            "<body><p>Order 7</p>\n<script>x()</script>  <b>paid</b></body></html>");
        reply.contentType = "text/html";
        return reply;
    });
    server.serve("GET", "/done", "<title>Done</title>finished");
    view->loadURL(server.url("/pay"));
    ASSERT_TRUE(settle(2));
    // The new address is announced before the page counts as complete.
    EXPECT_EQ(events, (std::vector<std::string> { "locationChange " + server.url("/order?id=7"), "complete " + server.url("/order?id=7") }));
    EXPECT_EQ(view->title(), "Pay & go");
    // The script's content is dropped, and the line break and spaces around it shrink to a single
    // space.
    EXPECT_EQ(view->text(), "Order 7 paid");
    // The refresh waits its two seconds of game time.
    loop().advance(1900);
    // At most 1900 ms of the wait can have passed since the page completed by this clock step
    // alone, so the refresh must not have fired yet.
    EXPECT_EQ(events.size(), 2u);
    ASSERT_TRUE(settle(4));
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[2], "locationChange " + server.url("/done?ok=1"));
    EXPECT_EQ(events[3], "complete " + server.url("/done?ok=1"));
    EXPECT_EQ(view->text(), "finished");
    EXPECT_TRUE(opened.empty()) << "nothing goes to the system browser";
    // The last page has no refresh: it is loaded once and the view stays quiet.
    loop().advance(10000);
    // One request each for /pay, /order and /done.
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(InProcessWebView, AnOwnerThatClosesOnANewAddressStopsTheLoadAndBadTargetsAreErrors)
{
    serveRedirect("/a", "/b");
    // Disposes of the view from inside its own event, as an owner does when it sees the address it
    // was waiting for.
    view->addEventListener(StageWebView::LOCATION_CHANGE, Listener::fn(view.get(), [this] { view->dispose(); }));
    view->loadURL(server.url("/a"));
    ASSERT_TRUE(settle(1));
    loop().advance(500);
    EXPECT_EQ(events, (std::vector<std::string> { "locationChange " + server.url("/b") }));
    // Only /a was asked for: /b is announced before it is fetched, so closing at that point saves
    // the request.
    EXPECT_EQ(server.requestCount(), 1u);

    struct Case {
        const char* path;
        std::string target;
    };
    // A redirect away from HTTP, a redirect to itself that must be cut short, and a path with no
    // handler; the empty target marks the last, for which no redirect is set up.
    const Case cases[] = { { "/file", "file:///etc/passwd" }, { "/loop", "/loop" }, { "/missing", "" } };
    for (auto& c : cases) {
        events.clear();
        // The fixture's own view was disposed of above, so each case gets a new one.
        auto other = make<StageWebView>(StageWebView::Form::InProcess);
        other->addEventListener("error", Listener::fn(other.get(), [this] { events.push_back("error"); }));
        if (!c.target.empty())
            serveRedirect(c.path, c.target);
        other->loadURL(server.url(c.path));
        ASSERT_TRUE(settle(1)) << c.path;
        EXPECT_EQ(events, (std::vector<std::string> { "error" })) << c.path;
    }
}

TEST(StageWebViewAddresses, ResolvesReferencesAndReadsMetaRefresh)
{
    struct Resolve {
        const char* base;
        const char* reference;
        const char* expected;
    };
    // A plain name replaces the last path segment and the query: c?d=2 against /a/b?q=1 gives
    // /a/c?d=2. A reference starting with ? keeps the path, one starting with // keeps only the
    // scheme, and a full address comes back unchanged.
    const Resolve resolves[] = {
        { "http://h:1/a/b?q=1#f", "/c", "http://h:1/c" },
        { "http://h:1/a/b?q=1", "c?d=2", "http://h:1/a/c?d=2" },
        { "http://h:1/a/b?q=1", "?z", "http://h:1/a/b?z" },
        { "http://h:1", "x", "http://h:1/x" },
        { "https://h/a", "//o/p", "https://o/p" },
        { "http://h/a", "HTTP://other/", "HTTP://other/" },
        { "http://h/a#x", "#y", "http://h/a#y" },
    };
    for (auto& r : resolves)
        EXPECT_EQ(StageWebView::resolveUrl(r.base, r.reference), r.expected) << r.reference;

    struct Refresh {
        const char* html;
        bool found;
        double seconds;
        const char* url;
    };
    // The delay may be a fraction, and a comma may stand in for the semicolon. A delay with no
    // address is still a refresh, with an empty url, but a delay that is not a number or a tag
    // without http-equiv is none.
    const Refresh refreshes[] = {
        { "<meta http-equiv=\"refresh\" content=\"2;url=/x\">", true, 2, "/x" },
        { "<META HTTP-EQUIV=refresh CONTENT='0.5, URL=\"y\"'>", true, 0.5, "y" },
        { "<meta http-equiv=\"refresh\" content=\"5\">", true, 5, "" },
        { "<meta http-equiv=\"refresh\" content=\"soon;url=/x\">", false, 0, "" },
        { "<meta name=\"refresh\" content=\"2;url=/x\">", false, 0, "" },
        { "<p>no meta</p>", false, 0, "" },
    };
    for (auto& r : refreshes) {
        double seconds = 0;
        std::string url;
        EXPECT_EQ(StageWebView::metaRefresh(r.html, seconds, url), r.found) << r.html;
        // The two outputs are compared only on success; after a false result nothing is expected
        // of them.
        if (r.found) {
            EXPECT_EQ(seconds, r.seconds) << r.html;
            EXPECT_EQ(url, r.url) << r.html;
        }
    }
}
