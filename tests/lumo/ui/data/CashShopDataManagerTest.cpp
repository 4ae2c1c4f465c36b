// The cash shop manager on the real hub and client: shop and gift-pack lists, purchases and
// their result pop-ups, and the recruit celebration before the recruit result page.

#include <gtest/gtest.h>

#include "ManagerChecks.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/displays/pop/CashShopBuyResult.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "support/ManagerTest.h"

using manager_test::json;
using manager_test::openPopUps;
using manager_test::record;
using runtime::Value;
using BuyResult = lumo::ui::displays::pop::CashShopBuyResult;

namespace {

// Feeds the cash shop manager a small set of tables and server messages and checks the lists it
// builds, the record of bought packs and the windows it opens. The lists join a shop entry from
// CashItems with the item's own record from another table, and the tables here hold the gaps,
// switched-off entries and vip steps that the tests rely on. Purchase messages change the stored
// record first and then show a result window, while a recruit result goes through an effect before
// its page appears. Values that show up later are polled with waitFor.
const char* CASH_SHOP_TABLES = R"({
  "CashItems": {
    "daoju": {"0": {"itemid": 25010004, "onsale": 1, "sn": 1}, "1": {"itemid": 27010001, "onsale": 1, "sn": 2},
              "2": {"itemid": 25010005, "onsale": 0, "sn": 3}, "3": {"itemid": 24010001, "onsale": 1, "sn": 4},
              "5": {"itemid": 24010002, "onsale": 1, "sn": 6}},
    "libao": {"0": {"itemid": 23010000, "onsale": 1}, "1": {"itemid": 23010001, "onsale": 1},
              "2": {"itemid": 23010002, "onsale": 1}, "3": {"itemid": 23010003, "onsale": 1},
              "4": {"itemid": 23010004, "onsale": 1}, "5": {"itemid": 23010005, "onsale": 1},
              "6": {"itemid": 23010006, "onsale": 1}, "7": {"itemid": 23010007, "onsale": 0}}
  },
  "TeShu": {"25010004": {"name": "stone of luck"}},
  "FuZhu": {"24010001": {"name": "horn"}},
  "Stone": {"items": {"27010001": {"name": "ruby"}}},
  "LiBao": {"23010000": {"info": {"reqVip": 0}}, "23010001": {"info": {"reqVip": 1}}, "23010002": {"info": {"reqVip": 2}},
            "23010003": {"info": {"reqVip": 3}}, "23010004": {"info": {"reqVip": 4}}, "23010005": {"info": {"reqVip": 5}},
            "23010006": {"info": {"reqVip": 6}}, "23010007": {"info": {"reqVip": 1}}}
})";

class CashShopDataManager : public testing_support::ManagerTest {
protected:
    // The fixture replaces the base class's tables, so the ids and names expected below come from
    // the constant above.
    Value tables() const override { return json(CASH_SHOP_TABLES); }
    lumo::ui::data::CashShopDataManager& shop() { return *center()->cashShopData; }

    // Keeps the order of the entries, so a comparison with it checks the sorting of a list as well
    // as its contents.
    static std::vector<int32_t> itemIds(const runtime::ValueArray& entries)
    {
        std::vector<int32_t> ids;
        for (auto& e : entries)
            ids.push_back(e["itemid"].toInt32());
        return ids;
    }
};

TEST_F(CashShopDataManager, ShopListsWhatIsOnSaleWithItsRecordAndGemsOnlyWhenSwitchedOn)
{
    auto setting = runtime::make<lumo::net::data::SwitchSetting>();
    // The global and the local variable refer to one object, which is why setting openBaoShi
    // further down takes effect without assigning the global again.
    lumo::game::GlobalVars::setting = setting;
    auto items = shop().getCashItems("daoju");
    // Four entries drop out for different reasons: 27010001 is a gem and the switch is off,
    // 25010005 has onsale 0, index 4 does not exist, and 24010002 at index 5 lies behind that gap.
    EXPECT_EQ(itemIds(items), (std::vector<int32_t> { 25010004, 24010001 })) << "the walk stops at the missing index 4";
    EXPECT_EQ(items[0]["data"]["name"].toString(), "stone of luck");
    setting->openBaoShi = true;
    items = shop().getCashItems("daoju");
    // The gem comes back at its table position between the two others and is not appended at the
    // end.
    EXPECT_EQ(itemIds(items), (std::vector<int32_t> { 25010004, 27010001, 24010001 }));
    EXPECT_EQ(items[1]["data"]["name"].toString(), "ruby");
    EXPECT_FALSE(lumo::common::dat::DatTool::getDatObj("CashItems", Value("daoju"))["0"].has("data"))
        << "the table's entries stay as they were";
    // An unknown category gives an empty list and no error.
    EXPECT_TRUE(shop().getCashItems("none").empty());
}

