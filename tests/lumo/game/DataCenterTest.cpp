/*
 * Checks how DataCenter applies player updates, how it passes them on to a page, and how it
 * decides whether the recharge window may open. Player tests load a player, send JSON keyed by
 * state id and move the loop's clock, because a change reaches the page only after a second
 * without another. Configuration tests set the server's reply before the client starts, then ask
 * for the window, which opens at once, after a white list, after a repeated fetch, or not at all.
 * The first request to cmd.php belongs to the connection, so counts of that path start from one.
 */
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "lumo/common/Constants.h"
#include "lumo/common/LocalParams.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "lumo/ui/displays/pop/ChongZhiPopWindow.h"
#include "lumo/ui/displays/pop/LevelUpWindow.h"
#include "lumo/ui/displays/pop/YuanBaoNoticeWindow.h"
#include "lumo/ui/displays/store/StorePage.h"
#include "runtime/JSON.h"

using hub_test::ProbePage;
using hub_test::ServerHubTest;
using lumo::game::GameClient;
using lumo::game::dataCenter::DataCenter;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;
using lumo::ui::common::VQPopUpManager;
using runtime::JSON;

namespace {

const runtime::Ref<DataCenter>& center() { return GameHandle::getInstance()->data(); }

// Connects a client and shows a probe page that records what it is sent under "playerData".
// loadPlayer sets the starting values; updatePlayerState then makes the change under test.
class DataCenterPlayer : public ServerHubTest {
protected:
    void SetUp() override
    {
        ServerHubTest::SetUp();
        connectClient();
        // The connection's own request must be in before a test starts, or it could be mistaken
        // for a rebate request.
        ASSERT_TRUE(waitForRequests("cmd.php", 1));
        GameHandle::getInstance()->registerUiWithData("playerData", lumo::ui::components::PageClass::of<ProbePage>());
        probe = showOnBoard<ProbePage>();
    }
    // Puts a fresh player in place, so a test can call it again to start from another level or
    // balance.
    void loadPlayer(int32_t level, double gold = 0, double charged = 0)
    {
        auto player = runtime::make<lumo::net::data::player::PlayerData>();
        player->level = level;
        player->name = "船长";
        player->yuanbao = gold;
        player->yuanbao_charge = charged;
        center()->initPlayerData(player);
    }
    std::vector<int32_t> parkedLevels() const
    {
        std::vector<int32_t> levels;
        for (auto& pop : VQPopUpManager::delayPopWindow) {
            // Other kinds of parked window are skipped, and the levels come out in the order the
            // windows were parked.
            if (auto window = std::dynamic_pointer_cast<lumo::ui::displays::pop::LevelUpWindow>(pop))
                levels.push_back(window->level());
        }
        return levels;
    }
    // Takes off the connection's request.
    size_t rebateRequests() const { return server.requestsTo("cmd.php").size() - 1; }

