// The secret shop: its controller, page and goods rows, with the player's bag and gold set in
// the test and the game server in process.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/TimerManager.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/mystery/MysteryData.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/secretshop/LianYueDaoPage.h"
#include "lumo/ui/displays/secretshop/LianYueDaoRender.h"
#include "lumo/ui/displays/secretshop/LianyuedaoDataManager.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

namespace {

using lumo::net::data::mystery::MysteryData;
using lumo::net::data::mystery::MysteryGoodItem;
using lumo::ui::displays::secretshop::LianYueDaoPage;
using lumo::ui::displays::secretshop::LianYueDaoRender;

// Opens the shop by handing states straight to the data manager, so a test decides the goods,
// prices and times itself. What the page sends back is read from the in-process server through
// shopRequests().
class SecretShop : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would run on a hub that may not be there.
        if (HasFatalFailure())
            return;
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->level = 20;
        // One short of the 50 that state() asks for a refresh, so paying by gold fails until a
        // test raises it.
        player->yuanbao = 49;
        player->yinbi = 1000;
        hub()->data()->player = player;
        holdItems(30, 1);
    }
    // Builds a new bag on each call instead of changing the old one. A count of zero or less adds
    // no entry, so holdItems(30, 0) gives a bag with no token in it, not one with a token entry of
    // quantity 0.
    void holdItems(int32_t drawings, int32_t tokens)
    {
        auto bag = runtime::make<lumo::net::data::player::ItemBagData>();
        for (auto [id, count] : { std::pair { 24000090, drawings }, std::pair { 24000091, tokens } }) {
            if (count <= 0)
                continue;
            auto item = runtime::make<lumo::net::data::player::ItemData>();
            item->itemid = id;
            item->quantity = count;
            bag->items.push_back(item);
        }
        lumo::ui::data::support::store(lumo::game::dataCenter::ClientDataType::BAG_DATA, runtime::Value(bag));
    }
    // Makes goods that differ by index. Good 100 gives gold (itemId -1) for 30 drawings, 101 is
    // already bought (state 1), and 102 onwards sell drawings for 30 gold (costId -1). A test
    // picks its case by the number of goods it asks for and the row it reads.
    static runtime::Ref<MysteryData> state(double nextFreeTime, int32_t goods)
    {
        auto made = runtime::make<MysteryData>();
        made->yuanBaoNum = 3;
        made->constYuanbao = 50;
        // Milliseconds still to run, not a clock time: 5000 shows as 00:00:05, and 0 means there
        // is no countdown.
        made->nextFreeTime = nextFreeTime;
        for (int32_t i = 0; i < goods; ++i) {
            auto good = runtime::make<MysteryGoodItem>();
            good->id = 100 + i;
            good->state = i == 1 ? 1 : 0;
            good->itemId = i == 0 ? -1 : 24000090;
            good->num = 500;
            good->costId = i == 0 ? 24000090 : -1;
            good->costNum = 30;
            made->goods.push_back(good);
        }
        return made;
    }
    lumo::ui::displays::secretshop::LianyuedaoDataManager& shop() { return *hub()->data()->lianyuedaoData; }
    runtime::Ref<LianYueDaoPage> openShop(const runtime::Ref<MysteryData>& data)
    {
        // The state's arrival is what brings up the page, so no page index is opened here.
        shop().onOpenMystery(runtime::Value(data));
        runtime::Ref<LianYueDaoPage> shown;
        // The page is looked up again on each poll, because it may appear some frames before its
        // atlas is loaded. The outcome of the wait is not checked here, so callers assert the
        // returned page before using it.
        waitFor([&] {
            shown = page<LianYueDaoPage>();
            return shown && shown->atlasLoadComplete() && !Loading::isLoading();
        });
        frames(2);
        return shown;
    }
    // Keeps the requests whose first number is 17, in the order sent. The second number tells them
    // apart: 6 is the refresh and 7 the exchange of a good.
    std::vector<std::pair<int, int>> shopRequests() const
    {
        std::vector<std::pair<int, int>> sent;
        for (auto& request : gameRequests()) {
            if (request.first == 17)
                sent.push_back(request);
        }
        return sent;
    }
};

}

TEST_F(SecretShop, AStateIsKeptStampedAndTurnedIntoRowCopies)
{
    auto first = state(5000, 3);
    // The pool id 7 is copied into the rows. No atlas is needed, as only the data of the rows is
    // read.
    auto rows = shop().getShenMiShangDaiListData(first, 7, nullptr);
    ASSERT_EQ(rows->length(), 3);
    auto row = rows->getItemAt(1);
    EXPECT_EQ(row["id"].toInt32(), 101);
    EXPECT_EQ(row["state"].toInt32(), 1);
    EXPECT_EQ(row["poolid"].toInt32(), 7);
    row.set("state", 0);
    EXPECT_EQ(first->goods[1]->state, 1) << "a row is a copy of its good";
    // No goods gives an empty list, not a null one.
    EXPECT_EQ(shop().getShenMiShangDaiListData(state(0, 0), 7, nullptr)->length(), 0);

    // Moving the clock first means a stamp that was never set cannot pass for a real one.
    loop().advance(1234);
    shop().onOpenMystery(runtime::Value(first));
    EXPECT_EQ(shop().data, first);
    int32_t stamped = shop().arenTime;
    EXPECT_GT(stamped, 0);
    loop().advance(500);
    auto second = state(9000, 1);
    shop().onOpenMystery(runtime::Value(second));
    EXPECT_EQ(shop().data, second);
    // The stamp follows the loop's clock in milliseconds and is renewed by each state, so 500 ms
    // between two arrivals shows up as exactly 500.
    EXPECT_EQ(shop().arenTime, stamped + 500);
}

