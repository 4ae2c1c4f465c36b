// The recharge window, its rows, the first-recharge prompts and the VIP privileges window.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/FirstChargeRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "lumo/ui/displays/chongzhi/ChongZhiPage.h"
#include "lumo/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "lumo/ui/displays/pop/ChongZhiPopElementRender.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/pop/VipContentElementRender.h"
#include "lumo/ui/displays/pop/VipContentPop.h"
#include "runtime/JSON.h"

using lumo::ui::common::VQPopUpManager;
using lumo::ui::displays::chongzhi::ChongZhiCenterPage;
using lumo::ui::displays::chongzhi::ChongZhiPage;
using lumo::ui::displays::pop::ChongZhiConfirmWindow;
using lumo::ui::displays::pop::ChongZhiPopElementRender;
using lumo::ui::displays::pop::ChongZhiPopWindow;
using lumo::ui::displays::pop::FirstChongZhiMoreWindow;
using lumo::ui::displays::pop::VipContentElementRender;
using lumo::ui::displays::pop::VipContentPop;

namespace {

// Gives each test a VIP 2 player who has recharged before and holds no gold. Tests for newcomers
// set yuanbao_charge to 0 before they open a window, and only those that talk to the game world
// call connect().
class Recharge : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        player = runtime::make<lumo::net::data::player::PlayerData>();
        player->vip = 2;
        player->vip_levelup_need = 300;
        player->yuanbao = 0;
        player->yuanbao_charge = 60;
        hub()->data()->player = player;
        auto config = runtime::Value::newObject();
        config.set("CZ", 1);
        hub()->data()->gameConfig = config;
    }
    // Sets the state without a server round trip. If it is never called, the recharge list has no
    // first-recharge row and starts with the 98 offer.
    void firstCharge(int32_t charge, int32_t yuanbaoFetched, int32_t libaoFetched)
    {
        auto state = runtime::make<lumo::net::data::player::FirstChargeRes>();
        state->charge = charge;
        state->yuanbaoFetched = yuanbaoFetched;
        state->libaoFetched = libaoFetched;
        hub()->data()->vipData->onFirstChargeResult(runtime::Value(state));
    }
    // Opens through the data centre, as the game does, instead of building the window here, so the
    // link from vipData to the open window is covered too.
    runtime::Ref<ChongZhiPopWindow> openWindow()
    {
        hub()->data()->openChongZhiWindow();
        return waitForPopUp<ChongZhiPopWindow>();
    }
    // Keeps list positions: an element of another class would become a null entry and not be
    // skipped. The result is a snapshot, so call this again after the list has been rebuilt.
    std::vector<runtime::Ref<ChongZhiPopElementRender>> rows(lumo::ui::common::layerScrollController::LayerScrollContainer& list)
    {
        std::vector<runtime::Ref<ChongZhiPopElementRender>> found;
        for (int32_t i = 0; i < list.numElements(); ++i)
            found.push_back(std::dynamic_pointer_cast<ChongZhiPopElementRender>(list.getElementAt(i)));
        return found;
    }
    std::string typeOf(const ChongZhiPopElementRender& row) const { return row.data()["type"].toString(); }
    runtime::Ref<lumo::net::data::player::PlayerData> player;
};

// Missing records the test asks for on purpose are collected instead of failing it.
class ExpectMissing {
public:
    // The handler holds a pointer to this object, so the object has to stay in scope for as long
    // as missing records are expected.
    ExpectMissing()
    {
        engine::utils::StrictMode::setHandler([this](std::string_view kind, std::string_view name) {
            missing.push_back(std::string(kind) + ":" + std::string(name));
        });
    }
    // Puts a failing handler in place, so from here on a missing record counts against the test
    // again. It does not bring back whatever handler was set before, which matters if two of these
    // are nested.
    ~ExpectMissing()
    {
        engine::utils::StrictMode::setHandler([](std::string_view kind, std::string_view name) {
            ADD_FAILURE() << "strict mode: missing " << kind << " \"" << std::string(name) << "\"";
        });
    }
    std::vector<std::string> missing;
};

}

