// The cash shop: its tab frame and lazily built tab views, the pay button, the recruit offers
// with their countdowns and button lock, and the item and gift-pack rows, against the world's
// shared replies.

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/TimerManager.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/player/FirstChargeRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/pop/BuyItemPop.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/reward/PrizeItemDetails.h"
#include "lumo/ui/displays/guide/GuideSteps.h"
#include "lumo/ui/displays/store/GetPartnerCell.h"
#include "lumo/ui/displays/store/GetPartnerView.h"
#include "lumo/ui/displays/store/StoreItemElement.h"
#include "lumo/ui/displays/store/StoreItemView.h"
#include "lumo/ui/displays/store/StorePage.h"
#include "lumo/ui/displays/store/StorePageBg.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "runtime/JSON.h"
#include "toolkit/data/ListCollection.h"

namespace {

using lumo::game::dataCenter::ClientDataType;
using lumo::ui::displays::store::GetPartnerCell;
using lumo::ui::displays::store::StoreItemElement;
using lumo::ui::displays::store::StorePage;
using lumo::ui::displays::store::StorePageBg;
using runtime::JSON;

// Connects the shop to the test server with a known player. The tests reach the page either
// through openShop(), which waits for the recruit cells, or by building a page, cell or row
// directly when only its own behaviour matters.
class CashShop : public dialog_test::ConnectedDialogTest {
protected:
    // Level 20, 1000 gold, nothing charged and VIP 0 are the starting point. Tests that depend on
    // another balance, charge or VIP level overwrite the field themselves.
    void SetUp() override
    {
        ConnectedDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        auto& player = playerOfLevel(20);
        player.yuanbao = 1000;
        player.yuanbao_charge = 0;
        player.vip = 0;
    }
    // Returns the page once its recruit cells exist and the loading indicator is gone. The result
    // can be null if the page never came up, which is why callers assert it before use.
    runtime::Ref<StorePage> openShop()
    {
        EXPECT_TRUE(openPage("06"));
        runtime::Ref<StorePage> shop;
        waitFor([&] {
            // Assigning to the outer variable keeps the page found by the last poll for the return
            // below.
            shop = page<StorePage>();
            return shop && shop->partnerView() && !shop->partnerView()->cells().empty() && !Loading::isLoading();
        });
        frames(2);
        return shop;
    }
    // Counts matching requests in everything gameRequests() returns, so a test that cares about
    // one action takes the count before it and compares the difference.
    size_t sent(int mod, int act) const
    {
        size_t count = 0;
        for (auto& request : gameRequests())
            count += request == std::pair<int, int>(mod, act);
        return count;
    }
    runtime::Ref<engine::textures::TextureAtlas> storeAtlas(StorePage& shop) { return shop.getAtlas(StorePage::ATLAS); }
    // The pack draws the first-payment skins 90 high and the regular ones 80.
    static double skinHeight(const lumo::ui::components::VQButton& button)
    {
        // Dividing by the vertical scale undoes the UI scaling, so the result can be compared with
        // the 90 and 80 of the artwork. A button without a skin gives 0.
        auto skin = button.defaultSkin();
        return skin ? skin->height() / skin->scaleY() : 0;
    }
};

}