TEST_F(SecretShop, ThePageShowsTheGoodsTheDrawingsTheCountdownAndWhatARefreshCosts)
{
    auto page = openShop(state(5000, 3));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->_jifenTf->text(), "刻印图纸30");
    ASSERT_TRUE(page->_layerScrollContainer->dataProvider());
    EXPECT_EQ(page->_layerScrollContainer->dataProvider()->length(), 3);
    EXPECT_EQ(page->_refreshTime->text(), "下次刷新时间：00:00:05");
    // One token: the token pays.
    ASSERT_TRUE(page->_lingpai);
    EXPECT_EQ(page->_leftTf->text(), "需1个");
    EXPECT_EQ(page->_rightTf->text(), "当前有1令牌");
    // The token picture starts where the left text ends, so its place depends on the width of that
    // text.
    EXPECT_DOUBLE_EQ(page->_leftTf->x() + page->_leftTf->width(), page->_lingpai->x());

    // The countdown counts from the state's arrival and stops at nothing.
    loop().advance(6000);
    // 6000 ms have passed against a time of 5000, which leaves -1000; the text must stop at zero
    // and not show a negative time.
    frames(1);
    EXPECT_EQ(page->_refreshTime->text(), "下次刷新时间：00:00:00");
    // The listener is made again from the same page and method, and the timer manager finds a
    // registration by that pair.
    EXPECT_FALSE(lumo::common::TimerManager::getInstance().isExist(runtime::listener(page.get(), &LianYueDaoPage::run)));

    // The token used: gold pays, and a new state redraws the page where it is.
    holdItems(30, 0);
    // Given to the open page directly, without passing through the data manager. The 50 and the 3
    // in the texts below are the state's constYuanbao and yuanBaoNum.
    page->setData("", runtime::Value(state(0, 1)));
    EXPECT_FALSE(page->_lingpai);
    EXPECT_EQ(page->_leftTf->text(), "需50元宝");
    EXPECT_EQ(page->_rightTf->text(), "剩余元宝\n刷新3次");
    EXPECT_EQ(page->_layerScrollContainer->dataProvider()->length(), 1);
    EXPECT_EQ(page->_refreshTime->text(), "下次刷新时间：00:00:00") << "no countdown without a time";
}

// Before any state the player has seen no price: a refresh is paid by a token or not sent.
TEST_F(SecretShop, BeforeAnyStateOnlyATokenRefreshes)
{
    connect();
    // Plenty of gold, so a missing request cannot be put down to a shortage.
    hub()->data()->player->yuanbao = 100000;
    holdItems(30, 0);
    // Made directly and not through openShop(), because that would deliver a state and with it a
    // price.
    auto page = runtime::make<LianYueDaoPage>();
    page->onRefresh();
    // Gives a wrongly sent request time to reach the server before its absence is checked.
    frames(10);
    EXPECT_TRUE(shopRequests().empty()) << "a gold refresh at a price never shown";
    holdItems(30, 1);
    page->onRefresh();
    ASSERT_TRUE(waitFor([&] { return shopRequests().size() == 1; }));
    EXPECT_EQ(shopRequests().back(), (std::pair<int, int>(17, 6)));
    // The page was never opened through the UI, so the test disposes of it itself.
    page->dispose();
}