TEST_F(Recharge, TheWindowShowsTheStatusTheFirstRechargeRowsAndTheOffersLargestFirst)
{
    // The window builds its rows when it opens, so both the player's recharge figure and the
    // first-recharge state are set beforehand.
    player->yuanbao_charge = 0;
    firstCharge(0, 0, 0);
    auto window = openWindow();
    ASSERT_TRUE(window);
    // The controller keeps a reference to the open window so that it can refresh it. Closing has
    // to clear that reference, as the end of the test checks.
    EXPECT_EQ(hub()->data()->vipData->chongzhiPop, window);
    EXPECT_EQ(window->statusText()->text(), "充值额度越高，越实惠！\n您是VIP2再充300元宝就VIP3啦");
    auto list = rows(*window->offers());
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(typeOf(*list[0]), "first");
    // The advertising row has nothing to claim yet and so has no button. Its four icons are the
    // whole pack.
    EXPECT_EQ(list[0]->button(), nullptr);
    EXPECT_EQ(list[0]->rewardIcons().size(), 4u);
    // Each row starts 5 below the end of the one before: 313 + 5 = 318, then 145 + 5 = 150 more
    // for each offer, giving 468 and 618.
    const double ys[] = { 0, 318, 468, 618 };
    const char* values[] = { nullptr, "98", "30", "6" };
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_DOUBLE_EQ(list[i]->y(), ys[i]) << i;
        // The first-recharge row carries no price to compare, which the null at index 0 stands
        // for.
        if (values[i]) {
            EXPECT_EQ(list[i]->data()["value"].toString(), values[i]);
        }
    }
    EXPECT_DOUBLE_EQ(list[0]->renderHeight(), 313);
    EXPECT_DOUBLE_EQ(list[1]->renderHeight(), 145);
    expectGoldenOf(*window, "ChongZhiPopWindow");

    tapOn(*window->vipButton());
    EXPECT_TRUE(waitForPopUp<VipContentPop>());
    window->closeWindow();
    EXPECT_EQ(hub()->data()->vipData->chongzhiPop, nullptr);
}

TEST_F(Recharge, FromVipThirteenTheStatusNamesNoNextLevelUntilTheFiguresChange)
{
    player->vip = 13;
    auto window = openWindow();
    ASSERT_TRUE(window);
    // The player still has 300 set as the amount to the next level, but at VIP 13 the first text
    // leaves it out.
    EXPECT_EQ(window->statusText()->text(), "充值额度越高，越实惠！\n您是VIP13");
    // The window is refreshed before the new figure is stored.
    hub()->data()->updatePlayerState(runtime::JSON::parse(R"({"14":500})"));
    // The text therefore still says 300, while the player already holds 500. Storing the figure
    // before the refresh would change this text.
    EXPECT_EQ(window->statusText()->text(), "充值额度越高，越实惠！\n您是VIP13再充300元宝可享受VIP14特权");
    EXPECT_EQ(player->vip_levelup_need, 500);
}

TEST_F(Recharge, ClaimRowsSendTheirRequestsAndTheNewStateRebuildsTheList)
{
    // The claims are real requests that the test world answers, so the connection has to exist
    // before a button is tapped.
    connect();
    firstCharge(30, 0, 0);
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto list = rows(*window->offers());
    ASSERT_EQ(typeOf(*list[0]), "getyuanbao");
    // A claim row with its button is 383 high, so the next row starts at 383 + 5 = 388.
    EXPECT_DOUBLE_EQ(list[0]->renderHeight(), 383);
    EXPECT_EQ(list[0]->rewardIcons().size(), 1u);
    EXPECT_DOUBLE_EQ(list[1]->y(), 388);
    ASSERT_TRUE(list[0]->button());
    tapOn(*list[0]->button());
    // The world answers 3/12 with the state whose gold is claimed: the list is rebuilt.
    ASSERT_TRUE(waitFor([&] { return typeOf(*rows(*window->offers())[0]) == "getlibao"; }));
    // The first game request is the gold claim. The claim of the remaining items is checked as the
    // last one below.
    EXPECT_EQ(gameRequests().front(), (std::pair<int, int>(3, 12)));
    // The gold claimed shows in its pack window above the offers; closing it leaves the list.
    auto gold = waitForPopUp<lumo::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->items().length(), 1u);
    // The gold window lies above the offers, so it is taken away before the next claim button is
    // tapped.
    toolkit::core::PopUpManager::removePopUp(gold.get(), true);
    auto claim = rows(*window->offers())[0];
    EXPECT_EQ(claim->rewardIcons().size(), 3u);
    tapOn(*claim->button());
    // With both parts claimed the first-recharge row is gone, and the list starts with an ordinary
    // offer.
    ASSERT_TRUE(waitFor([&] { return rows(*window->offers())[0]->data()["type"].toString() == "chongzhi"; }));
    EXPECT_EQ(gameRequests().back(), (std::pair<int, int>(3, 13)));
}

