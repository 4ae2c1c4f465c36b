// The recharge controller's payment posts, the recharge result and the Alipay web view, on
// the charge scripts and the card gateway of an in-process server.

#include <atomic>

#include "com/toolbox/crypto/MD5.h"
#include "lumo/common/LocalParams.h"
#include "lumo/common/PaymentConfig.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/ChargeResult.h"
#include "lumo/net/data/player/FirstChargeYuanbaoRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/ChongZhiZFBWebView.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "lumo/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "lumo/ui/displays/chongzhi/ChongZhiSurePage.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "runtime/JSON.h"
#include "runtime/Log.h"
#include "runtime/media/StageWebView.h"
#include "toplevel/RequestConfig.h"
#include "support/ScriptedPeer.h"

namespace {

using lumo::common::PaymentConfig;
using lumo::ui::displays::chongzhi::ChongZhiZFBWebView;
using lumo::ui::displays::pop::NoticePopWindow;
namespace chongzhi = lumo::ui::displays::chongzhi;

// Distinctive values, because expectNoSecretLeft looks for them as plain text in the trace and in
// the server's log. The card test spells both out again in its expected body, so change them
// together.
const char* const kSerial = "8800112233445566";
const char* const kPassword = "pw-7391-secret";

// Fixture that points the card gateway at the in-process server and records each trace line while
// a test runs. The helpers drive the VipDataManager directly, without opening a recharge page.
class Payments : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // checked here before the server is used.
        DialogTest::SetUp();
        if (HasFatalFailure())
            return;
        PaymentConfig::setCardGateway(server.origin());
        // The & and # would break a form body or query if they went out unescaped: the account
        // would end at "rover". The tests expect rover%26co%231 instead.
        lumo::common::LocalParams::getInstance().writeString("account", "rover&co#1", false);
        // Two different numbers, so a mix-up shows: the coin charge and the Alipay page send 3 as
        // server_id, while the card post sends 12 as serverid.
        lumo::common::Constants::Config_Channel = 3;
        lumo::common::Constants::setConfig_ServerID(12);
        // The sink captures this fixture and appends to its member, so it must not outlive the
        // fixture.
        runtime::setTraceSink([this](std::string_view line) { traced.emplace_back(line); });
    }
    void TearDown() override
    {
        // Cleared before the base teardown, so that lines logged while the dialog fixture shuts
        // down no longer reach this object.
        runtime::setTraceSink(nullptr);
        DialogTest::TearDown();
    }
    lumo::ui::data::VipDataManager& vip() { return *hub()->data()->vipData; }
    // Puts an order straight into the manager, in place of one fetched from a server. The text
    // "null" parses to a null value, which is how a test says that no order is held.
    void holdOrder(const char* json)
    {
        vip().chongzhiData = runtime::JSON::parse(json);
    }
    std::string noticeText()
    {
        // Waits for the window, so it can be called right after a request. With no window it
        // returns a marker text, which fails the comparison instead of dereferencing null. The
        // window stays up, so remove it before waiting for the next one.
        auto notice = waitForPopUp<NoticePopWindow>();
        return notice ? notice->desc() : "<none>";
    }
    // Hands a recharge result to the manager's handler as a boxed record, so the result codes can
    // be tested without a server message.
    void result(int32_t suc)
    {
        auto record = runtime::make<lumo::net::data::player::ChargeResult>();
        record->suc = suc;
        vip().onUserChargeResult(runtime::Value(record));
    }
    // Searches what has been gathered since SetUp, so one call at the end of a test covers its
    // requests, failed ones included. The charge key is looked for in the client's trace only; the
    // serial and password are also looked for in the server's log.
    void expectNoSecretLeft()
    {
        for (auto& line : traced) {
            EXPECT_EQ(line.find(kSerial), std::string::npos) << line;
            EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
            EXPECT_EQ(line.find(PaymentConfig::chargeKey()), std::string::npos) << line;
        }
        for (auto& line : server.server().logLines()) {
            EXPECT_EQ(line.find(kSerial), std::string::npos) << line;
            EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        }
    }

    // Never emptied during a test, so lines from early cases are still there for the final check.
    std::vector<std::string> traced;
};