TEST_F(CashShopDataManager, GiftPacksUpToThreeVipLevelsAheadThatWereNotBought)
{
    if (!center()->player)
        center()->player = runtime::make<lumo::net::data::player::PlayerData>();
    // With vip 2 the packs reach up to 2 + 3 = 5, so the one that needs vip 6 stays hidden.
    center()->player->vip = 2;
    EXPECT_TRUE(shop().getLiBaoItems().empty()) << "until the bought packs are known";
    // The numbers in levels are vip levels and not item ids: level 1 removes pack 23010001. Pack
    // 23010007 also needs vip 1 but is off sale anyway.
    serverPush(19, 3, R"({"levels": [1]})");
    EXPECT_EQ(itemIds(shop().getLiBaoItems()), (std::vector<int32_t> { 23010000, 23010002, 23010003, 23010004, 23010005 }));
}

TEST_F(CashShopDataManager, BuyingAVipPackRecordsItsLevelOnceAndAlwaysShowsTheResult)
{
    listen("LevelPrizeQueryRes");
    // This purchase comes before the list of bought levels is stored. The window opens all the
    // same, but the level is not kept, as the later count of two shows.
    serverPush(19, 4, R"({"level": 3, "suc": true})");
    EXPECT_EQ(openPopUps<BuyResult>().size(), 1u) << "the result shows without a stored record";
    serverPush(19, 3, R"({"levels": [1]})");
    // The first of these two messages appends 3 to the stored [1]; the second finds it there and
    // leaves [1, 3] as it is.
    serverPush(19, 4, R"({"level": 3, "suc": true})");
    serverPush(19, 4, R"({"level": 3, "suc": true})");
    auto bought = stored("LevelPrizeQueryRes").as<lumo::net::data::huodong::LevelPrizeQueryRes>();
    ASSERT_EQ(bought->levels->size(), 2u);
    EXPECT_EQ((*bought->levels)[1].toInt32(), 3);
    EXPECT_TRUE(waitFor([&] { return pushes("LevelPrizeQueryRes").size() == 3u; }));
    auto results = openPopUps<BuyResult>();
    // All three purchase messages opened a window, including the one that added no level.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2]->type(), "libao");
}

TEST_F(CashShopDataManager, APurchaseShowsItsResultOnlyWhileResultsAreShown)
{
    // The flag silences the window for an ordinary purchase; the message itself is the same both
    // times, so the flag alone makes the difference.
    shop().showBuyResult = false;
    serverPush(17, 3, R"({"sn": 1, "count": 2, "itemid": 25010004})");
    EXPECT_TRUE(openPopUps<BuyResult>().empty());
    shop().showBuyResult = true;
    serverPush(17, 3, R"({"sn": 1, "count": 2, "itemid": 25010004})");
    ASSERT_EQ(openPopUps<BuyResult>().size(), 1u);
    // An ordinary purchase leaves the window's type empty, whereas a vip pack sets it to "libao".
    EXPECT_EQ(openPopUps<BuyResult>()[0]->type(), "");
}

TEST_F(CashShopDataManager, AShopEntryIsNullWhenMissingAndZeroWithoutTheCategory)
{
    // The call without a category finds an entry that the table lists under "daoju".
    EXPECT_EQ(shop().getCashItem(24010001)["sn"].toInt32(), 4);
    EXPECT_TRUE(shop().getCashItem(99999999).isNull());
    // An unknown category answers the number 0 and an unknown id answers null, so a caller that
    // tests for null alone takes the 0 for an entry.
    EXPECT_TRUE(shop().getCashItem(24010001, "none").strictEquals(Value(0)));
}

TEST_F(CashShopDataManager, ARecruitPlaysItsCardWhileTheHiddenResultPageWaits)
{
    listen("RecruitInfoRes");
    serverPush(17, 4, R"({"t1": {"free_count": 1}})");
    // The info message has to be through before the recruit result is sent, so its push cannot mix
    // with what follows.
    EXPECT_TRUE(waitFor([&] { return pushes("RecruitInfoRes").size() == 1u; }));

    serverPush(17, 1, R"({"item_id": 101, "is_soul": 0, "item_count": 1, "role": {"role_id": 101}})");
    // The page is put on the stage before the celebration has ended, so finding it is not enough;
    // the second wait, for guideShown, marks the point from which its visible state can be
    // checked.
    ASSERT_TRUE(waitFor([&] { return hub()->getUiFromStage<lumo::ui::displays::team::RoleGetView>() != nullptr; }));
    auto page = hub()->getUiFromStage<lumo::ui::displays::team::RoleGetView>();
    ASSERT_TRUE(waitFor([&] { return page->guideShown(); }));
    EXPECT_EQ(page->fromPage, "06");
    EXPECT_TRUE(page->visible());
    EXPECT_TRUE(page->soulAnimationStarted());
    EXPECT_EQ(page->res().instance()->getProperty("item_id").toInt32(), 101);
    // The effect set is released once the page has taken over, so nothing from this recruit is
    // left for the next one.
    EXPECT_FALSE(shop()._effectSet.effectSet());
}

}