TEST_F(Recharge, AnOfferGoesThroughTheCoinQueryToThePaymentPage)
{
    // The build without a store platform pays with the account's coins.
    platforms::PlatformConstants::platformFlag = platforms::PlatformConstants::PLATFORM_RQ;
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto list = rows(*window->offers());
    ASSERT_EQ(typeOf(*list[0]), "chongzhi");
    // A balance script that answers no number reads as 0.
    server.replyText("none", 200, "/get_money.php");
    // Row 1 is the 30 offer. A balance of 0 does not cover it, so the page for topping up the
    // coins opens, with the price and the bonus of 30 passed along.
    tapOn(*list[1]->button());
    auto centre = waitForPopUp<ChongZhiCenterPage>();
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->value(), 30);
    EXPECT_EQ(centre->zengsong(), 30);
    EXPECT_EQ(player->ruoqibi, 0);
    // The recharge window stays open below, which lets the same row be tapped again for the next
    // two answers.
    EXPECT_TRUE(VQPopUpManager::isPopUp(window.get()));
    auto balance = server.requestsTo("get_money.php");
    ASSERT_EQ(balance.size(), 1u);
    EXPECT_EQ(balance[0].formValue("server_id"), std::to_string(lumo::common::Constants::Config_Channel));
    // Each result page is removed before the next tap, so it neither covers the row nor satisfies
    // the next wait.
    VQPopUpManager::removePopUp(centre.get(), true);

    // A balance equal to the price opens the exchange page.
    server.replyText("30", 200, "/get_money.php");
    tapOn(*list[1]->button());
    auto exchange = waitForPopUp<ChongZhiPage>();
    // The comparison includes equality: 30 coins against a price of 30 is enough.
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->value(), 30);
    EXPECT_EQ(player->ruoqibi, 30);

    // A failed query says so and opens nothing.
    VQPopUpManager::removePopUp(exchange.get(), true);
    // A failing HTTP status is an error, unlike the unreadable text with status 200 above, which
    // was taken as a balance of 0.
    server.replyText("", 500, "/get_money.php");
    tapOn(*list[1]->button());
    auto failed = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->desc(), "很抱歉，查询失败！");
}

TEST_F(Recharge, ANewPlayerPickingALesserOfferIsOfferedTheDoubling)
{
    platforms::PlatformConstants::platformFlag = platforms::PlatformConstants::PLATFORM_RQ;
    // No recharge so far is what brings up the offer. The first-recharge state is not set here, so
    // the list has just the three offers and row 2 is the cheapest, 6.
    player->yuanbao_charge = 0;
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto list = rows(*window->offers());
    ASSERT_EQ(list.size(), 3u);
    tapOn(*list[2]->button());
    auto more = waitForPopUp<FirstChongZhiMoreWindow>();
    ASSERT_TRUE(more);
    // The choice comes before the balance query: no request goes out until the player has picked
    // one of the two amounts.
    EXPECT_TRUE(server.requestsTo("get_money.php").empty());
    EXPECT_EQ(more->titleField()->text(), "首充翻倍");
    // The promised gold is the doubled amount plus the bonus: 980 x 2 + 100 = 2060.
    EXPECT_EQ(more->descField()->text(), "充98，您将获得2060元宝");
    EXPECT_EQ(more->leftButton()->text(), "充6");
    EXPECT_EQ(more->rightButton()->text(), "充98");
    expectGoldenOf(*more, "FirstChongZhiMoreWindow");
    // A balance of 500 covers either choice, so the right button leads to the exchange page, which
    // must carry the 98 offer and its bonus of 100 and not the 6 first tapped.
    server.replyText("500", 200, "/get_money.php");
    tapOn(*more->rightButton());
    auto exchange = waitForPopUp<ChongZhiPage>();
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->value(), 98);
    EXPECT_EQ(exchange->zengsong(), 100);
    EXPECT_FALSE(VQPopUpManager::isPopUp(more.get()));
    VQPopUpManager::removePopUp(exchange.get(), true);

    // The first (largest) offer goes straight to the query.
    tapOn(*list[0]->button());
    // Which page opens depends on the balance and does not matter here. The second wait runs only
    // when the first finds nothing.
    EXPECT_TRUE(waitForPopUp<ChongZhiCenterPage>() || waitForPopUp<ChongZhiPage>());
    // There is no larger offer to suggest, so the prompt must not appear for the top row.
    EXPECT_EQ(popUp<FirstChongZhiMoreWindow>(), nullptr);
}