// The fractional price shows the conversion to hundredths in the card post: 12.5 * 100 = 1250. The
// Chinese texts show that names go out as percent-encoded UTF-8.
const char* const kOrder
    = R"({"CooOrderSerial": "S-1", "productPrice": 12.5, "roleId": 77, "productName": "元宝", "payDescription": "充值"})";

}

// Runs a charge through each kind of reply and checks the post and the notice together. Only the
// exact word OK counts as a credit here; an empty or different 200 reply is reported as abnormal,
// and a 500 as not known.
TEST_F(Payments, ACoinChargeIsSignedWithTheKeyItNeverSendsAndItsReplyIsANotice)
{
    PaymentConfig::setChargeKey("0123456789abcdef0123456789abcdef");
    struct Case {
        int status;
        const char* reply;
        const char* notice;
    };
    // The first notice shows the sum credited: 100 yuan at 10 coins each plus the bonus of 10
    // gives 1010.
    const Case cases[] = {
        { 200, "OK", "成功充值1010元宝" },
        { 200, "", "充值异常" },
        { 200, "FAIL", "充值异常" },
        // No reply to read: the charge may have gone through, so no failure is claimed.
        { 500, "", "充值结果暂未确认，请稍后查看元宝是否到账，切勿重复充值！" },
    };
    // The server keeps its requests across the cases, so the expected total grows by one with each
    // charge.
    size_t sent = 0;
    for (auto& c : cases) {
        // The reply has to be in place before the charge goes out.
        server.replyText(c.reply, c.status, "/charge.php");
        vip().requestChongZhi(100, 10);
        EXPECT_TRUE(Loading::isLoading());
        EXPECT_EQ(noticeText(), c.notice) << c.reply;
        EXPECT_FALSE(Loading::isLoading());
        auto posts = server.requestsTo("/account/charge.php");
        // Fatal on a mismatch, which also keeps back() below from being called on an empty list.
        ASSERT_EQ(posts.size(), ++sent) << "one post per charge, none repeated";
        auto& post = posts.back();
        // The client picks the time, so the test reads it back from the post and puts it into the
        // expected signature.
        std::string time = post.formValue("time");
        EXPECT_EQ(post.formValue("account"), "rover&co#1");
        EXPECT_EQ(post.formValue("server_id"), "3");
        EXPECT_EQ(post.formValue("amount"), "100");
        // The signature covers account, server id, amount, time and key joined without separators:
        // "rover&co#1", "3" and "100" make "rover&co#13100". The account goes in raw, not in its
        // escaped form.
        EXPECT_EQ(post.formValue("md5"),
            com::toolbox::crypto::MD5::hash("rover&co#13100" + time + PaymentConfig::chargeKey()));
        EXPECT_EQ(post.body.find(PaymentConfig::chargeKey()), std::string::npos);
        // Position 0 means that the body starts with this text, which fixes the order of the
        // fields as well as their escaping.
        EXPECT_EQ(post.body.find("account=rover%26co%231&server_id=3&amount=100&time="), 0u) << post.body;
        // Without this the next case would find the notice of this one and compare the wrong text.
        toolkit::core::PopUpManager::removeAllPopup();
    }
    // A charge that never left the client (its connection refused) did fail.
    const std::string held = RequestConfig::channelUrl;
    // Nothing is expected to listen on this loopback port, so the connection is refused before a
    // byte is sent. The address is shared static state; only non-fatal checks stand between here
    // and the line that puts it back.
    RequestConfig::channelUrl = "http://127.0.0.1:1/";
    vip().requestChongZhi(100, 10);
    EXPECT_EQ(noticeText(), "很抱歉，充值失败！");
    RequestConfig::channelUrl = held;
    toolkit::core::PopUpManager::removeAllPopup();
    expectNoSecretLeft();
}