TEST_F(CashShop, TabsBuildTheirViewsOnceAndOnlyTheRecruitViewAsksForItsState)
{
    auto shop = openShop();
    ASSERT_TRUE(shop);
    // A sent request is not enough here: the positive countdown on the top cell shows that the
    // reply has also reached the cells.
    ASSERT_TRUE(waitFor([&] { return sent(17, 4) == 1 && shop->partnerView()->cells()[0]->seconds() > 0; }));
    auto& frame = *shop->_storePageBg;
    EXPECT_EQ(frame.currentType(), StorePageBg::ZHAOMU);
    EXPECT_GT(frame.listWidth(), 0);
    ASSERT_TRUE(frame._list && frame._list->dataProvider());
    EXPECT_EQ(frame._list->dataProvider()->length(), 3);

    // Grade 3 on top shows t3, grade 1 at the bottom t1 (the world's: free, cooling, cooling).
    auto& cells = shop->partnerView()->cells();
    // Fatal, since the checks below index up to cells[2].
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->type(), 3);
    EXPECT_LT(cells[0]->y(), cells[1]->y());
    EXPECT_LT(cells[1]->y(), cells[2]->y());
    EXPECT_EQ(cells[2]->desc->text(), "今日1/5次免费机会");
    EXPECT_FALSE(cells[2]->price->visible());
    // The text and the counter differ by one second: the immediate first run writes the remaining
    // time and then lowers it, so 3600 shows as 01:00:00 while 3599 is left.
    EXPECT_EQ(cells[1]->seconds(), 3599) << "the countdown ran once at once";
    EXPECT_EQ(cells[1]->desc->text(), "01:00:00后免费");
    EXPECT_TRUE(cells[1]->flag->visible()) << "first purchase tag";
    EXPECT_EQ(cells[1]->price->text(), "100");

    // A tap on the second tab of the strip chooses the items.
    auto& strip = *frame._list;
    auto origin = strip.localToGlobal(runtime::geom::Point(0, 0));
    const double u = lumo::common::Constants::uiScale();
    // A system notice banner that lies over the strip goes first.
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    // The first 10 is not scaled while the other distances are: with u = 1 the tap lands 177 to
    // the right of the strip's left edge, with u = 2 it lands 344 to the right, and in both cases
    // halfway down.
    tap(origin.x + 10 + 105 * u + 10 * u + 52 * u, origin.y + strip.height() / 2);
    // The view exists before its list does, so both are awaited before the list is read.
    ASSERT_TRUE(waitFor([&] { return shop->daojuView() && shop->daojuView()->list(); }));
    EXPECT_EQ(frame.currentType(), StorePageBg::DAOJU);
    // One child means the recruit view was taken out when the item view went in, not covered by
    // it.
    EXPECT_EQ(shop->_container->numChildren(), 1);
    EXPECT_EQ(shop->daojuView()->list()->numElements(), 5) << "two offers, the substitute formation item, a transfer stone and a gem";
    frame.changeType(StorePageBg::ZHAOMU);
    EXPECT_EQ(shop->partnerView()->cells()[0], cells[0]);
    EXPECT_EQ(shop->_container->getChildAt(0), shop->partnerView());
    // A few frames give a repeated request the chance to go out before the count is taken.
    frames(5);
    EXPECT_EQ(sent(17, 4), 1u) << "a view shown again asks nothing";

    // The gift packs: none stored, so the view asks, and the reply through the page fills it.
    frame.changeType(StorePageBg::LIBAO);
    // Waiting for the list as well as the request shows that the reply was passed on to the view.
    ASSERT_TRUE(waitFor([&] { return sent(19, 3) == 1 && shop->libaoView()->list(); }));
    EXPECT_EQ(shop->libaoView()->list()->numElements(), 1);
    // Choosing the current tab must not add the view to the container a second time.
    frame.changeType(StorePageBg::LIBAO);
    EXPECT_EQ(shop->_container->numChildren(), 1) << "the current tab again changes nothing";
}

TEST_F(CashShop, DataForAViewNotBuiltIsDroppedAndNullDataKeepsTheIndicator)
{
    auto shop = openShop();
    ASSERT_TRUE(shop);
    // The indicator is put up by hand so that the two setData calls can be told apart by what they
    // do to it.
    Loading::showLoading(10, "");
    shop->setData(ClientDataType::LIBAO_LIST_DATA.name, runtime::Value::null());
    EXPECT_TRUE(Loading::isLoading());
    // Real data takes the indicator down even though no gift-pack view is there to receive it, and
    // its arrival does not build that view.
    shop->setData(ClientDataType::LIBAO_LIST_DATA.name, JSON::parse(R"({"levels": []})"));
    EXPECT_FALSE(shop->libaoView());
    EXPECT_FALSE(Loading::isLoading());

    // A second callback is ignored; the frame reports changes only.
    std::vector<std::string> changes;
    // The page has already registered its own callback, so this one must not replace it: the
    // vector stays empty while the item view is still built by the page's callback.
    shop->_storePageBg->setOnChangeFun([&](const std::string& type) { changes.push_back(type); });
    shop->_storePageBg->changeType(StorePageBg::DAOJU);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(shop->daojuView());
    EXPECT_EQ(StorePageBg(nullptr).height(), 0) << "before its build";
}

