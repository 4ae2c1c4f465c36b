// The fixture world's answers to the managers' requests, through the real client and listeners
// on the resource pack's tables: every request the managers send has a reply file, the file
// decodes into the records its listener expects, and the rows built from it find their table
// records.

#include <gtest/gtest.h>

#include <functional>

#include "ManagerChecks.h"
#include "WorldReplies.h"
#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/WorldBossProcessor.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/client/handlers/CaiQuanProcessor.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/QuestProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/pop/ShowTeamPopWindow.h"
#include "support/ManagerTest.h"
#include "toolkit/data/ListCollection.h"

using lumo::net::data::player::EquipBagData;
using manager_test::json;
using runtime::Value;

namespace {

// Keeps the tables() of the base fixture and brings no small ones of its own, because the built
// rows have to find the pack's records.
class ManagerWorldReplies : public testing_support::ManagerTest {
protected:
    // For rows that call a client module directly instead of going through a data manager.
    lumo::net::client::VQClient& client() { return *lumo::game::GameClient::inst().client(); }

    // One request with its expected answer. The module and action serve twice: they choose the
    // reply file, and they are compared with what was really sent.
    struct Row {
        int mod;
        int act;
        std::function<void()> send;
        // The client data key the answer reaches the pages under; null when it opens or plays
        // something instead.
        const char* key;
        // The answer's file within the module's folder, where the action answers by its request.
        const char* file = "";
    };