TEST_F(Recharge, ShortGoldWithoutARechargeRaisesTheFirstRechargeOffer)
{
    player->yuanbao_charge = 0;
    firstCharge(0, 0, 0);
    // The player has 0 gold and needs 10. The check answers false and also raises the offer window
    // itself, so a caller has only to stop.
    EXPECT_FALSE(hub()->data()->checkYuanBaoEnough(10));
    auto offer = waitForPopUp<ChongZhiConfirmWindow>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->titleField()->text(), "元宝不足");
    EXPECT_EQ(offer->descField()->text(), "您的元宝不足，首次充值元宝翻倍");
    // The offer shows a single row at the top of its list, not the full list of the recharge
    // window.
    ASSERT_EQ(offer->offers()->numElements(), 1);
    EXPECT_EQ(offer->offers()->getElementAt(0)->y(), 0);
    expectGoldenOf(*offer, "ChongZhiConfirmWindow");
    tapOn(*offer->okButton());
    EXPECT_FALSE(VQPopUpManager::isPopUp(offer.get()));
    // Confirming does not pay anything yet. It closes the offer and opens the recharge window,
    // where an amount is chosen.
    EXPECT_TRUE(waitForPopUp<ChongZhiPopWindow>());
}

TEST_F(Recharge, WithNoOffersTheFirstRechargeOfferShowsNoRow)
{
    platforms::PlatformConstants::platformFlag = platforms::PlatformConstants::PLATFORM_AppStore;
    // Declared before the gold check, because the missing records of this platform are reported
    // while the offer is being built and would otherwise fail the test.
    ExpectMissing expected;
    player->yuanbao_charge = 0;
    EXPECT_FALSE(hub()->data()->checkYuanBaoEnough(10));
    auto offer = waitForPopUp<ChongZhiConfirmWindow>();
    ASSERT_TRUE(offer);
    // With no offers to take a row from, the window still opens with an empty list, and its
    // buttons keep working.
    EXPECT_EQ(offer->offers()->numElements(), 0);
    tapOn(*offer->cancelButton());
    // Cancel closes the window and opens nothing in its place, unlike ok.
    EXPECT_EQ(popUpCount(), 0u);
}

TEST_F(Recharge, EachVipPageListsThePrivilegesItsRecordGrants)
{
    // A player at VIP 0 who needs 100 more is told about VIP 1, so the lowest level has a next one
    // as well.
    player->vip = 0;
    player->vip_levelup_need = 100;
    VQPopUpManager::addPopUp(runtime::make<VipContentPop>(), true);
    auto window = waitForPopUp<VipContentPop>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->statusText()->text(), "您是VIP0 再充值100元宝享受VIP1特权");
    // Pages start at VIP 1, so the page at index i describes VIP i + 1 and index 14 is the last,
    // VIP 15.
    ASSERT_EQ(window->pages()->numElements(), 15);
    std::vector<size_t> counts;
    for (int32_t i = 0; i < 15; ++i) {
        auto page = std::dynamic_pointer_cast<VipContentElementRender>(window->pages()->getElementAt(i));
        // The pages are evenly spaced whatever they list: 400 plus a gap of 5 converted by
        // numberDPITransPC, so a page with two lines takes as much room as one with ten.
        EXPECT_DOUBLE_EQ(page->y(), i * (400 + lumo::common::VQUtil::numberDPITransPC(5))) << i;
        counts.push_back(page->lines().size());
    }
    // VIP 1 grants only the two lines every level has; the VIP 3 page ends with the quick-battle line;
    // from VIP 4 on every privilege of the record is granted.
    EXPECT_EQ(counts, (std::vector<size_t> { 2, 7, 10, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9 }));
    // Index 2 is the VIP 3 page, the longest with its 10 lines. Its first line is the gift pack
    // and its last the quick-battle line, so the order of the lines is checked at both ends.
    auto third = std::dynamic_pointer_cast<VipContentElementRender>(window->pages()->getElementAt(2));
    EXPECT_EQ(third->lines().back()->text(), "可以消除速战CD（速战无法获得高人指点）");
    EXPECT_EQ(third->lines().front()->text(), "可以购买VIP3礼包");
    expectGoldenOf(*window, "VipContentPop");

    // At the table's last level the status names no next one.
    window->closeWindow();
    player->vip = 15;
    VQPopUpManager::addPopUp(runtime::make<VipContentPop>(), true);
    auto top = waitForPopUp<VipContentPop>();
    ASSERT_TRUE(top);
    // The amount still stored on the player is left out, and the text names the player's own
    // level, not a VIP 16.
    EXPECT_EQ(top->statusText()->text(), "您是VIP15 享受VIP15特权");
}
