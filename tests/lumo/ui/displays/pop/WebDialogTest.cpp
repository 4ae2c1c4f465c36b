// The web page dialog over the runtime's web view stand-in.

#include "engine/text/TextField.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/URLPopWindow.h"
#include "runtime/media/StageWebView.h"
#include "runtime/net/navigateToURL.h"

using lumo::ui::common::ReturnPanelHandler;
using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::pop::URLPopWindow;

namespace {

// Collects the addresses that the dialog asks the platform to open, in order, so the tests can
// compare the exact text and also see that a refused address never got that far.
class WebDialog : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        runtime::net::setNavigateHandler([this](const std::string& url) { opened.push_back(url); });
    }
    // Returns once the window is built and the loading indicator is gone. A refused address has to
    // take the indicator down too, or this wait would run to its end.
    runtime::Ref<URLPopWindow> open(const std::string& url, bool addVer = true)
    {
        auto window = runtime::make<URLPopWindow>(url, URLPopWindow::DEFAULT_TITLE, addVer);
        VQPopUpManager::addPopUp(window, true);
        waitFor([&] { return window->atlasLoadComplete() && !Loading::isLoading(); });
        return window;
    }
    std::vector<std::string> opened;
};

// Stands for a panel that was open before the dialog and counts how often the back key reaches it.
struct Panel : lumo::ui::common::IReturnable, runtime::Object {
    int closed = 0;
    void returnToLastPnl() override { ++closed; }
};

}

TEST_F(WebDialog, TheAddressGetsItsVersionQueryAndTheFirstLoadShowsThePage)
{
    auto window = open("http://127.0.0.1/notice.html");
    ASSERT_EQ(opened.size(), 1u);
    // rfind with position 0 matches at the start alone, so the part after v= may vary.
    EXPECT_EQ(opened[0].rfind("http://127.0.0.1/notice.html?v=", 0), 0u) << opened[0];
    EXPECT_EQ(window->titleField()->text(), "公 告");
    EXPECT_TRUE(window->isLoaded());
    EXPECT_FALSE(Loading::isLoading());
    ASSERT_TRUE(window->view());
    EXPECT_EQ(window->view()->stage(), nativeStage.get());
    EXPECT_GT(window->view()->viewPort().width, 0);
    expectGolden(*window->background(), "URLPopWindow");
    window->closeWindow();
    EXPECT_TRUE(window->view() == nullptr);

    // An address with a query of its own takes the version as one more pair; two openings
    // ask for two different addresses.
    loop().advance(5);
    auto second = open("https://127.0.0.1/pay?order=7");
    loop().advance(5);
    auto third = open("https://127.0.0.1/pay?order=7");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[1].rfind("https://127.0.0.1/pay?order=7&v=", 0), 0u) << opened[1];
    // A second question mark would become part of the order value instead of starting a new pair.
    EXPECT_EQ(opened[1].find("?v="), std::string::npos);
    auto plain = open("https://127.0.0.1/pay?order=7", false);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[3], "https://127.0.0.1/pay?order=7");
}

TEST_F(WebDialog, OnlyWebAddressesAreOpenedAndARefusalEndsTheWait)
{
    // Three foreign schemes, one http address without the two slashes and one empty text. The
    // version query is switched off so that each reaches the check as written.
    for (const char* url : { "file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/x", "http:relative", "" }) {
        auto window = open(url, false);
        EXPECT_FALSE(Loading::isLoading()) << url;
        EXPECT_FALSE(window->isLoaded()) << url;
        // The view exists but has not been put on the stage, so no blank page covers the dialog.
        // The window itself stays until it is closed.
        EXPECT_EQ(window->view()->stage(), nullptr) << url;
        EXPECT_TRUE(VQPopUpManager::isPopUp(window.get())) << url;
        window->closeWindow();
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(WebDialog, TheBackKeyClosesItAndThenReachesTheEarlierPanel)
{
    auto panel = runtime::make<Panel>();
    // The panel joins the queue before the dialog opens. The key serves the latest entry first, so
    // one press closes the dialog and the next reaches the panel.
    ReturnPanelHandler::inst().addToQueue(panel.get(), panel->lifetimeToken());
    auto window = open("http://127.0.0.1/help.html");
    backKey();
    EXPECT_FALSE(VQPopUpManager::isPopUp(window.get()));
    EXPECT_EQ(panel->closed, 0);
    backKey();
    EXPECT_EQ(panel->closed, 1);
}

TEST_F(WebDialog, TheBackKeyWaitsWhileTheFirstLoadRuns)
{
    // Built without open(), which would return after the load and miss the state tested here.
    auto window = runtime::make<URLPopWindow>("http://127.0.0.1/slow.html");
    VQPopUpManager::addPopUp(window, true);
    // Built, the load posted but not yet answered: the indicator is up.
    ASSERT_TRUE(waitFor([&] { return window->view() != nullptr; }));
    EXPECT_TRUE(Loading::isLoading());
    runtime::events::KeyboardEvent event("keyDown", 0, Game::BACK_KEY);
    // Sent straight to the stage and checked at once, while the load is still pending; the dialog
    // must ignore the key.
    nativeStage->dispatchEvent(event);
    EXPECT_TRUE(VQPopUpManager::isPopUp(window.get()));
    // A link followed inside the page changes nothing.
    ASSERT_TRUE(waitFor([&] { return window->isLoaded() && !Loading::isLoading(); }));
    // The indicator belongs to the first load. A later one must not raise it again, as that would
    // block the back key anew.
    window->view()->loadURL("http://127.0.0.1/other.html");
    frames(2);
    EXPECT_FALSE(Loading::isLoading());
}
