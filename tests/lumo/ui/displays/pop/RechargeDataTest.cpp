// The recharge controller's lists and coin queries, on the pack's tables and the fixture world.

#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/FirstChargeRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/pop/DialogTest.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"

namespace {

// Works on the controller alone, with no window: the first-recharge state is handed straight to
// its result handler, and the lists are read back from it.
class RechargeData : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        hub()->data()->player = runtime::make<lumo::net::data::player::PlayerData>();
    }
    lumo::ui::data::VipDataManager& vip() { return *hub()->data()->vipData; }
    // Goes through onFirstChargeResult as a server answer would. Each call replaces the state
    // before it, so cases can follow one another in a single test.
    void state(int32_t charge, int32_t yuanbaoFetched, int32_t libaoFetched)
    {
        auto record = runtime::make<lumo::net::data::player::FirstChargeRes>();
        record->charge = charge;
        record->yuanbaoFetched = yuanbaoFetched;
        record->libaoFetched = libaoFetched;
        vip().onFirstChargeResult(runtime::Value(record));
    }
    // Reduces an entry to its item names in order, so the contents of a pack can be compared in
    // one step.
    static std::vector<std::string> names(const runtime::Value& entry)
    {
        std::vector<std::string> out;
        for (auto& item : entry["items"].asArray())
            out.push_back(item["name"].toString());
        return out;
    }
};

}

TEST_F(RechargeData, TheFirstRechargeEntryFollowsTheStateAndTheOffersRunLargestFirst)
{
    auto list = vip().getChonZhiList();
    ASSERT_EQ(list.size(), 3u) << "no state yet: no first-recharge entry";
    // A null type marks a state that adds no entry, where the list holds just the three offers.
    struct Case {
        int32_t charge, yuanbao, libao;
        const char* type;
        std::vector<std::string> items;
    };
    // The rows follow a player's progress. With nothing charged the whole pack is advertised.
    // After a charge of 30 the gold is claimed first, then the remaining items, and with both
    // claimed the entry disappears. A charge of -1 gives no entry either.
    const Case cases[] = {
        { 0, 0, 0, "first", { "元宝翻倍", "百万苏兰", "墨镜", "100秘制朱玉球" } },
        { 30, 0, 0, "getyuanbao", { "元宝翻倍" } },
        { 30, 1, 0, "getlibao", { "百万苏兰", "墨镜", "100秘制朱玉球" } },
        { 30, 1, 1, nullptr, {} },
        { -1, 0, 0, nullptr, {} },
    };
    for (auto& c : cases) {
        state(c.charge, c.yuanbao, c.libao);
        list = vip().getChonZhiList();
        if (!c.type) {
            EXPECT_EQ(list.size(), 3u) << c.charge << c.yuanbao << c.libao;
            continue;
        }
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[0]["type"].toString(), c.type);
        EXPECT_EQ(names(list[0]), c.items) << c.type;
    }
    // The loop's last case left no first-recharge entry, so index 0 of the list is already the
    // largest offer. Were a case with an entry put last, every index below would be off by one.
    const char* values[] = { "98", "30", "6" };
    const char* golds[] = { "980", "300", "60" };
    const char* bonuses[] = { "100", "30", "0" };
    ASSERT_EQ(vip().chongzhiObjectArr.length(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i]["type"].toString(), "chongzhi");
        EXPECT_EQ(list[i]["value"].toString(), values[i]);
        // The gold has to be a string, not merely print as one. It is ten times the value: 98
        // gives "980".
        EXPECT_TRUE(list[i]["yuanbao"].isString());
        EXPECT_EQ(list[i]["yuanbao"].toString(), golds[i]);
        EXPECT_EQ(list[i]["zengsong"].toString(), bonuses[i]);
        EXPECT_EQ(list[i]["index"].toInt32(), static_cast<int32_t>(i));
        // The list holds the controller's own offer records, in the same order as
        // chongzhiObjectArr and with "index" as the position in it.
        EXPECT_TRUE(list[i].strictEquals(vip().chongzhiObjectArr[i]));
    }
}

TEST_F(RechargeData, TheTableOfferReplacesTheFixedPackWhenSwitchedOn)
{
    lumo::game::GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
    // Has to be set before the list is asked for, since the switch decides where the pack's later
    // items come from. The first two names stay as in the fixed pack, and the last two are the
    // table's.
    lumo::game::GlobalVars::setting->openFRC = true;
    state(0, 0, 0);
    auto list = vip().getChonZhiList();
    EXPECT_EQ(names(list[0]), (std::vector<std::string> { "元宝翻倍", "百万苏兰", "装备", "材料" }));
    EXPECT_EQ(list[0]["items"][size_t(3)]["quantity"].toInt32(), 100);
    EXPECT_EQ(list[0]["items"][size_t(2)]["itemid"].toInt32(), 22010001);
}