TEST_F(CashShop, ThePayButtonLooksByTheChargeAndOpensTheRechargeWindow)
{
    struct Case {
        double charged;
        int32_t firstCharge;
        bool firstLook;
    };
    // The first-payment look needs only one of two conditions: nothing charged, or a firstCharge
    // of 0. A charge of 60 with firstCharge 0 therefore still gets it, and only 60 together with 1
    // gives the regular button.
    const Case cases[] = { { 0, 1, true }, { 60, 0, true }, { 60, 1, false } };
    for (const auto& c : cases) {
        // Both values are in place before the page is made, because the look is expected as soon
        // as the page is shown.
        hub()->data()->player->yuanbao_charge = c.charged;
        auto first = runtime::make<lumo::net::data::player::FirstChargeRes>();
        first->charge = c.firstCharge;
        hub()->data()->vipData->firstChargeRes = first;
        auto shop = runtime::make<StorePage>();
        ASSERT_TRUE(showPopUp(shop));
        ASSERT_TRUE(shop->_payBtn) << c.charged;
        EXPECT_DOUBLE_EQ(skinHeight(*shop->_payBtn), c.firstLook ? 90 : 80) << c.charged;
        EXPECT_DOUBLE_EQ(shop->_payBtn->y(), c.firstLook ? 60 : 65);
        if (c.firstLook) {
            // Refreshing swaps the skin but leaves the position alone: the button keeps its y of
            // 60, whereas one that was regular from the start stands at 65.
            shop->refreshFirstPay();
            EXPECT_DOUBLE_EQ(skinHeight(*shop->_payBtn), 80);
            EXPECT_DOUBLE_EQ(shop->_payBtn->y(), 60);
        }
        // Each case builds its own page, so the previous one is taken down first.
        toolkit::core::PopUpManager::removePopUp(shop.get(), true);
    }
}