TEST_F(SecretShop, ARefreshWithoutATokenNeedsTheGoldAndAGoodNeedsItsPrice)
{
    connect();
    // One drawing short of the price of good 100, and no token, so the refresh has to be paid with
    // gold.
    holdItems(29, 0);
    auto page = openShop(state(0, 3));
    ASSERT_TRUE(page);
    page->onRefresh();
    frames(1);
    EXPECT_EQ(notices().back(), "船长，您的元宝不足，通过充值可获得元宝。");
    // Exactly the refresh price, which is enough.
    hub()->data()->player->yuanbao = 50;
    page->onRefresh();
    ASSERT_TRUE(waitFor([&] { return shopRequests().size() == 1; }));
    EXPECT_EQ(shopRequests().back(), (std::pair<int, int>(17, 6)));

    // Rows: names, prices and the exchange checks.
    auto rows = shop().getShenMiShangDaiListData(state(0, 3), page->poolId(), page->getAtlas(LianYueDaoPage::ATLAS));
    // Row 0 costs drawings, so the player's gold plays no part in its check. An empty shortage()
    // means the price can be paid.
    auto gold = runtime::make<LianYueDaoRender>();
    gold->setData(rows->getItemAt(0));
    EXPECT_EQ(gold->_nameTextField->text(), "元宝 X500");
    EXPECT_EQ(gold->_scoreTextField->text(), "需要刻印图纸：30");
    EXPECT_EQ(gold->shortage(), "对不起，您的刻印图纸数量不足！") << "29 drawings for a price of 30";
    holdItems(30, 0);
    EXPECT_EQ(gold->shortage(), "");
    auto bought = runtime::make<LianYueDaoRender>();
    bought->setData(rows->getItemAt(1));
    // State 1 marks the good as bought: its button is off, though its price is still shown.
    EXPECT_FALSE(bought->_btn->isEnabled());
    EXPECT_EQ(bought->_scoreTextField->text(), "需30元宝");
    auto paid = runtime::make<LianYueDaoRender>();
    paid->setData(rows->getItemAt(2));
    hub()->data()->player->yuanbao = 29;
    EXPECT_EQ(paid->shortage(), "元宝不足！");
    // A shortage is told as a notice, and the confirm dialog does not open.
    paid->onTrigger();
    frames(1);
    EXPECT_EQ(notices().back(), "元宝不足！");
    EXPECT_FALSE(popUp<lumo::ui::displays::pop::NoticePopWindow>());
    hub()->data()->player->yuanbao = 30;
    paid->onTrigger();
    auto confirm = popUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->desc(), "您确定需要兑换吗？");
    // The exchange goes out on the confirmation, not on the first press. It is the second shop
    // request, after the refresh above.
    confirm->clickOk();
    ASSERT_TRUE(waitFor([&] { return shopRequests().size() == 2; }));
    EXPECT_EQ(shopRequests().back(), (std::pair<int, int>(17, 7)));
    auto sent = server.requestsTo("cmd.php").back();
    // Good 102 is row 2 of the state (100 + 2), so the id in the request shows that the row sent
    // its own good.
    EXPECT_EQ(runtime::JSON::parse(sent.formValue("data"))["id"].toInt32(), 102);
    EXPECT_DOUBLE_EQ(LianYueDaoRender().height(), 153 * lumo::common::Constants::uiScale());
}

// Each currency's price at its boundary: exactly the price passes, a unit short tells what is
// short. Gold and silver are the player's purses, anything else the bag's count of that item.
TEST_F(SecretShop, EachPriceIsPaidByExactlyItsAmount)
{
    connect();
    // The open page is used for its pool id and atlas; the rows under test are made by hand from
    // other states.
    auto page = openShop(state(0, 1));
    ASSERT_TRUE(page);
    struct Case {
        int32_t costId;
        int32_t held;
        const char* told;
    };
    const Case cases[] = {
        { -1, 299, "元宝不足！" }, { -1, 300, "" }, { -1, 301, "" },
        { -2, 299, "苏兰不足！" }, { -2, 300, "" }, { -2, 301, "" },
        { 24000090, 299, "对不起，您的刻印图纸数量不足！" }, { 24000090, 300, "" }, { 24000090, 301, "" },
    };
    for (const auto& c : cases) {
        auto made = state(0, 1);
        // Good 0 would otherwise be gold itself (itemId -1); here the good stays the same while
        // the currency of its price changes.
        made->goods[0]->itemId = 24000090;
        made->goods[0]->costId = c.costId;
        made->goods[0]->costNum = 300;
        auto& player = *hub()->data()->player;
        // Purses other than the one tested are emptied, so a check that reads the wrong one is
        // caught. With costId -2 and 300 held, silver is 300, gold 0 and the bag empty.
        player.yuanbao = c.costId == -1 ? c.held : 0;
        player.yinbi = c.costId == -2 ? c.held : 0;
        holdItems(c.costId > 0 ? c.held : 0, 0);
        auto rows = shop().getShenMiShangDaiListData(made, page->poolId(), page->getAtlas(LianYueDaoPage::ATLAS));
        auto row = runtime::make<LianYueDaoRender>();
        row->setData(rows->getItemAt(0));
        EXPECT_EQ(row->shortage(), c.told) << c.costId << " holding " << c.held;
    }
}

// The free refresh's countdown ticks down each second and stops the tick it reaches nothing,
// not a tick later.
TEST_F(SecretShop, TheCountdownStopsTheTickItReachesNothing)
{
    auto page = openShop(state(2000, 1));
    ASSERT_TRUE(page);
    auto& timers = lumo::common::TimerManager::getInstance();
    // Kept as a key to ask whether the page's timer is still registered.
    const auto countdown = runtime::listener(page.get(), &LianYueDaoPage::run);
    EXPECT_EQ(page->_refreshTime->text(), "下次刷新时间：00:00:02");
    loop().advance(1000);
    frames(1);
    EXPECT_EQ(page->_refreshTime->text(), "下次刷新时间：00:00:01");
    EXPECT_TRUE(timers.isExist(countdown));
    // The two steps add up to exactly the 2000 ms of the state, so this tick must both show zero
    // and remove the timer.
    loop().advance(1000);
    frames(1);
    EXPECT_EQ(page->_refreshTime->text(), "下次刷新时间：00:00:00");
    EXPECT_FALSE(timers.isExist(countdown)) << "stopped the tick it reached nothing";
}