// A coin charge the charge script credited, answered by a proxy with noise in place of an HTTP
// answer: the script reads it once, the player is told the result is not known yet (never that
// it failed, which would have him pay again), and the balance he is shown is asked again.
TEST_F(Payments, ACoinChargeWithAGarbledAnswerIsNotKnownAndItsBalanceIsAskedAgain)
{
    using testing_support::ScriptedPeer;
    PaymentConfig::setChargeKey("0123456789abcdef0123456789abcdef");
    // Stands for the account at the charge script. Atomic, so the handler and the test body can
    // both use it whichever thread the peer answers on.
    std::atomic<int> balance = 0;
    // The charge is credited before the noise is returned, so the money has moved although the
    // client can't tell. A repeated charge would leave 2000 here and fail the check for 1000
    // below.
    ScriptedPeer peer([&](int, const ScriptedPeer::Request& r) {
        if (r.target.find("charge.php") != std::string::npos) {
            balance += 1000;
            return ScriptedPeer::garbage(3000);
        }
        return ScriptedPeer::ok(std::to_string(balance));
    });
    // The balance reply is written into this record, and the fixture's SetUp makes none.
    hub()->data()->player = runtime::make<lumo::net::data::player::PlayerData>();
    const std::string held = RequestConfig::channelUrl;
    // Sends both the charge and the balance query to the scripted peer instead of the fixture's
    // server.
    RequestConfig::channelUrl = peer.url("/account/");
    vip().requestChongZhi(100, 10);
    EXPECT_EQ(noticeText(), "充值结果暂未确认，请稍后查看元宝是否到账，切勿重复充值！");
    // Two requests are the charge and the balance query. Waiting for the indicator as well lets
    // the second answer be handled.
    ASSERT_TRUE(waitFor([&] { return peer.requests().size() == 2 && !Loading::isLoading(); }));
    // Extra frames give an unwanted third request the chance to show up before the count is
    // checked again.
    loop().runFrames(10);
    RequestConfig::channelUrl = held;
    auto sent = peer.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].target, "/account/charge.php");
    EXPECT_EQ(sent[1].target, "/account/get_money.php");
    EXPECT_EQ(sent[1].body, "account=rover%26co%231&server_id=3");
    EXPECT_EQ(balance, 1000);
    // The balance shown is the one the script holds.
    EXPECT_EQ(hub()->data()->player->ruoqibi, 1000);
    toolkit::core::PopUpManager::removeAllPopup();
}

// First tries held orders that can't be charged: none, one with only a price, one with an empty
// serial and one whose price is text. Then it posts a good order against four gateway replies.
TEST_F(Payments, ACardIsPostedOnceAgainstTheHeldOrderAndTheGatewayWordIsOnlyANotice)
{
    // No order held, or one the gateway could not charge against: nothing is posted.
    for (const char* held : { "null", R"({"productPrice": 10})", R"({"CooOrderSerial": "", "productPrice": 10, "roleId": 1,
        "productName": "a", "payDescription": "b"})", R"({"CooOrderSerial": "S", "productPrice": "x", "roleId": 1,
        "productName": "a", "payDescription": "b"})" }) {
        holdOrder(held);
        vip().requestYiBaoChongZhi(50, kSerial, kPassword, "SZX");
        // The refusal is made locally, so two frames are enough for its notice and there is no
        // request to wait for.
        frames(2);
        EXPECT_EQ(notices().back(), "很抱歉，查询失败！") << held;
        EXPECT_FALSE(Loading::isLoading());
    }
    // Checked once after the loop, since the server keeps the requests of all four orders.
    EXPECT_TRUE(server.requestsTo("cardPayRequest.php").empty());

    holdOrder(kOrder);
    struct Case {
        int status;
        const char* reply;
        const char* notice;
    };
    // Only a JSON object with a msg has its own words shown. HTML, JSON without msg and a 503
    // share one general failure notice.
    const Case cases[] = {
        { 200, R"({"msg": "提交成功"})", "提交成功" },
        { 200, "<html>busy</html>", "很抱歉，查询失败！" },
        { 200, R"({"code": 1})", "很抱歉，查询失败！" },
        { 503, "", "很抱歉，查询失败！" },
    };
    size_t sent = 0;
    for (auto& c : cases) {
        server.replyText(c.reply, c.status, "/yeepay/cardPayRequest.php");
        vip().requestYiBaoChongZhi(50, kSerial, kPassword, "SZX");
        EXPECT_TRUE(Loading::isLoading());
        // Waits on the indicator and not on a window, because these notices are read from the
        // notice list and no NoticePopWindow is opened for them.
        ASSERT_TRUE(waitFor([&] { return !Loading::isLoading(); }));
        frames(2);
        EXPECT_EQ(notices().back(), c.notice) << c.reply;
        ASSERT_EQ(server.requestsTo("cardPayRequest.php").size(), ++sent);
    }
    auto post = server.requestsTo("/yeepay/cardPayRequest.php").back();
    // Compared as a whole, so names, order and escaping are all fixed. amount is the order's price
    // in hundredths, 1250, while cardamount is the card's face of 50; extrainfo carries the
    // order's CooOrderSerial.
    EXPECT_EQ(post.body,
        "appid=7&username=rover%26co%231&amount=1250&serverid=12&roleid=77&extrainfo=S-1&productname=%E5%85%83%E5%AE%9D"
        "&productdesc=%E5%85%85%E5%80%BC&cardamount=50&cardno=8800112233445566&cardpwd=pw-7391-secret&cardtype=SZX");
    EXPECT_FALSE(popUp<NoticePopWindow>()) << "no success is shown before the recharge result";
    expectNoSecretLeft();
}