TEST_F(CashShop, ARecruitOfferCountsDownAndLocksItsButton)
{
    auto shop = openShop();
    ASSERT_TRUE(shop);
    auto atlas = storeAtlas(*shop);
    struct Case {
        const char* record;
        const char* shown;
        bool price;
        int32_t seconds;
    };
    // With no free tries left, a limit of 5 shows the used-up text and starts no countdown despite
    // a cooldown of 30, while a limit of 1 counts down. The cooldown of 2 leaves seconds at 1,
    // because the first run happens inside setData.
    const Case cases[] = {
        { R"({"cooldown_sec": 30, "free_count": 0, "free_limit": 5, "yuanbao": 20, "first_cash": 0})", GetPartnerCell::USED_UP, true, 0 },
        { R"({"cooldown_sec": 0, "free_count": 2, "free_limit": 5, "yuanbao": 20, "first_cash": 0})", "今日2/5次免费机会", false, 0 },
        { R"({"cooldown_sec": 2, "free_count": 0, "free_limit": 1, "yuanbao": 20, "first_cash": 1})", "00:00:02后免费", true, 1 },
    };
    for (const auto& c : cases) {
        auto cell = runtime::make<GetPartnerCell>(2, atlas, 500);
        cell->setData("", JSON::parse(c.record));
        EXPECT_EQ(cell->desc->text(), c.shown) << c.record;
        EXPECT_EQ(cell->price->visible(), c.price) << c.record;
        EXPECT_EQ(cell->seconds(), c.seconds) << c.record;
        EXPECT_EQ(cell->price->text(), "20");
    }
    // A cooling offer ends on the used-up text, and its countdown is gone.
    auto cooling = runtime::make<GetPartnerCell>(2, atlas, 500);
    cooling->setData("", JSON::parse(R"({"cooldown_sec": 2, "free_count": 0, "free_limit": 1, "yuanbao": 20, "first_cash": 1})"));
    EXPECT_EQ(cooling->desc->text(), "00:00:02后免费");
    // One second was left after the immediate run, so a single further tick ends the countdown.
    loop().advance(1100);
    frames(1);
    EXPECT_EQ(cooling->desc->text(), GetPartnerCell::USED_UP);
    // The timer is looked up by the pair of cell and method, so this asks about this cell's
    // countdown and not that of another.
    EXPECT_FALSE(lumo::common::TimerManager::getInstance().isExist(runtime::listener(cooling.get(), &GetPartnerCell::run)));
    // A free record after a cooling one stops the old countdown instead of writing over it.
    cooling->setData("", JSON::parse(R"({"cooldown_sec": 60, "free_count": 0, "free_limit": 1, "yuanbao": 20, "first_cash": 0})"));
    cooling->setData("", JSON::parse(R"({"cooldown_sec": 0, "free_count": 1, "free_limit": 1, "yuanbao": 20, "first_cash": 0})"));
    // Long enough for several ticks, any of which would have overwritten the free text if the old
    // timer were still registered.
    loop().advance(3000);
    frames(1);
    EXPECT_EQ(cooling->desc->text(), "今日1/1次免费机会");
    // The width follows the list width handed in.
    EXPECT_NEAR(runtime::make<GetPartnerCell>(1, atlas, 250)->width() * 2, cooling->width(), 1e-9);

    // Paid with too little gold: nothing is sent and the button stays enabled.
    auto& cells = shop->partnerView()->cells();
    // The top offer is cooling and so not free, which makes its button go through the gold check.
    auto paid = cells[0];
    hub()->data()->player->yuanbao = 10;
    // Taken before the refused attempt. That attempt adds nothing, so the same number also serves
    // the free offer below.
    size_t before = sent(17, 1);
    paid->touchEventHandle();
    frames(3);
    EXPECT_EQ(sent(17, 1), before);
    EXPECT_TRUE(paid->_btn->isEnabled());
    toolkit::core::PopUpManager::removeAllPopup();

    // Free: no gold check; the button stays off for two seconds whatever the reply.
    auto free = runtime::make<GetPartnerCell>(1, atlas, 500);
    // A record with a free try is set on a separate cell, so that zero gold cannot stop the
    // request.
    free->setData("", JSON::parse(R"({"cooldown_sec": 0, "free_count": 1, "free_limit": 5, "yuanbao": 20, "first_cash": 0})"));
    hub()->data()->player->yuanbao = 0;
    free->touchEventHandle();
    EXPECT_FALSE(free->_btn->isEnabled());
    ASSERT_TRUE(waitFor([&] { return sent(17, 1) == before + 1; }));
    EXPECT_TRUE(hub()->data()->roleData->_isRequestSoulByStore);
    // Just past the two-second lock, which runs on time alone.
    loop().advance(2100);
    frames(1);
    EXPECT_TRUE(free->_btn->isEnabled());
}