    runtime::Ref<ProbePage> probe;
};

TEST_F(DataCenterPlayer, ALevelUpParksItsWindowAsksForTheRebateAndDeliversASecondLater)
{
    loadPlayer(11);
    center()->updatePlayerState(JSON::parse(R"({"7":12})"));
    EXPECT_EQ(parkedLevels(), std::vector<int32_t> { 12 });
    EXPECT_EQ(center()->player->level, 12);
    ASSERT_TRUE(waitForRequests("cmd.php", 2));
    // Index 0 is the connection's request, so the rebate is the second.
    auto rebate = server.requestsTo("cmd.php")[1];
    EXPECT_EQ(rebate.queryValue("moduleId"), "28");
    EXPECT_TRUE(JSON::parse(rebate.formValue("data"))["isQueryResource"].toBoolean());
    // The window and the request come at once, but the page has been told nothing yet.
    EXPECT_TRUE(probe->received.empty());
    loop().advance(1001);
    ASSERT_EQ(probe->received.size(), 1u);
    // What the page receives is the center's own player.
    EXPECT_EQ(probe->received[0].second.as<lumo::net::data::player::PlayerData>(), center()->player);
}

TEST_F(DataCenterPlayer, TheSameLevelOrALowOneRaisesNoRebateRequest)
{
    loadPlayer(12);
    center()->updatePlayerState(JSON::parse(R"({"7":12})"));
    // From 12 to 12 is no level up, so no window is parked.
    EXPECT_TRUE(parkedLevels().empty());
    loadPlayer(3);
    center()->updatePlayerState(JSON::parse(R"({"7":4})"));
    // From 3 to 4 parks a window, yet the level is too low for a rebate.
    EXPECT_EQ(parkedLevels(), std::vector<int32_t> { 4 });
    loop().advance(1001);
    // Still the connection's request alone, even after the delayed delivery has had its time.
    EXPECT_EQ(server.requestsTo("cmd.php").size(), 1u);
}

// Every new level parks its window; the rebate is asked for from level 5 on.
TEST_F(DataCenterPlayer, TheRebateIsAskedForFromLevelFive)
{
    struct Case {
        int32_t from, to;
        bool rebate;
    };
    // The cases stand on both sides of the limit. It is the new level that counts: 4 to 5 asks for
    // the rebate, 3 to 4 does not.
    for (const auto& c : { Case { 3, 4, false }, Case { 4, 5, true }, Case { 5, 6, true } }) {
        // Parked windows outlive a case, so they are dropped for parkedLevels to show just this
        // one's.
        VQPopUpManager::delayPopWindow.clear();
        loadPlayer(c.from);
        // Taken afresh for each case, since earlier rebates stay in the server's list.
        const size_t before = server.requestsTo("cmd.php").size();
        center()->updatePlayerState(JSON::parse(R"({"7":)" + std::to_string(c.to) + "}"));
        EXPECT_EQ(parkedLevels(), std::vector<int32_t> { c.to }) << c.from << " to " << c.to;
        if (c.rebate) {
            EXPECT_TRUE(waitForRequests("cmd.php", before + 1)) << c.from << " to " << c.to;
        }
        // Time passes before the count, so a request sent late would show up too.
        loop().advance(1001);
        EXPECT_EQ(server.requestsTo("cmd.php").size(), before + (c.rebate ? 1 : 0)) << c.from << " to " << c.to;
    }
}

TEST_F(DataCenterPlayer, ChangesWithinASecondDeliverOnceWithBoth)
{
    loadPlayer(5, 100);
    center()->updatePlayerState(JSON::parse(R"({"4":80,"1":"30"})"));
    loop().advance(500);
    // The second change comes at 500 ms and starts the second again, so delivery is due at 1500:
    // nothing has come at 1499, and one more millisecond brings it. Had the first change set the
    // time, it would have come at 1000.
    center()->updatePlayerState(JSON::parse(R"({"5":9.5,"3":"新名字","2":1e3,"6":7,"8":2,"9":99})"));
    loop().advance(999);
    EXPECT_TRUE(probe->received.empty()) << "a second after the last change, not the first";
    loop().advance(1);
    ASSERT_EQ(probe->received.size(), 1u) << "exactly a second after it";
    auto& player = center()->player;
    EXPECT_EQ(player->yuanbao, 80);
    // A number sent as the string "30" is taken as 30.
    EXPECT_EQ(player->tili, 30);
    EXPECT_EQ(player->yinbi, 9.5);
    EXPECT_EQ(*player->name, "新名字");
    EXPECT_EQ(player->weiwang, 1000);
    EXPECT_EQ(player->yuanqi, 7);
    EXPECT_EQ(player->vip, 2);
}

TEST_F(DataCenterPlayer, OnlyTheTabledStateIdsChangeThePlayer)
{
    std::vector<int32_t> ids;
    for (auto& stat : DataCenter::playerStats())
        ids.push_back(stat.id);
    // The table has no 9, 11, 12 or 13, which is why those ids are used below as unknown ones.
    EXPECT_EQ(ids, (std::vector<int32_t> { 1, 2, 3, 4, 5, 6, 7, 8, 10, 14 }));
    loadPlayer(5, 10, 0);
    center()->updatePlayerState(JSON::parse(R"({"9":1,"11":2,"12":3,"13":4,"x":5})"));
    EXPECT_EQ(center()->player->level, 5);
    EXPECT_EQ(center()->player->yuanbao, 10);
    loop().advance(1001);
    // An object with nothing but unknown ids changes no value but still causes a delivery.
    EXPECT_EQ(probe->received.size(), 1u);
}

TEST_F(DataCenterPlayer, ChangesBeforeThePlayerOrNotObjectsAreIgnored)
{
    // There is no player yet, so this level is dropped and not kept for the player loaded next.
    center()->updatePlayerState(JSON::parse(R"({"7":3})"));
    loadPlayer(2);
    for (const char* bad : { "[1,2]", "\"7\"", "null", "5" })
        center()->updatePlayerState(JSON::parse(bad));
    // Longer than the delay of a second, so a delivery set off by one of the bad values would have
    // arrived.
    loop().advance(1500);
    EXPECT_TRUE(probe->received.empty());
    EXPECT_EQ(center()->player->level, 2);
}

TEST_F(DataCenterPlayer, TheFirstRechargeRefreshesAnOpenShop)
{
    loadPlayer(5, 0, 0);
    // Counts the refreshes in place of the page's own.
    struct StoreProbe : lumo::ui::displays::store::StorePage {
        void refreshFirstPay() override { ++firstPayRefreshes; }
        int32_t firstPayRefreshes = 0;
    };
    auto store = showOnBoard<StoreProbe>();
    center()->updatePlayerState(JSON::parse(R"({"10":0})"));
    EXPECT_EQ(store->firstPayRefreshes, 0) << "a total of nothing is no first recharge";
    // Only the step from nothing to something refreshes: 0 to 60 does, 60 to 120 does not.
    center()->updatePlayerState(JSON::parse(R"({"10":60})"));
    center()->updatePlayerState(JSON::parse(R"({"10":120})"));
    EXPECT_EQ(store->firstPayRefreshes, 1);
    EXPECT_EQ(center()->player->yuanbao_charge, 120);

    // The open recharge window's status follows the VIP figures (the recharge dialog tests).
    auto window = runtime::make<lumo::ui::displays::pop::ChongZhiPopWindow>();
    // The center now holds an open recharge window, so the update below runs with one present.
    center()->vipData->chongzhiPop = window;
    center()->updatePlayerState(JSON::parse(R"({"14":300})"));
    EXPECT_EQ(center()->player->vip_levelup_need, 300);
}

TEST_F(DataCenterPlayer, GoldChecksPromptByRechargeHistory)
{
    struct Case {
        double gold;
        double charged;
        bool enough;
        bool firstOffer;
    };
    // The price is 50. A balance of exactly 50 is enough, while 49 prompts: with nothing ever
    // charged it brings the first offer, and with a charge of even 1 the plain shortage notice.
    const Case cases[] = { { 50, 0, true, false }, { 51, 0, true, false }, { 49, 0, false, true }, { 49, 6, false, false },
        { 49, 1, false, false }, { 50, 6, true, false } };
    for (auto& c : cases) {
        // Clears the prompt of the case before, which the searches by class would otherwise find.
        toolkit::core::PopUpManager::removeAllPopup();
        loadPlayer(5, c.gold, c.charged);
        EXPECT_EQ(center()->checkYuanBaoEnough(50), c.enough);
        bool offer = VQPopUpManager::getPopUpByClassName<lumo::ui::displays::pop::ChongZhiConfirmWindow>() != nullptr;
        bool shortage = VQPopUpManager::getPopUpByClassName<lumo::ui::displays::pop::YuanBaoNoticeWindow>() != nullptr;
        EXPECT_EQ(offer, c.firstOffer);
        EXPECT_EQ(shortage, !c.enough && !c.firstOffer);
    }
}

TEST_F(DataCenterPlayer, ClearingForgetsEveryKey)
{
    center()->saveClintData("a", 1);
    // A value sent to the UI is kept under its key as well, so clearing must remove it like one
    // saved directly.
    GameHandle::getInstance()->sendDataToUI("b", 2);
    center()->clearClintData();
    EXPECT_TRUE(center()->getDataByType("a").isUndefined());
    EXPECT_TRUE(center()->getDataByType("b").isUndefined());
    // Clearing takes the saved keys but leaves the ranking lists in place.
    ASSERT_EQ(center()->listRankConfig.size(), 5u);
    EXPECT_EQ(center()->listRankConfig[4].type, 4);
    EXPECT_EQ(center()->listRankConfig[4].apts, "1111");
}

// The configuration and white list against the server.
class DataCenterConfig : public ServerHubTest {
protected:
    // The client fetches the configuration while it starts, so the reply has to be ready here. For
    // the same reason a derived SetUp fills in config before it calls the base; an empty config
    // sets no reply.
    void beforeInit() override
    {
        ServerHubTest::beforeInit();
        if (!config.empty())
            server.replyText(config, configStatus, "/GAMECONFIG.json");
    }
    bool configArrived()
    {
        // An unreadable configuration leaves gameConfig null for good, so the request itself also
        // ends the wait.
        return waitFor([&] { return !center()->gameConfig.isNull() || server.requestsTo("GAMECONFIG.json").size() >= 1; });
    }
    void openRecharge()
    {
        ASSERT_TRUE(configArrived());
        loop().advance(20);
        center()->openChongZhiWindow();
    }
    bool windowOpen() const { return VQPopUpManager::getPopUpByClassName<lumo::ui::displays::pop::ChongZhiPopWindow>() != nullptr; }