// Feeds result codes to the handler with three recharge pages open. The card page and the
// confirmation close for each code, but the payment centre closes only on 1, so after a failure
// the player can choose another way to pay.
TEST_F(Payments, TheRechargeResultDecidesSuccessAndEveryPathHidesTheIndicator)
{
    struct Case {
        int32_t suc;
        const char* notice;
        bool centreStays;
    };
    // Codes 0 and 7 share the general failure text: 0 has no reason of its own, and 7 lies beyond
    // the codes that have one.
    const Case cases[] = {
        { 1, "充值成功，若到账延迟，您多体谅噢~", false },
        { -1, "签名错误", true },
        { 0, "充值失败", true },
        { 2, "卡未激活或无效", true },
        { 3, "卡已经使用过", true },
        { 4, "卡已过期", true },
        { 5, "系统忙,稍后再试", true },
        { 6, "密码错误", true },
        { 7, "充值失败", true },
    };
    for (auto& c : cases) {
        // Opened in the order a player would reach them, centre first, so each case starts from
        // the full stack of pages.
        lumo::ui::common::VQPopUpManager::addPopUp(runtime::make<chongzhi::ChongZhiCenterPage>(6, 0), true);
        lumo::ui::common::VQPopUpManager::addPopUp(runtime::make<chongzhi::ChongZhiKaPage>("SZX", 6), true);
        lumo::ui::common::VQPopUpManager::addPopUp(runtime::make<chongzhi::ChongZhiSurePage>("SZX", 6), true);
        // Raised by hand, since no request is sent here. Otherwise the check that the handler
        // hides it would prove nothing.
        Loading::showLoading();
        result(c.suc);
        EXPECT_FALSE(Loading::isLoading()) << c.suc;
        frames(1);
        EXPECT_EQ(notices().back(), c.notice) << c.suc;
        EXPECT_FALSE(popUp<chongzhi::ChongZhiKaPage>()) << c.suc;
        EXPECT_FALSE(popUp<chongzhi::ChongZhiSurePage>()) << c.suc;
        EXPECT_EQ(bool(popUp<chongzhi::ChongZhiCenterPage>()), c.centreStays) << c.suc;
        // Clears the centre that stays after a failure, or the next case would find it still open.
        toolkit::core::PopUpManager::removeAllPopup();
    }
    Loading::showLoading();
    // A result without a record must still take the indicator down, or the player would be left
    // behind it.
    vip().onUserChargeResult(runtime::Value::null());
    EXPECT_FALSE(Loading::isLoading());
}