TEST_F(RechargeData, VipRowsAndGiftPacksComeFromTheVipTable)
{
    EXPECT_EQ(vip().getVipContent().size(), 15u);
    EXPECT_TRUE(vip().isVipLiBao(23010002));
    EXPECT_TRUE(vip().isVipLiBao(23010000)) << "the VIP 0 row has its pack too";
    // The ids are not a continuous run: the pack between the VIP 0 and VIP 2 ones belongs to no
    // row, so a range test on the id would accept it wrongly.
    EXPECT_FALSE(vip().isVipLiBao(23010001));
    // The level is read from the current player at the call, so a change to the player shows
    // without a reload.
    hub()->data()->player->vip = 4;
    EXPECT_EQ(vip().vip(), 4);
}

TEST_F(RechargeData, TheCoinBalanceIsReadAsAnIntegerAndAnOrderGoesWhereTheChannelSays)
{
    // The platform flag is global and chooses the route of the queries that follow, so it is set
    // before each change of route.
    platforms::PlatformConstants::platformFlag = platforms::PlatformConstants::PLATFORM_RQ;
    std::vector<int32_t> answers;
    // Answers pile up in one list, so its length tells which query has replied and also proves
    // when a callback did not run.
    auto record = [&](int32_t value) { answers.push_back(value); };
    server.replyText("abc", 200, "/get_money.php");
    vip().requestQueryRuoQiBi(record);
    // The loading cover is up as soon as the query is sent and is gone once the answer has been
    // handled.
    EXPECT_TRUE(Loading::isLoading());
    ASSERT_TRUE(waitFor([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], 0);
    EXPECT_EQ(hub()->data()->player->ruoqibi, 0);
    EXPECT_FALSE(Loading::isLoading());

    // Channel 0: the world's order is kept, its serial taken, the amount written into it.
    platforms::PlatformConstants::platformFlag = platforms::PlatformConstants::PLATFORM_YD;
    // With no amount given, the request carries "0" and the kept order gets the amount 0.
    vip().requestQueryPlatformBi(record);
    ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], 0);
    EXPECT_EQ(server.requestsTo("/account/get_money.php").back().formValue("value"), "0");
    EXPECT_EQ(lumo::game::GlobalVars::cooOrderSerial, "fixture-order-1");
    EXPECT_EQ(vip().chongzhiData["amount"].toInt32(), 0);
    server.replyText(R"({"productPrice": 6})", 200, "/get_money.php");
    vip().requestQueryPlatformBi(record, 6);
    ASSERT_TRUE(waitFor([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[2], 6);
    // This reply carries no serial, so the one taken from the order before it stays in place.
    EXPECT_EQ(lumo::game::GlobalVars::cooOrderSerial, "fixture-order-1");
    EXPECT_EQ(vip().chongzhiData["amount"].toInt32(), 6);

    // A store channel hands the order to the store's payment: no callback, no kept order.
    platforms::PlatformConstants::platformFlag = 1001;
    // Kept for comparison, because this channel must leave the stored order as the 6 purchase left
    // it.
    auto kept = vip().chongzhiData;
    vip().requestQueryPlatformBi(record, 30);
    // There is no callback to wait for, so the end is seen from outside: this is the fourth
    // balance request of the test, and the loading cover has gone.
    ASSERT_TRUE(waitFor([&] { return server.requestsTo("get_money.php").size() == 4 && !Loading::isLoading(); }));
    frames(5);
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_TRUE(vip().chongzhiData.strictEquals(kept));

    // An order that is not a JSON object is a failed query.
    platforms::PlatformConstants::platformFlag = platforms::PlatformConstants::PLATFORM_YD;
    server.replyText("<html>", 200, "/get_money.php");
    vip().requestQueryPlatformBi(record, 6);
    auto failed = waitForPopUp<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->desc(), "很抱歉，查询失败！");
    // Still 3: a failed query shows its notice and does not call back, not even with 0. The "abc"
    // balance earlier did call back with 0, so bad text fails only where an order is expected.
    EXPECT_EQ(answers.size(), 3u);
}
