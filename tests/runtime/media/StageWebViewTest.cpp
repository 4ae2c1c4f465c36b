#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/media/StageWebView.h"
#include "runtime/net/navigateToURL.h"
#include "support/ManualLoop.h"

using namespace runtime;
using runtime::media::StageWebView;

namespace {

class StageWebViewTest : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        net::setNavigateHandler([this](const std::string& url) { opened.push_back(url); });
        setTraceSink([this](std::string_view line) { logged.emplace_back(line); });
        view->addEventListener("complete", Listener::fn(view.get(), [this] { events.push_back("complete"); }));
        view->addEventListener("error", Listener::fn(view.get(), [this] { events.push_back("error"); }));
    }
    void TearDown() override { setTraceSink(nullptr); }

    Ref<StageWebView> view = make<StageWebView>();
    std::vector<std::string> opened, logged, events;
};

}

TEST_F(StageWebViewTest, AWebAddressOpensInTheBrowserAndCompletesOnALaterTurn)
{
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
    view->dispose();
    loop().advance(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(view->stage(), nullptr);
}