TEST_F(CashShop, AnItemRowShowsItsPriceAndAGiftPackNeedsItsVipLevel)
{
    auto shop = openShop();
    ASSERT_TRUE(shop);
    auto atlas = storeAtlas(*shop);
    auto& cashShop = *hub()->data()->cashShopData;
    // Wraps a shop entry the way the row expects it, together with the page's pool id, so rows can
    // be tested without a list around them.
    auto row = [&](const runtime::Value& entry, double width) {
        auto data = runtime::Value::newObject();
        data.set("poolid", shop->poolId());
        data.set("itemData", entry);
        return StoreItemElement::create<StoreItemElement>(atlas, data, width);
    };
    auto items = cashShop.getCashItems("daoju");
    ASSERT_EQ(items.size(), 5u);
    auto offer = row(items[0], 580);
    EXPECT_TRUE(offer->onOffer());
    EXPECT_EQ(offer->priceCaption()->text(), "原价：");
    // An offer carries both prices, the original 10 and then the reduced 8. The plain row below
    // has one label and a different caption.
    ASSERT_EQ(offer->priceLabels().size(), 2u);
    EXPECT_EQ(offer->priceLabels()[0]->text(), "10");
    EXPECT_EQ(offer->priceLabels()[1]->text(), "8");
    auto plain = row(items[1], 580);
    EXPECT_EQ(plain->priceCaption()->text(), "价格：");
    ASSERT_EQ(plain->priceLabels().size(), 1u);
    EXPECT_LT(plain->priceLabels()[0]->x(), offer->priceLabels()[0]->x()) << "280 against 300";
    // Half the list width gives half the row height, so a row keeps its proportions.
    EXPECT_DOUBLE_EQ(row(items[1], 290)->renderHeight() * 2, plain->renderHeight());

    // A pack record's contents: its items, and its silver only when there is some; the shop
    // lists no gold of a pack.
    using lumo::ui::displays::reward::PrizeItemDetails;
    // Only the item counts: a point of 0 is skipped, and the cash of 5 is left out because the
    // flag is false.
    auto contents = PrizeItemDetails::packContents(JSON::parse(R"({"items": [{"id": 22010001, "count": 2}], "money": {"point": 0, "cash": 5}})"), false);
    EXPECT_EQ(contents.length(), 1u);
    // With the flag true both amounts count, so a pack without items still yields two entries.
    EXPECT_EQ(PrizeItemDetails::packContents(JSON::parse(R"({"items": [], "money": {"point": 50, "cash": 5}})"), true).length(), 2u);
    // A null record gives an empty list and not an error.
    EXPECT_EQ(PrizeItemDetails::packContents(runtime::Value(), false).length(), 0u);

    // The pack needs VIP 2: refused at VIP 1 with the level named, offered at VIP 2.
    auto none = lumo::net::data::makeRecord<lumo::net::data::huodong::LevelPrizeQueryRes>();
    none->fromObject(JSON::parse(R"({"levels": []})"));
    // Stored directly so that the pack list can be read without opening the gift-pack tab.
    lumo::ui::data::support::store(ClientDataType::LIBAO_LIST_DATA, runtime::Value(none));
    // At VIP 0 the VIP 0 and VIP 2 packs show; the VIP 4 pack is too far ahead.
    auto packs = cashShop.getLiBaoItems();
    ASSERT_EQ(packs.size(), 2u);
    auto pack = row(packs[0], 580);
    // The level changes after the row was built, and the same row is tapped at both levels, so the
    // button has to read the VIP level at the tap.
    hub()->data()->player->vip = 1;
    engine::events::Event tap(engine::events::Event::TRIGGERED);
    // The event goes straight to the button, since this row was never put on the page and cannot
    // be hit by a tap.
    pack->button()->dispatchEvent(tap);
    auto refusal = popUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->desc(), "船长，只有达到VIP2才能购买此礼包，快去充值吧");
    EXPECT_FALSE(popUp<lumo::ui::displays::pop::BuyItemPop>());
    // Clears the refusal before the second attempt, which must open the purchase window.
    toolkit::core::PopUpManager::removeAllPopup();
    hub()->data()->player->vip = 2;
    pack->button()->dispatchEvent(tap);
    EXPECT_TRUE(popUp<lumo::ui::displays::pop::BuyItemPop>());
}

TEST_F(CashShop, ParkingThePageStopsTheRecruitCountdowns)
{
    auto shop = openShop();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(waitFor([&] { return shop->partnerView()->cells()[1]->seconds() > 0; }));
    // Holding a reference keeps the cell alive after the page is parked, so its timer can still be
    // looked up.
    auto cooling = shop->partnerView()->cells()[1];
    auto& timers = lumo::common::TimerManager::getInstance();
    // Shows that the countdown is registered first. Without this, the check after parking would
    // pass even if it had never started.
    EXPECT_TRUE(timers.isExist(runtime::listener(cooling.get(), &GetPartnerCell::run)));
    shop->addToCache();
    EXPECT_FALSE(timers.isExist(runtime::listener(cooling.get(), &GetPartnerCell::run)));
}