// The same record is used twice: first untouched, which must open nothing, then with 300 gold,
// which must open the pack window.
TEST_F(Payments, FirstRechargeGoldShowsItsPackWindowOnlyWhenThereIsGold)
{
    auto gold = runtime::make<lumo::net::data::player::FirstChargeYuanbaoRes>();
    vip().onFirstChargeYuanbao(runtime::Value(gold));
    EXPECT_EQ(popUpCount(), 0u);
    gold->charge = 300;
    vip().onFirstChargeYuanbao(runtime::Value(gold));
    auto window = popUp<lumo::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->winType(), "bag");
    // The gold is shown through the ordinary item list as a single entry with id -1, its quantity
    // taken from charge.
    ASSERT_EQ(window->items().length(), 1u);
    auto item = window->items()[size_t(0)].as<lumo::net::data::player::ItemData>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->itemid, -1);
    EXPECT_EQ(item->quantity, 300);
}

namespace {

// The Alipay pages as the fixture world serves them: an order page that refreshes to the
// completion address.
class AlipayView : public Payments {
protected:
    void SetUp() override
    {
        // The base SetUp goes first because it brings up the server on which the routes below are
        // registered.
        Payments::SetUp();
        if (HasFatalFailure())
            return;
        // The handler reads doneAddress when the page is requested, so a test may change it after
        // SetUp as long as it does so before the payment starts.
        server.server().on("GET", "/alipay/alipayto.php", [this](const fixture::Request&) {
            fixture::Reply reply = fixture::Reply::text("<title>支付宝</title><meta http-equiv=\"refresh\" content=\"2;url="
                + std::string(doneAddress) + "\">订单");
            // Names the encoding, so that the Chinese title and text are decoded as the UTF-8 they
            // are sent in.
            reply.contentType = "text/html; charset=utf-8";
            return reply;
        });
        // A working route for the completion page, so its absence from the request list means that
        // the view did not ask for it, and not that the load failed.
        server.server().on("GET", "/alipay/callback", [](const fixture::Request&) { return fixture::Reply::text("ok"); });
        server.server().on("GET", "/alipay/elsewhere", [](const fixture::Request&) { return fixture::Reply::text("x"); });
    }
    struct QueuedPanel : lumo::ui::components::VQToolkitControl, lumo::ui::common::IReturnable {
        explicit QueuedPanel(int& closed) : closed_(closed) { lumo::ui::common::ReturnPanelHandler::inst().addToQueue(this); }
        std::string className() const override { return "payments_test::QueuedPanel"; }
        void returnToLastPnl() override
        {
            ++closed_;
            lumo::ui::common::ReturnPanelHandler::inst().removeFromQueue(this);
        }
        // Refers to a counter owned by the test, which must therefore be declared before the
        // panels and live longer than they do.
        int& closed_;
    };
    // With this address the page's refresh ends the payment. The tests that need the view to stay
    // open replace it.
    std::string doneAddress = "/alipay/callback?out_trade_no=1";
};

}

// Follows one payment from the hidden load to the refresh two seconds after the order page. The
// references to the view and the drawn panel are kept so that both can still be examined after
// closing.
TEST_F(AlipayView, ThePageLoadsHiddenShowsWhenLoadedAndClosesWithTheQueueAtTheCompletionAddress)
{
    int closed = 0;
    auto first = runtime::make<QueuedPanel>(closed);
    auto second = runtime::make<QueuedPanel>(closed);
    vip().requestZhifubaoChongZhi(30);
    ASSERT_TRUE(ChongZhiZFBWebView::isShow());
    auto webView = ChongZhiZFBWebView::inst();
    auto view = webView->view();
    ASSERT_TRUE(view);
    // The account is escaped in the query just as in the form posts, and server_id is the channel,
    // 3.
    EXPECT_EQ(view->location(), server.origin() + "/alipay/alipayto.php?account=rover%26co%231&server_id=3&amount=30");
    EXPECT_EQ(view->viewPort().width, lumo::common::Constants::StageWidth());
    // No stage means not visible: the view is put on the native stage only once its page has
    // loaded.
    EXPECT_EQ(view->stage(), nullptr);
    EXPECT_TRUE(Loading::isLoading());
    ASSERT_TRUE(waitFor([&] { return webView->isLoaded(); }));
    EXPECT_EQ(view->stage(), engine->nativeStage().get());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(view->title(), "支付宝");
    // No browser draws here: the game draws the staged page's title and words above everything.
    auto panel = webView->panel().ref();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parent(), engine->stage().get());
    // The last child is drawn on top, so this index places the page above the rest of the game.
    EXPECT_EQ(panel->parent()->getChildIndex(panel.get()), panel->parent()->numChildren() - 1);
    EXPECT_EQ(panel->title(), "支付宝");
    EXPECT_EQ(panel->text(), "订单");
    // Nothing is tapped here; the page's own refresh leads to the completion address and closes
    // the view.
    ASSERT_TRUE(waitFor([&] { return !ChongZhiZFBWebView::isShow(); }));
    EXPECT_EQ(panel->parent(), nullptr) << "the drawn page goes with the view";
    EXPECT_EQ(closed, 2) << "every queued panel closes";
    EXPECT_TRUE(view->disposed());
    EXPECT_EQ(server.requestsTo("/alipay/alipayto.php").size(), 1u);
    EXPECT_TRUE(server.requestsTo("/alipay/callback").empty()) << "the view closes before loading the completion page";
    EXPECT_TRUE(notices().empty()) << "the completion itself shows nothing";
}