    std::string config;
    int configStatus = 200;
};

class DataCenterConfigOpen : public DataCenterConfig {
protected:
    void SetUp() override
    {
        // With CZ at 1 recharge is open to all accounts, and the arena is open to server 3 alone.
        config = R"({"CZ":1,"kuafu":{"allopen":"0","serverids":[{"serverid":3}]}})";
        DataCenterConfig::SetUp();
    }
};

TEST_F(DataCenterConfigOpen, RechargeOpensAtOnceWithoutTheList)
{
    openRecharge();
    EXPECT_TRUE(windowOpen());
    EXPECT_TRUE(server.requestsTo("whiteList.json").empty());
    auto fetch = server.requestsTo("GAMECONFIG.json").front();
    EXPECT_EQ(fetch.method, "GET");
    EXPECT_EQ(fetch.queryKeys(), std::vector<std::string> { "rnd" });
}

TEST_F(DataCenterConfigOpen, TheCrossServerArenaFollowsTheConfiguration)
{
    ASSERT_TRUE(waitFor([] { return center()->gameConfig.isObject(); }));
    auto& pk = center()->pkData;
    lumo::common::Constants::Config_Channel = 3;
    EXPECT_TRUE(pk->canOpenKuaFuPk());
    // Server 4 is not in the list and allopen is "0", so it is shut out. It stays the channel for
    // the next two checks, where allopen "1" and then a missing kuafu section both let it in.
    lumo::common::Constants::Config_Channel = 4;
    EXPECT_FALSE(pk->canOpenKuaFuPk());
    center()->gameConfig = JSON::parse(R"({"kuafu":{"allopen":"1"}})");
    EXPECT_TRUE(pk->canOpenKuaFuPk());
    center()->gameConfig = JSON::parse(R"({"CZ":1})");
    EXPECT_TRUE(pk->canOpenKuaFuPk());
}

class DataCenterWhiteList : public DataCenterConfig {
protected:
    void SetUp() override
    {
        // With CZ at 0 the white list decides who gets the window.
        config = R"({"CZ":0})";
        DataCenterConfig::SetUp();
        lumo::common::LocalParams::getInstance().writeString("account", "vip-1");
    }
};

TEST_F(DataCenterWhiteList, AListedAccountGetsTheWindowAfterTheList)
{
    server.replyText(R"({"list":["other","vip-1"]})", 200, "/whiteList.json");
    openRecharge();
    // The indicator stays up while the list is being fetched, and no window is shown on trust.
    EXPECT_TRUE(Loading::isLoading());
    ASSERT_TRUE(waitFor([&] { return windowOpen(); }));
    EXPECT_TRUE(notices().empty());
}

TEST_F(DataCenterWhiteList, EveryOtherAnswerRefuses)
{
    struct Case {
        const char* body;
        int status;
    };
    // The account is missing from the first list. The others hold no usable list: HTML, a wrong
    // key, a bare array and a 404. An account named in the wrong place is refused too.
    const Case cases[] = { { R"({"list":["other"]})", 200 }, { "<html>", 200 }, { R"({"names":["vip-1"]})", 200 },
        { R"(["vip-1"])", 200 }, { "gone", 404 } };
    size_t count = 0;
    for (auto& c : cases) {
        server.replyText(c.body, c.status, "/whiteList.json");
        openRecharge();
        // Notices add up over the cases, so one more than before marks this refusal.
        ASSERT_TRUE(waitFor([&] { return notices().size() == count + 1; })) << c.body;
        ++count;
        EXPECT_EQ(notices().back(), DataCenter::NOT_OPEN_NOTICE);
        EXPECT_FALSE(Loading::isLoading());
        EXPECT_FALSE(windowOpen());
    }
    auto fetches = server.requestsTo("whiteList.json");
    // The rnd value changes from one fetch to the next.
    EXPECT_NE(fetches[0].queryValue("rnd"), fetches[1].queryValue("rnd"));
}

class DataCenterNoConfig : public DataCenterConfig {
protected:
    void SetUp() override
    {
        // This text does not parse, so the client starts without a configuration.
        config = "not json";
        DataCenterConfig::SetUp();
    }
};

TEST_F(DataCenterNoConfig, RechargeWithoutAConfigurationFetchesItAgainAndDecides)
{
    openRecharge();
    EXPECT_TRUE(center()->gameConfig.isNull());
    // The first fetch was made at the start; the second is set off by asking for the window.
    ASSERT_TRUE(waitForRequests("GAMECONFIG.json", 2));
    // From now on the server has a good answer, and CZ at 2 opens the window without a white list,
    // as 1 does.
    server.replyText(R"({"CZ":2})", 200, "/GAMECONFIG.json");
    center()->openChongZhiWindow();
    EXPECT_TRUE(Loading::isLoading());
    ASSERT_TRUE(waitFor([&] { return windowOpen(); }));
}

TEST_F(DataCenterNoConfig, AConfigurationThatNeverComesRefuses)
{
    openRecharge();
    // The repeated fetch gets the same unreadable text, and the request ends in the notice instead
    // of a further wait.
    ASSERT_TRUE(waitFor([&] { return !notices().empty(); }));
    EXPECT_EQ(notices().back(), DataCenter::NOT_OPEN_NOTICE);
    EXPECT_FALSE(Loading::isLoading());
}

}
