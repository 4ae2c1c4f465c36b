/*
 * Sends server messages through the real client and checks what its module listeners do with them.
 * `deliver` sets a list of messages as the next reply, makes one game request to fetch it and
 * waits until it is handled; the listeners then store data under a key, pass it to pages or ask
 * for more. A probe page records what reaches the board, and `stored` reads the hub's data. Many
 * tests load a list first and then send an update, since updates work on the stored copy.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HubFixture.h"
#include "engine/text/TextField.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/CashShopBuyResult.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/net/data/mail/MailList.h"
#include "lumo/ui/common/DataPersistenceServer.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/data/FightDataManager.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/ui/data/MessageDataManager.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "lumo/ui/displays/title/NoticeUI.h"
#include "runtime/JSON.h"
#include "runtime/utils/Timing.h"

using hub_test::ProbePage;
using hub_test::ServerHubTest;
using lumo::game::GameClient;
using lumo::game::handlers::GameHandle;
using lumo::ui::common::Loading;
using runtime::Value;

namespace {

// One reply message and the client data key it must reach the pages under.
struct Row {
    // This pair picks the listener, whichever request the reply belongs to.
    int mod;
    int act;
    // Pasted into the message without quoting, so it has to be valid JSON. It is "{}" unless a
    // value is given for the listener to work on.
    const char* data;
    const char* key;
};

// Every listener row that sends to the pages, directly or through its manager.
const Row kRows[] = {
    { 3, 2, "{}", "teamRes" }, { 3, 20, "{}", "xiulianOpen" }, { 3, 22, "{}", "xiulianResult" },
    { 3, 1, R"({"level":3,"name":"n"})", "playerData" }, { 3, 8, R"({"id":2})", "HistoryRes2" },
    { 8, 1, "{}", "RoleBagData" }, { 8, 8, "{}", "SoulBreakData" },
    { 6, 1, "{}", "SkillBagData" }, { 6, 2, "{}", "SkillData" }, { 6, 3, "{}", "CanjuanBag" }, { 6, 4, "{}", "CanjuanOwnerList" },
    { 6, 9, "{}", "Skill_ProbData" }, { 6, 11, R"({"num":5})", "CanjuanNum" },
    { 5, 1, "{}", "EquipBagData" }, { 5, 7, "{}", "FragmentBagData" }, { 5, 9, R"({"x":1})", "equipJingLian" },
    { 5, 11, "{}", "baoshiOpenRes" }, { 5, 13, "{}", "baoshiXiangQianRes" }, { 5, 14, "{}", "baoshiChaiChuRes" },
    { 5, 15, "{}", "equipFenJieRes" }, { 5, 16, R"({"y":2})", "chongZhuRes" },
    { 7, 1, "{}", "BagData" },
    { 32, 1, "{}", "openRenDaoPage" }, { 32, 2, "{}", "shengJiRenDaoSuccess" }, { 32, 3, "{}", "requestJingQiRenDaoPage" },
    { 32, 4, "{}", "duihuanJingQiSuccess" }, { 32, 5, "{}", "xiuXiRenDaoSuccess" }, { 32, 7, "{}", "xiuXiRenDaoTenSuccess" },
    { 14, 1, "{}", "XinFaListData" },
    { 4, 1, "{}", "ChapterData" },
    { 24, 1, "{}", "xueZhanIndex" }, { 24, 2, "{}", "xueZhanGateInfo" }, { 24, 3, "{}", "xueZhanYesterdayBuffer" },
    { 24, 4, "{}", "xueZhanNodeBuffer" }, { 24, 7, "{}", "xueZhanNodePrize" },
    { 27, 1, "{}", "luoXuLaiXiOpen" }, { 27, 2, "{}", "luoXuLaiXiEnterFight" }, { 27, 4, "{}", "luoXuLaiXiPlayerInfo" },
    { 27, 9, "{}", "luoXuLaiXiActivePaiHang" },
    { 25, 1, "{}", "xuYuan" }, { 22, 1, "{}", "CanBaiQueryResult" }, { 18, 1, "{}", "laMian" },
    { 30, 1, "{}", "tanBaoOpen" }, { 30, 2, "{}", "tanBaoRequest" }, { 30, 3, "{}", "tanBaoDie" }, { 30, 4, "{}", "tanBaoGain" },
    { 33, 1, "{}", "kaorouDianCanRes" }, { 33, 3, "{}", "kaorouKaiChiRes" }, { 33, 4, "{}", "kaorouDuiHuanRes" },
    { 23, 1, "{}", "ZhiDianData" }, { 20, 1, "{}", "langhuanfudiQuery" }, { 20, 2, "{}", "langhuanfudiResult" },
    { 20, 11, R"({"new":{}})", "continuousLoginResult" }, { 20, 12, R"({"success":1})", "continuousPrizeResult" },
    { 20, 13, "{}", "continuousLoginState" },
    { 37, 1, "{}", "rewardPage" }, { 37, 3, "{}", "reward_update" }, { 37, 2, "{}", "rewardGetGain" },
    { 19, 1, "{}", "LevelPrizeData" }, { 19, 3, "{}", "LevelPrizeQueryRes" },
    { 26, 1, R"({"initTime":5})", "zhaocaiQuery" }, { 26, 2, "{}", "zhaocaiResult" }, { 26, 3, "{}", "zhaocaiMsg" },
    // A throw result counts only after a throw (CaiQuanDataManagerTest sends one end to end).
    { 29, 1, "{}", "caiQuan" },
    { 17, 4, "{}", "RecruitInfoRes" },
    { 28, 11, "{}", "consumeRebateQuery" }, { 28, 12, "{}", "consumeRebateGain" }, { 28, 22, "{}", "monthCardQuery" },
    { 28, 23, "{}", "monthCardGain" }, { 28, 31, "{}", "InvitationCodeQuery" }, { 28, 32, "{}", "InvitationCodeGain" },
    { 13, 1, "{}", "AreanPanelData" }, { 13, 6, "{}", "ArenaJinJiCount" }, { 13, 21, "{}", "kuaFuPkPlayer" },
    { 13, 22, "{}", "kuaFuPkZhanBao" },
    { 21, 1, "{}", "FriendData" }, { 21, 2, "{}", "EnemyData" }, { 21, 3, "{}", "AttentionData" }, { 21, 4, "{}", "AddFriendData" },
    { 15, 1, "{}", "MailData" }, { 15, 4, R"({"count":4})", "mailNewMessege" },
    { 10, 1, "{}", "MessageChatItem" },
    { 34, 17, "{}", "familyJianShe" }, { 34, 12, "{}", "familyJianSheRes" }, { 34, 1, "{}", "familyopen" },
    { 34, 3, "{}", "familyRankList" }, { 34, 15, "{}", "familyJoinSearchRes" }, { 34, 4, "{}", "familyMember" },
    { 34, 16, "{}", "familyDetail" }, { 34, 25, "{}", "familyGuanli" }, { 34, 18, "{}", "familyCaiQuanOpen" },
    { 34, 22, "{}", "familyCaiQuanPrize" }, { 34, 19, "{}", "familyStartCaiQuan" }, { 34, 27, "{}", "familyCaiQuanZhanJi" },
    { 34, 11, "{}", "familyChangeNoticeRes" }, { 34, 5, "{}", "FamilyApplyRes" }, { 34, 13, "{}", "familyMemberRes" },
    { 34, 31, "{}", "familyGuanZhanAndLingJiang" }, { 34, 32, "{}", "familyGuanZhanRes" },
    { 34, 36, "{}", "familyGuanZhanOrLingJiangView" }, { 34, 37, "{}", "familyChuangGuanOpen" },
    { 34, 38, "{}", "familyAddBuffView" }, { 34, 33, "{}", "familyZhanKuangRes" }, { 34, 39, "{}", "familyBuZhenOpen" },
    { 34, 41, "{}", "familyZhanLiPinOpen" }, { 34, 42, "{}", "familyZhanLiPinFenPeiJiLu" },
};

// One probe page serves whichever keys a test listens to, so keys that were not registered for it
// are stored without being seen by it.
class ModuleListeners : public ServerHubTest {
protected:
    void SetUp() override
    {
        ServerHubTest::SetUp();
        connectClient();
        // The connection's own login is the first game request, and later counts in these tests
        // include it.
        ASSERT_TRUE(waitForRequests("cmd.php", 1));
        // The indicator is shared: until the connection's own reply is handled, it would hide
        // on that reply and let `deliver` read the store before its messages arrived.
        ASSERT_TRUE(waitFor([] { return !Loading::isLoading(); }));
        // The probe comes last, so the login's own traffic is over before it starts recording.
        probe = showOnBoard<ProbePage>();
    }

    // Answers the next game request with these messages and waits until it has been handled.
    void deliver(const std::string& messages)
    {
        // Counted before the request goes out, so that the wait below is for this request and not
        // for an earlier one.
        size_t before = server.requestsTo("cmd.php").size();
        // The reply has to be set first, or the request could be answered without these messages.
        server.replyJson(messages, "/cmd.php");
        // The login request is just a carrier here: the messages in its reply are sorted by their
        // mod and act, not by what was asked.
        GameClient::inst().client()->modPlayer()->requestEnterGame();
        ASSERT_TRUE(waitForRequests("cmd.php", before + 1));
        // The server has seen the request before the client has read the reply; the hidden
        // indicator is the sign that the reply has been handled.
        ASSERT_TRUE(waitFor([] { return !Loading::isLoading(); }));
        // Lets short follow-up work run, but is far too short to release a delivery that waits a
        // full second.
        loop().advance(1);
    }
    // Registers the probe's class, not the instance, so the hub finds the probe on the board when
    // it delivers.
    void listen(const std::string& key) { GameHandle::getInstance()->registerUiWithData(key, lumo::ui::components::PageClass::of<ProbePage>()); }
    bool received(const std::string& key) const
    {
        return std::any_of(probe->received.begin(), probe->received.end(), [&](auto& entry) { return entry.first == key; });
    }
    Value stored(const std::string& key) const { return GameHandle::getInstance()->data()->getDataByType(key); }

    runtime::Ref<ProbePage> probe;
};

TEST_F(ModuleListeners, EveryRowReachesItsKeyThroughTheRealClient)
{
    std::string messages = "[";
    for (auto& row : kRows) {
        listen(row.key);
        // The string starts as "[", so a length above 1 means that an entry is already there and a
        // comma is needed.
        if (messages.size() > 1)
            messages += ",";
        messages += "{\"mod\":" + std::to_string(row.mod) + ",\"act\":" + std::to_string(row.act) + ",\"data\":" + row.data + "}";
    }
    // The rows go out as one reply, so the listeners also have to work one after another without
    // disturbing each other.
    deliver(messages + "]");
    // Some keys are delivered after a second of quiet; 1001 ms lets those out before the check.
    loop().advance(1001);
    for (auto& row : kRows) {
        // Two separate checks: the value can be stored without having reached a page, and both
        // must be true for a row. The numbers and key are printed because one reply carries the
        // whole table.
        EXPECT_FALSE(stored(row.key).isUndefined()) << row.mod << "/" << row.act << " " << row.key;
        EXPECT_TRUE(received(row.key)) << row.mod << "/" << row.act << " " << row.key;
    }
    // These two are unwrapped: {"num":5} is stored as 5 and {"count":4} as 4, not as objects.
    EXPECT_EQ(stored("CanjuanNum").toInt32(), 5);
    EXPECT_EQ(stored("mailNewMessege").toInt32(), 4);
}

TEST_F(ModuleListeners, ATeamLoadIsSentOnBeforeTheBagAndRebateRequests)
{
    listen("teamRes");
    deliver(message(3, 2, "{}"));
    // Checked before waiting for the follow-ups, as the pages get the team without waiting for
    // them.
    EXPECT_TRUE(received("teamRes"));
    // Four in total: the connection's login, the request made by `deliver`, and the two
    // follow-ups.
    ASSERT_TRUE(waitForRequests("cmd.php", 4));
    auto sent = gameRequests();
    // The follow-ups are the last two, in either order, so they are sorted before comparing. The
    // wait for four makes sure that there are two to take.
    std::vector<std::pair<int, int>> followUps(sent.end() - 2, sent.end());
    std::sort(followUps.begin(), followUps.end());
    EXPECT_EQ(followUps, (std::vector<std::pair<int, int>> { { 7, 1 }, { 28, 1 } }));
    auto rebate = server.requestsTo("cmd.php");
    // Found by module and not by position, for the same reason.
    auto found = std::find_if(rebate.begin(), rebate.end(), [](auto& r) { return r.queryValue("moduleId") == "28"; });
    ASSERT_NE(found, rebate.end());
    EXPECT_FALSE(runtime::JSON::parse(found->formValue("data"))["isQueryResource"].toBoolean());
}

TEST_F(ModuleListeners, PageSwitchesAndTheFightPage)
{
    // Messages can switch the page by themselves: 8/2 goes to "01010102", 17/8 to "0902" and a
    // fight report to "07".
    deliver(message(8, 2, "{}"));
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "01010102");
    deliver(message(17, 8, "{}"));
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "0902");
    deliver(message(11, 0, R"({"type":3,"star":2})"));
    EXPECT_EQ(GameHandle::getInstance()->ui()->nowPageIndex(), "07");
    auto page = GameHandle::getInstance()->getUiFromStage<lumo::ui::displays::fight::FightPage>();
    ASSERT_TRUE(page);
    auto& fights = GameHandle::getInstance()->data()->fightData;
    ASSERT_TRUE(page->fightReport());
    // Page and manager must share one report object, so the pointers are compared and not the
    // contents. A report from the server is a live fight, so the replay flag stays off.
    EXPECT_EQ(fights->fightPeportData(), page->fightReport());
    EXPECT_FALSE(fights->replay());
}

TEST_F(ModuleListeners, TheFortuneDrawIsStampedWithTheLocalClock)
{
    listen("zhaocaiQuery");
    // Moves the local clock well away from the 5 in the message, so the two cannot be confused.
    loop().advance(4321);
    deliver(message(26, 1, R"({"initTime":5,"endTime":60})"));
    auto record = stored("zhaocaiQuery").as<lumo::net::data::huodong::ZhaoCaiRes>();
    ASSERT_TRUE(record);
    // The 5 sent by the server must have been replaced with the local time of arrival. The clock
    // moves on during `deliver`, so the value is checked against a range from 4321 to now.
    EXPECT_GE(record->initTime, 4321);
    EXPECT_LE(record->initTime, runtime::utils::getTimer());
}

TEST_F(ModuleListeners, TheLimitedEventGainCountIsRepackedAsTwoIntegers)
{
    deliver(message(37, 4, R"({"num":"3","open":"1"})"));
    auto gain = stored("reward_items_update");
    ASSERT_TRUE(gain.isObject());
    // The strings "3" and "1" come out as numbers, without quotes; comparing the text shows that
    // difference and that no other field was added.
    EXPECT_EQ(runtime::JSON::stringify(gain), R"({"num":3,"open":1})");
}

// With no panel stored yet, the first goes straight to the page. The second and third come inside
// the one-second wait and end as a single delivery, so the total is 2 and not 3.
TEST_F(ModuleListeners, TheFirstArenaPanelShowsAtOnceAndLaterOnesAreDebounced)
{
    listen("AreanPanelData");
    deliver(message(13, 1, R"({"challenge":1})"));
    EXPECT_EQ(probe->received.size(), 1u);
    deliver(message(13, 1, R"({"challenge":2})"));
    deliver(message(13, 1, R"({"challenge":3})"));
    EXPECT_EQ(probe->received.size(), 1u);
    loop().advance(1001);
    EXPECT_EQ(probe->received.size(), 2u);
}

TEST_F(ModuleListeners, PushedMailJoinsTheStoredListAndRaisesTheCount)
{
    // With no list stored the mail itself has nowhere to go, but the count still rises to 1.
    deliver(message(15, 2, R"({"name":"a"})"));
    EXPECT_EQ(stored("mailNewMessege").toInt32(), 1);
    deliver(message(15, 1, R"({"mails":[{"name":"x"},{"name":"y"},{"name":"z"}]})"));
    deliver(message(15, 2, R"({"name":"b"})"));
    deliver(message(15, 2, R"({"name":"c"})"));
    auto list = stored("MailData").as<lumo::net::data::mail::MailList>();
    ASSERT_TRUE(list);
    // The three loaded mails and the two pushed after them. The mail pushed before the load is not
    // among them, because loading puts a new list in place.
    ASSERT_EQ(list->mails.size(), 5u);
    // Loading the list does not reset the count: it is 1 from before and 2 for the later pushes.
    // The count message below sets the number instead of adding to it.
    EXPECT_EQ(stored("mailNewMessege").toInt32(), 3);
    deliver(message(15, 4, R"({"count":0})"));
    EXPECT_EQ(stored("mailNewMessege").toInt32(), 0);
}

// The position decides where the text goes: 4 is a system notice, 1 the ticker, and 5 is shown in
// neither. Empty text is dropped even at position 4. `err` is 0 in one shown message and 1 in the
// other, so it does not decide this.
TEST_F(ModuleListeners, MessagesByPosition)
{
    deliver(message(10, 0, R"({"position":4,"message":"背包已满","err":0})"));
    EXPECT_EQ(notices().back(), "背包已满");
    deliver(message(10, 0, R"({"position":1,"message":"公告","err":1})"));
    auto ticker = GameHandle::getInstance()->getUiFromCache<lumo::ui::displays::title::NoticeUI>();
    // Queued, or already on the ticker's first line when the ticker was built.
    bool shownOnTicker = ticker->line1() && ticker->line1()->text() == "公告";
    // The message is an optional string, so it is compared with an optional; one without a value
    // is then unequal and not an error.
    bool queued = !ticker->notices().empty() && ticker->notices().back()->message == std::optional<std::string>("公告");
    EXPECT_TRUE(shownOnTicker || queued);
    size_t shown = notices().size();
    deliver(message(10, 0, R"({"position":4,"message":"","err":1})"));
    deliver(message(10, 0, R"({"position":5,"message":"none","err":1})"));
    // Compared with the count taken just before, since the earlier notice may still be on the
    // stage.
    EXPECT_EQ(notices().size(), shown);
}

TEST_F(ModuleListeners, TheGuildIdIsKeptAndTheWorldBossPrizesAreKept)
{
    deliver(message(34, 26, R"({"value":12})"));
    EXPECT_EQ(GameHandle::getInstance()->data()->familyId, 12);
    // Held by reference and read again after the second message, as both change the same manager.
    auto& luoxu = GameHandle::getInstance()->data()->luoxuData;
    deliver(message(27, 6, "{}"));
    EXPECT_EQ(luoxu->prizeType, 1);
    // 27/6 leaves a prize waiting to be shown. 27/10 changes the type to 3, marks the event as
    // over and leaves none waiting.
    EXPECT_TRUE(luoxu->hasPendingPrize());
    deliver(message(27, 10, "{}"));
    EXPECT_EQ(luoxu->prizeType, 3);
    EXPECT_FALSE(luoxu->hasPendingPrize());
    EXPECT_TRUE(luoxu->over);
}

// User data without a config is still stored, but the tutorial must not start without its
// progress. With a config, "1,1,0" is kept as text and also split into numbers, so entry 1 reads
// 1.
TEST_F(ModuleListeners, UserDataStartsTheTutorialOnlyWithAConfig)
{
    deliver(message(3, 6, R"({"other":1})"));
    EXPECT_TRUE(stored("UserData").isObject());
    EXPECT_FALSE(lumo::ui::displays::guide::GuideManager::getInstance().isInit());
    deliver(message(3, 6, R"({"config":{"guideInfo":"1,1,0"}})"));
    EXPECT_TRUE(lumo::ui::displays::guide::GuideManager::getInstance().isInit());
    EXPECT_EQ(lumo::ui::common::DataPersistenceServer::getValueForKey("guideInfo"), "1,1,0");
    EXPECT_EQ(lumo::ui::displays::guide::GuideManager::getInstance().guideInfo()[1], 1);
}

TEST_F(ModuleListeners, ADataSaveSendsTheWholeStore)
{
    using lumo::ui::common::DataPersistenceServer;
    deliver(message(3, 6, R"({"config":{"guideInfo":"0","sound":"on"}})"));
    DataPersistenceServer::setKeyValue("guideInfo", "1,0");
    // Counted after setKeyValue, so the requests looked at below are those of the two sends.
    size_t before = server.requestsTo("cmd.php").size();
    DataPersistenceServer::sendToServer();
    // Two calls give two requests; they are not merged, even with nothing changed in between.
    DataPersistenceServer::sendToServer();
    ASSERT_TRUE(waitForRequests("cmd.php", before + 2));
    for (size_t i = before; i < before + 2; ++i) {
        auto save = server.requestsTo("cmd.php")[i];
        EXPECT_EQ(save.queryValue("moduleId"), "3");
        EXPECT_EQ(save.queryValue("actId"), "7");
        // `sound` was not touched but is sent along, as a save carries the whole store. Parsing
        // and writing the data again evens out spacing before the comparison.
        EXPECT_EQ(runtime::JSON::stringify(runtime::JSON::parse(save.formValue("data"))), R"({"guideInfo":"1,0","sound":"on"})");
    }
    // A missing key reads as an empty string, not as an error.
    EXPECT_EQ(DataPersistenceServer::getValueForKey("missing"), "");
}

// The list starts as 5 and 6, gains 7 and loses 5, which leaves 6 and 7. The remove message names
// the player by `sid` and `pid`, while the others use `server_id` and `player_id`.
TEST_F(ModuleListeners, FriendListsGainAndLosePlayers)
{
    listen("FriendData");
    deliver(message(21, 1, R"({"result":[{"server_id":1,"player_id":5},{"server_id":1,"player_id":6}]})"));
    deliver(message(21, 5, R"({"server_id":2,"player_id":7})"));
    deliver(message(21, 10, R"({"sid":1,"pid":5})"));
    auto friends = stored("FriendData").as<lumo::net::data::player::FriendInfoRes>();
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->result.size(), 2u);
    EXPECT_EQ(friends->result[0]->player_id, 6);
    EXPECT_EQ(friends->result[1]->player_id, 7);
    // One for the load and one for each change: an updated friend list is sent to the pages again
    // at once.
    EXPECT_EQ(probe->received.size(), 3u);
    deliver(message(21, 6, R"({"server_id":3,"player_id":8})"));
    // No attention list has been loaded, so there is nothing to add to and none is created.
    EXPECT_TRUE(stored("AttentionData").isUndefined());
    deliver(message(21, 7, R"({"server_id":3,"player_id":9})"));
    // `friends` is the stored object itself, so it would show a change made by the messages sent
    // since it was fetched.
    EXPECT_EQ(friends->result.size(), 2u);
}

// Items are matched to the stored bag: "a" goes from 3 to 5 in place, "b" is removed because its
// quantity is 0, and the unknown "c" is added at the end. That leaves "a" and "c".
TEST_F(ModuleListeners, ItemUpdatesChangeTheStoredBag)
{
    deliver(message(7, 1, R"({"items":[{"itemid":1,"uid":"a","quantity":3},{"itemid":2,"uid":"b","quantity":1}]})"));
    deliver(message(7, 3, R"({"itemid":1,"uid":"a","quantity":5})"));
    deliver(message(7, 3, R"({"itemid":2,"uid":"b","quantity":0})"));
    deliver(message(7, 3, R"({"itemid":9,"uid":"c","quantity":2})"));
    auto bag = stored("BagData").as<lumo::net::data::player::ItemBagData>();
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->items.size(), 2u);
    EXPECT_EQ(bag->items[0]->quantity, 5);
    EXPECT_EQ(bag->items[1]->itemid, 9);
}

TEST_F(ModuleListeners, ChapterUpdatesReplaceTheirPlaceInTheCampaign)
{
    deliver(message(4, 2, R"({"chapter":1})"));
    // An update before the campaign has been loaded is dropped, not stored as a campaign of one
    // chapter.
    EXPECT_TRUE(stored("ChapterData").isUndefined());
    deliver(message(4, 1, R"({"chapters":[{"chapter":1},{"chapter":2}]})"));
    deliver(message(4, 2, R"({"chapter":2,"eated":true})"));
    deliver(message(4, 2, R"({"chapter":3})"));
    auto quest = stored("ChapterData").as<lumo::net::data::player::QuestData>();
    // Chapter 2 is replaced where it stands and chapter 3, which is new, goes to the end, so the
    // list grows from two to three.
    ASSERT_EQ(quest->chapters.size(), 3u);
    EXPECT_TRUE(quest->chapters[1]->eated);
    EXPECT_FALSE(quest->chapters[0]->eated);
    deliver(message(4, 5, R"({"chapter":1})"));
    // A meal marks the stored chapter itself, so the `quest` fetched before the message shows it.
    // The notice belongs to the same reply.
    EXPECT_TRUE(quest->chapters[0]->eated);
    EXPECT_EQ(notices().back(), "恢复10点体力~");
}

TEST_F(ModuleListeners, AMealWithoutACampaignOnlyHidesTheIndicator)
{
    // Shown by hand, so that there is an indicator for the reply to hide. With no campaign stored
    // there is no chapter to mark, and the notice about stamina must not appear.
    Loading::showLoading();
    deliver(message(4, 5, R"({"chapter":1})"));
    EXPECT_TRUE(notices().empty());
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(ModuleListeners, SkillAndFragmentRepliesAskForTheirListsAgain)
{
    deliver(message(6, 2, "{}"));
    deliver(message(6, 5, "{}"));
    // Five requests: the connection's login, two from `deliver` and two for the lists. The lists
    // are looked for anywhere in the record, since a follow-up may come before or after the second
    // delivery.
    ASSERT_TRUE(waitForRequests("cmd.php", 5));
    auto sent = gameRequests();
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::pair<int, int> { 6, 1 }), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::pair<int, int> { 6, 3 }), sent.end());
}

TEST_F(ModuleListeners, ABoughtChallengeCountJoinsTheStoredArenaPanel)
{
    deliver(message(13, 1, R"({"challenge":0})"));
    deliver(message(13, 6, R"({"remainCount":5})"));
    // The remaining count replaces the panel's challenge number, 0 becoming 5, so the panel is
    // right without being loaded again. The reply is also stored under its own key.
    EXPECT_EQ(stored("AreanPanelData").as<lumo::net::data::arena::ArenaPanel>()->challenge, 5);
    EXPECT_FALSE(stored("ArenaJinJiCount").isUndefined());
}

TEST_F(ModuleListeners, CrewUpdatesReachTheRosterAndTheLineUp)
{
    // Role 11 is loaded twice, in the line-up and in the roster, as separate copies with level 1.
    // The single update has to reach both, or two pages would show different levels.
    deliver(message(3, 2, R"({"team":{"members":[{"teamMember":1,"role":{"role_id":11,"level":1}}]}})"));
    deliver(message(8, 1, R"({"roles":[{"role_id":11,"level":1}],"souls":[{"id":4,"count":2}]})"));
    deliver(message(8, 4, R"({"role_id":11,"level":9})"));
    auto team = stored("teamRes").as<lumo::net::data::player::TeamRes>();
    auto roster = stored("RoleBagData").as<lumo::net::data::player::RoleBagData>();
    ASSERT_TRUE(team && roster);
    EXPECT_EQ(team->team->members[0]->role->level, 9);
    EXPECT_EQ(roster->roles[0]->level, 9);
    deliver(message(8, 7, R"({"id":4,"count":0})"));
    deliver(message(8, 7, R"({"id":5,"count":1})"));
    // Soul 4 is removed because its count is 0 and soul 5 is added because it is new, so one is
    // left and it is not the one loaded.
    ASSERT_EQ(roster->souls.size(), 1u);
    EXPECT_EQ(roster->souls[0]->id, 5);
    deliver(message(9, 1, R"({"teamMember":2,"role":{"role_id":12}})"));
    deliver(message(9, 11, R"({"open":1})"));
    // Member 2 was not in the line-up and is added; the formation is set on the same stored team,
    // which `team` still points to.
    EXPECT_EQ(team->team->members.size(), 2u);
    EXPECT_EQ(team->formation->open, 1);
}

TEST_F(ModuleListeners, ChatChannelsKeepTheirLastTwelveLines)
{
    listen("ChatListData");
    std::string world = "[";
    // Thirteen lines, p0 to p12, are one more than a channel keeps, so p0 has to go and p1 becomes
    // the oldest. The first entry gets no comma.
    for (int i = 0; i < 13; ++i)
        world += std::string(i ? "," : "") + R"({"mod":10,"act":0,"data":{"position":2,"name":"p)" + std::to_string(i) + R"("}})";
    deliver(world + "]");
    auto& chat = GameHandle::getInstance()->data()->msgData;
    ASSERT_EQ(chat->chatList.size(), 12u);
    // The second list is cut together with the first, so they stay the same length.
    EXPECT_EQ(chat->chatListAndTime.length(), 12u);
    EXPECT_EQ(*chat->chatList.front()->name, "p1");
    EXPECT_EQ(*chat->chatList.back()->name, "p12");
    // Thirteen and not twelve: each line is sent to the page as it comes, including the one
    // dropped later.
    EXPECT_EQ(probe->received.size(), 13u);

    deliver(message(10, 0, R"({"position":3,"name":"A"})"));
    EXPECT_EQ(*chat->familyChatList.back()->name, "A");
    // The page being shown decides the name: on the login page the line keeps "A", and on page
    // "01" the name is given the "[联盟]" prefix before it is stored.
    GameHandle::getInstance()->ui()->swapPage("01");
    deliver(message(10, 0, R"({"position":3,"name":"B"})"));
    EXPECT_EQ(*chat->familyChatList.back()->name, "[联盟]B");
    // Lines at position 3 go to their own list and leave the world channel as it was.
    EXPECT_EQ(chat->chatList.size(), 12u);
}

TEST_F(ModuleListeners, ClaimedLevelsAndBoughtPacksJoinTheirStoredLists)
{
    deliver(message(19, 1, R"({"levels":[5]})"));
    deliver(message(19, 2, R"({"level":10,"suc":true})"));
    deliver(message(19, 2, R"({"level":15,"suc":false})"));
    // A reference into the stored record, not a copy, so it is good for as long as that record
    // stays in the store.
    auto& claimed = *stored("LevelPrizeData").as<lumo::net::data::huodong::LevelPrizeQueryRes>()->levels;
    // Level 10 joined the loaded 5 because `suc` is true; level 15 was refused and is left out.
    // The reply is stored under its own key as well.
    ASSERT_EQ(claimed.size(), 2u);
    EXPECT_EQ(claimed[1].toInt32(), 10);
    EXPECT_FALSE(stored("LevelPrizeGainRes").isUndefined());
    deliver(message(19, 3, R"({"levels":[]})"));
    deliver(message(19, 4, R"({"level":2,"suc":true})"));
    // The pack list follows the same rule: it was loaded empty and holds the one bought.
    EXPECT_EQ(stored("LevelPrizeQueryRes").as<lumo::net::data::huodong::LevelPrizeQueryRes>()->levels->size(), 1u);
    // The bought pack's window, in a game started without the welcome stage, lays its message
    // out inside its frame: the margins are measured by the game's own start.
    auto bought = lumo::ui::common::VQPopUpManager::getPopUpByClassName<lumo::ui::displays::pop::CashShopBuyResult>();
    ASSERT_TRUE(bought);
    // The window builds its parts over the following frames, so the text and the button have to
    // exist before they are measured.
    ASSERT_TRUE(waitFor([&] { return bought->_text && bought->_viewBtn; }));
    EXPECT_EQ(bought->contentY(), 45);
    EXPECT_EQ(bought->_text->y(), 85);
    // The text runs from 85 down to the top of the button. It must also be higher than 0, which
    // would not be so if the button were laid out above it.
    EXPECT_EQ(bought->_text->height(), bought->_viewBtn->y() - 85);
    EXPECT_GT(bought->_text->height(), 0);
}

// Skill s1 and equipment e1 are each stored twice, in the team member and in their bag, and one
// update must change both copies. They are matched by `uid`; fragments are matched by `itemid` and
// removed at quantity 0.
TEST_F(ModuleListeners, SkillAndEquipmentUpdatesReplaceTheirCopies)
{
    deliver(message(3, 2, R"({"team":{"members":[{"teamMember":1,"skills":[{"uid":"s1","level":1}],"equips":[{"uid":"e1","strength":1}]}]}})"));
    deliver(message(6, 1, R"({"skills":[{"uid":"s1","level":1}],"suiPians":[{"itemid":7,"quantity":2}]})"));
    deliver(message(5, 1, R"({"equips":[{"uid":"e1","strength":1}]})"));
    deliver(message(6, 8, R"({"uid":"s1","level":4})"));
    deliver(message(5, 3, R"({"uid":"e1","strength":6})"));
    deliver(message(6, 19, R"({"itemid":7,"quantity":0})"));
    auto team = stored("teamRes").as<lumo::net::data::player::TeamRes>();
    auto skills = stored("SkillBagData").as<lumo::net::data::player::SkillBagData>();
    auto equips = stored("EquipBagData").as<lumo::net::data::player::EquipBagData>();
    EXPECT_EQ(team->team->members[0]->skills[0]->level, 4);
    EXPECT_EQ(skills->skills[0]->level, 4);
    EXPECT_TRUE(skills->suiPians.empty());
    EXPECT_EQ(team->team->members[0]->equips[0]->strength, 6);
    EXPECT_EQ(equips->equips[0]->strength, 6);
    deliver(message(5, 4, R"({"yinbi":1200})"));
    // The amount from the reply is put into the notice, so 1200 has to appear in the text.
    EXPECT_EQ(notices().back(), "共获得苏兰：1200");
}

TEST_F(ModuleListeners, ARefusedRenameShowsTheServersMessage)
{
    deliver(message(3, 5, R"({"result":2001})"));
    // Result 2001 is quiet; the message of the server is shown for 2002.
    EXPECT_TRUE(notices().empty());
    deliver(message(3, 5, R"({"result":2002,"err_msg":"名字已存在"})"));
    EXPECT_EQ(notices().back(), "名字已存在");
}

// Four kinds of data with one rule: load, send a changed entry, and find it in the place of the
// old one. The entries are matched by their own key, such as `attr` or `skill_id`, so "mp" changes
// at index 1.
TEST_F(ModuleListeners, UpdatesReplaceTheirStoredCopies)
{
    using namespace lumo::net::data;
    deliver(message(14, 1, R"({"juelist":[{"attr":"hp","level":1},{"attr":"mp","level":1}]})"));
    deliver(message(14, 2, R"({"attr":"mp","level":2})"));
    EXPECT_EQ(stored("XinFaListData").as<player::JueListData>()->juelist[1]->level, 2);

    deliver(message(6, 3, R"({"skills":[{"skill_id":5,"skill_count":1}]})"));
    deliver(message(6, 7, R"({"skill_id":5,"skill_count":3})"));
    EXPECT_EQ(stored("CanjuanBag").as<canjuan::CanjuanBag>()->skills[0]->skill_count, 3);

    deliver(message(13, 2, R"({"kuafuScore":1})"));
    // Scores are held back for a second, so the clock is moved on after each one; without this the
    // second would replace the first before it had gone out.
    loop().advance(1001);
    deliver(message(13, 28, R"({"kuafuScore":9})"));
    loop().advance(1001);
    EXPECT_EQ(stored("ArenaScore").as<arena::ArenaScore>()->kuafuScore, 9);

    // The same spirit is loaded in the team and in the spirit panel, so the update below has to
    // change it in both.
    deliver(message(3, 2, R"({"chengJiu":[{"id":1,"level":1}],"team":{"members":[{"teamMember":1,"spirits":[{"uid":"p1","level":1}]}]}})"));
    deliver(message(32, 1, R"({"spirits":[{"uid":"p1","level":1}]})"));
    deliver(message(32, 6, R"({"uid":"p1","level":3})"));
    auto team = stored("teamRes").as<player::TeamRes>();
    EXPECT_EQ(stored("openRenDaoPage").as<player::SpiritPanelData>()->spirits[0]->level, 3);
    EXPECT_EQ(team->team->members[0]->spirits[0]->level, 3);
    deliver(message(31, 2, R"({"id":1,"level":2})"));
    // The achievement list is part of the team data, so `team`, fetched earlier, shows the new
    // level.
    EXPECT_EQ(team->chengJiu[0]->level, 2);
}

// The record's `id` 2 becomes part of its key, HistoryRes2. The item moves from `others` to
// `self`, so the lists go from 0 and 2 to 1 and 1; it is not copied into both.
TEST_F(ModuleListeners, ACollectedItemMovesIntoItsHandbookRecord)
{
    deliver(message(3, 8, R"({"id":2,"self":[],"others":[21000001,21000002]})"));
    deliver(message(3, 9, R"({"itemid":21000002,"from":1})"));
    auto history = stored("HistoryRes2").as<lumo::net::data::player::HistoryRes>();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->self->size(), 1u);
    EXPECT_EQ(history->others->size(), 1u);
    deliver(message(3, 9, R"({"itemid":22000001})"));
    // No record is stored under this key, so the item has nowhere to go, and none is made for it.
    EXPECT_TRUE(stored("HistoryRes1").isUndefined());
}

}