// A second payment while the view is up replaces its page: the new page loads hidden under the
// loading indicator and shows once loaded, as the first did.
TEST_F(AlipayView, ASecondPaymentReplacesThePageAndShowsItOnceLoaded)
{
    // Leads away from the completion address, so the refresh of the first page can't close the
    // view in the middle of the test.
    doneAddress = "/alipay/elsewhere";
    vip().requestZhifubaoChongZhi(30);
    auto webView = ChongZhiZFBWebView::inst();
    ASSERT_TRUE(webView);
    // Keeps the first view alive after it is replaced, so that its disposal can be checked.
    auto first = webView->view();
    ASSERT_TRUE(waitFor([&] { return webView->isLoaded(); }));
    ASSERT_EQ(first->stage(), engine->nativeStage().get());
    vip().requestZhifubaoChongZhi(6);
    EXPECT_EQ(ChongZhiZFBWebView::inst(), webView) << "one shared view";
    auto second = webView->view();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->disposed());
    EXPECT_EQ(second->location(), server.origin() + "/alipay/alipayto.php?account=rover%26co%231&server_id=3&amount=6");
    EXPECT_EQ(second->stage(), nullptr) << "hidden while it loads";
    EXPECT_TRUE(Loading::isLoading());
    ASSERT_TRUE(waitFor([&] { return webView->isLoaded(); }));
    EXPECT_EQ(second->stage(), engine->nativeStage().get());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_TRUE(ChongZhiZFBWebView::isShow());
    // The view is shared static state and still open at this point, so it would otherwise carry
    // over into the next test.
    ChongZhiZFBWebView::dispose();
}

TEST_F(AlipayView, AnAddressHoldingTheCompletionLaterDoesNotCloseAndTheBackKeyClosesTheViewOnly)
{
    // The completion address stands only in the query of another page. A search for it in the
    // whole address would close the view by mistake.
    doneAddress = "/alipay/elsewhere?next=" + lumo::common::Constants::ZhiFuBao_ChongZhi_Complete_Url();
    int closed = 0;
    auto panel = runtime::make<QueuedPanel>(closed);
    vip().requestZhifubaoChongZhi(6);
    auto webView = ChongZhiZFBWebView::inst();
    // The request shows that the view followed the refresh; the frames after it give a wrong close
    // time to happen.
    ASSERT_TRUE(waitFor([&] { return server.requestsTo("/alipay/elsewhere").size() == 1; }));
    frames(5);
    EXPECT_TRUE(ChongZhiZFBWebView::isShow());
    auto drawn = webView->panel().ref();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->text(), "x") << "each page loaded is drawn";
    backKey();
    EXPECT_FALSE(ChongZhiZFBWebView::isShow());
    EXPECT_EQ(drawn->parent(), nullptr);
    // The panel is still queued, but the back key is used up by the web view. Only a completed
    // payment closes the queued panels.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(webView->view() == nullptr);
}