    // Sends the request with the world's file as its answer; false when the request was not
    // the one the file answers or the answer reached no page.
    void answer(const Row& row)
    {
        // The listener has to be in place before the request goes out, or the push could pass
        // unseen.
        if (row.key)
            listen(row.key);
        // Some rows share a key, such as the two for CanjuanOwnerList, so only pushes beyond this
        // count belong to the current row.
        size_t pushed = row.key ? pushes(row.key).size() : 0;
        // The count so far is also the index of the first request this row will send. One row may
        // send more than one request; only the first is compared.
        size_t before = sent().size();
        manager_test::scriptWorldReply(server, row.mod, row.act, row.file);
        // A fatal check inside a helper returns from that helper only. Without this test the
        // request would go out with no reply scripted.
        if (HasFatalFailure())
            return;
        row.send();
        settle();
        // Must be fatal, since the next two lines index sent() at `before`, which is past the end
        // when nothing was sent.
        ASSERT_GT(sent().size(), before) << row.mod << "/" << row.act << " was not sent";
        EXPECT_EQ(sent()[before].mod, row.mod);
        EXPECT_EQ(sent()[before].act, row.act);
        if (row.key) {
            // settle() may return before the answer has reached the page, so the push is waited
            // for.
            EXPECT_TRUE(waitFor([&] { return pushes(row.key).size() > pushed; })) << row.mod << "/" << row.act;
        }
    }
};

TEST_F(ManagerWorldReplies, EveryRequestHasAnAnswerThatReachesItsPage)
{
    center()->player = manager_test::record<lumo::net::data::player::PlayerData>(
        R"({"level": 30, "vip": 3, "yinbi": 100000, "yuanbao": 500, "tili": 60})");
    auto& data = *center();
    // The rows share one hub and run in order, so later requests work on what earlier answers
    // stored. The 5/1 row loads the equip bag, which 5/2 then changes at eq-2 and 9/4 at eq-3.
    // Keep the loading rows ahead of those that edit. The lambdas capture by reference, which
    // holds because the table does not outlive this test.
    const Row rows[] = {
        { 3, 5, [&] { client().modPlayer()->requestPlayerRename("新船名"); }, nullptr },
        { 3, 8, [&] { data.warData->requestQueryHistory(0); }, "HistoryRes0" },
        { 4, 1, [&] { data.warData->requestOpen(); }, "ChapterData" },
        { 4, 4, [&] { client().modQuest()->requestFight(1, 3); }, nullptr },
        { 5, 1, [&] { data.equipData->requestOpenBag(); }, "EquipBagData" },
        { 5, 2, [&] { data.equipData->requestStrength(-1, 0, "eq-2"); }, nullptr },
        { 5, 4, [&] { data.equipData->requestSellEquip(json(R"(["eq-4"])")); }, nullptr },
        { 5, 7, [&] { data.equipData->requestOpenFragmentBag(); }, "FragmentBagData" },
        { 5, 9, [&] { data.equipData->requestEquipJingLian(json(R"({"uid": "eq-1", "items": []})")); }, "equipJingLian" },
        { 6, 3, [&] { data.canjuanData->requestCanjuanList(); }, "CanjuanBag" },
        { 6, 4, [&] { data.canjuanData->requestCanjuanOwnerQuery(12210001); }, "CanjuanOwnerList" },
        { 6, 10, [&] { data.canjuanData->requestCanjuanOwnerQueryBySkillID(21010001); }, "CanjuanOwnerList" },
        { 6, 5, [&] { data.canjuanData->requestCanjuanMerge(21010002); }, "CanjuanSkill" },
        { 6, 6, [&] { data.canjuanData->requestCanjuanRobbery(3, 201, 12210001); }, nullptr },
        { 9, 4, [&] { data.equipData->requestChangeEquip(0, 1, "eq-3"); }, nullptr },
        { 9, 5, [&] { data.teamData->requestShowTeam(3, 201); }, nullptr },
        { 9, 7, [&] { data.teamData->requestRearrangeTeam(json("[10010003, 10010001]")); }, nullptr },
        { 9, 9, [&] { client().modTeam()->requestActivityFormation(0); }, nullptr },
        { 13, 1, [&] { data.pkData->requestOpen(); }, "AreanPanelData" },
        { 13, 4, [&] { data.pkData->requestOpenPrize(); }, "ArenaScore" },
        { 13, 5, [&] { data.pkData->requestGainPrize(2); }, nullptr },
        { 13, 21, [&] { data.pkData->requestKuaFuPkOpen(); }, "kuaFuPkPlayer" },
        { 13, 22, [&] { data.pkData->requestKuaFuZhanBaoOpen(); }, "kuaFuPkZhanBao" },
        { 13, 28, [&] { data.pkData->requestWorldGainPrize(1); }, nullptr },
        { 17, 1, [&] { data.cashShopData->requestRoleRecruit(1); }, nullptr },
        { 17, 3, [&] { data.cashShopData->requestBuyItem(11, 1); }, nullptr, "3/11.json" },
        { 17, 4, [&] { data.cashShopData->requestRecruitCooldown(); }, "RecruitInfoRes" },
        { 19, 3, [&] { data.cashShopData->requestVipLibaoQuery(); }, "LevelPrizeQueryRes" },
        { 19, 4, [&] { data.cashShopData->requestBuyVipLibao(1); }, nullptr },
        { 24, 1, [&] { client().modBattle()->requestOpen(); }, "xueZhanIndex" },
        { 27, 1, [&] { client().modWorldBoss()->requestOpen(); }, "luoXuLaiXiOpen" },
        { 27, 2, [&] { client().modWorldBoss()->requestEnterFight(); }, "luoXuLaiXiEnterFight" },
        { 27, 5, [&] { client().modWorldBoss()->requestShowPaihang(); }, nullptr },
        { 27, 8, [&] { client().modWorldBoss()->requestLeave(); }, nullptr },
        { 27, 11, [&] { client().modWorldBoss()->requestTuoguan("apply"); }, nullptr },
        { 29, 1, [&] { client().modCaiquan()->requestQueryItems(); }, "caiQuan" },
    };
    for (const auto& row : rows) {
        answer(row);
        // A failed ASSERT leaves only answer(), so the loop has to stop by itself; later rows
        // would otherwise run on a hub that lacks the failed row's data.
        if (HasFatalFailure())
            return;
    }

    // What the answers left behind fits the pack's tables and each other.
    auto bag = stored("EquipBagData").as<EquipBagData>();
    ASSERT_TRUE(bag);
    // Gives the first piece with this uid and passes over null entries.
    auto find = [&](const char* uid) {
        for (auto& e : bag->equips)
            if (e && e->uid == uid)
                return e;
        // The empty reference is spelled with its full type because all returns of a lambda
        // without a declared return type must deduce the same one.
        return runtime::Ref<lumo::net::data::player::EquipData>();
    };
    // Fatal, because the next line reads through the result. The same holds for eq-3 below.
    ASSERT_TRUE(find("eq-2"));
    EXPECT_EQ(find("eq-2")->strength, 3) << "the strengthen answer replaced the piece";
    ASSERT_TRUE(find("eq-3"));
    // The 9/4 row asked for member 0, so the bag's copy of the piece must name that member too,
    // not just the line-up.
    EXPECT_EQ(find("eq-3")->teamMember, 0) << "the change answer put the piece on the first member";
    auto list = data.equipData->getEquipBagDataList(stored("EquipBagData"), Value(), 0);
    // Without this check an empty list would skip the loop and pass without looking at a single
    // row.
    ASSERT_GT(list->length(), 0);
    for (int32_t i = 0; i < list->length(); ++i) {
        // The cast gives null for a row of another class, so `row` is tested before its name is
        // read.
        auto row = list->getItemAt(i).as<lumo::ui::data::rows::EquipRow>();
        EXPECT_TRUE(row && row->name.isString()) << "rows name their table record";
    }
    auto fragments = data.equipData->getEquipFragmentList(stored("FragmentBagData"), 0);
    ASSERT_EQ(fragments->length(), 1);
    EXPECT_EQ(fragments->getItemAt(0)["leftCount"].toInt32(), 6) << "the pack's table says how many are needed";
    // The 9/5 row has no key, so answer() could not see its effect. The single open window is the
    // proof that its reply arrived and was used.
    EXPECT_EQ(manager_test::openPopUps<lumo::ui::displays::pop::ShowTeamPopWindow>().size(), 1u);
    EXPECT_EQ(data.caiQuanData->caiQuanItemPairs()->pair0->fromId, 22030009);
    // This ties two reply files together: the item id offered by the 29/1 answer must belong to a
    // piece in the 5/1 bag. No row above strengthens, sells or moves eq-5, so it is still there to
    // be found.
    EXPECT_EQ(lumo::ui::data::CaiQuanDataManager::getItemUid(22030009), "eq-5") << "the stake pair names an owned piece";
}

}