// A second visit finds the tab strip's atlas already loaded, so the strip builds before the
// page's content area: the shop still opens on the recruit tab, filled.
TEST_F(CashShop, EveryVisitOpensOnTheRecruitTabFilled)
{
    // The first visit loads the atlas and the second finds it loaded, so both build orders run
    // through the same checks.
    for (int visit = 1; visit <= 2; ++visit) {
        ASSERT_TRUE(openPage("06")) << "visit " << visit;
        runtime::Ref<StorePage> shop;
        // Waits for the tab strip and not for the cells, which are awaited separately below once
        // the container is known to hold the view.
        ASSERT_TRUE(waitFor([&] {
            shop = page<StorePage>();
            return shop && shop->_storePageBg && shop->_storePageBg->currentType() == StorePageBg::ZHAOMU && !Loading::isLoading();
        })) << "visit " << visit;
        frames(2);
        ASSERT_TRUE(shop->_container) << "visit " << visit;
        ASSERT_EQ(shop->_container->numChildren(), 1) << "visit " << visit << ": the recruit tab shows";
        EXPECT_EQ(shop->_container->getChildAt(0), shop->partnerView());
        EXPECT_TRUE(waitFor([&] { return !shop->partnerView()->cells().empty(); })) << "visit " << visit;
        // Leaving for another page makes the next round a genuine new visit.
        ASSERT_TRUE(openPage("0108"));
    }
}

// Tutorial step 4 rings the recruit button of the top offer (type 3) alone: the button's middle
// as the recruit tab stands on the page, circle scale 0.5, arrow 1, the guide figure in its own
// place (-1, -1). Finishing the step recruits with type 3 at once, gold or no gold.
TEST_F(CashShop, TheTutorialRingsTheTopOffersRecruitButtonAndFinishingRecruits)
{
    // Overrides the 1000 gold of the set-up, so the recruit at the end cannot depend on the
    // balance.
    playerOfLevel(20).yuanbao = 0;
    // The step is pending before the shop opens, so that opening the page is what brings the guide
    // up.
    auto& guide = guide_steps::pendingStep(*hub()->data(), 4);
    auto shop = openShop();
    ASSERT_TRUE(shop && shop->partnerView());
    ASSERT_TRUE(waitFor([&] { return guide.lastShown().index == 4; }));
    auto& view = *shop->partnerView();
    auto& top = *view.cells()[0];
    ASSERT_EQ(top.type(), 3);
    ASSERT_TRUE(top._btn && view.parent());
    const auto& shown = guide.lastShown();
    // Adds the offsets from the container down to the button and then half the button's width. The
    // view's own position is not part of the sum.
    EXPECT_DOUBLE_EQ(shown.x, view.parent()->x() + top.x() + top._btn->x() + top._btn->width() / 2);
    EXPECT_DOUBLE_EQ(shown.y, view.parent()->y() + top.y() + top._btn->y() + top._btn->height() / 2);
    EXPECT_DOUBLE_EQ(shown.scale, 0.5);
    EXPECT_EQ(shown.arrowDirection, 1);
    EXPECT_DOUBLE_EQ(shown.npcX, -1);
    EXPECT_DOUBLE_EQ(shown.npcY, -1);

    // Counted before the step is finished, so the wait below sees only the recruit that finishing
    // causes.
    const size_t before = sent(17, 1);
    guide.finishOneGuide(4);
    ASSERT_TRUE(waitFor([&] { return sent(17, 1) == before + 1; }));
    runtime::Value asked;
    // Later matches overwrite earlier ones, so the body left at the end is that of the latest
    // recruit request.
    for (const auto& request : server.requests()) {
        if (request.queryValue("moduleId") == "17" && request.queryValue("actId") == "1")
            asked = JSON::parse(request.formValue("data"));
    }
    EXPECT_EQ(asked["type"].toInt32(), 3);
    // Comparing the whole body also shows that nothing is sent besides the type.
    EXPECT_EQ(JSON::stringify(asked), R"({"type":3})");
}

