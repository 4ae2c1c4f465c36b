/*
 * Drives the client's fight-related modules in both directions and compares what comes out with
 * written tables. Outgoing calls run on a client and are paired with the JSON body they should
 * post. Incoming reply batches go to a module whose listener is a recorder, and that recorder adds
 * one text line per callback to a log shared by the whole fixture. The fixture installs the
 * recorders before a test body runs, so the reply table reads as the expected content of that log.
 * The last test steps through requests that depend on global state, optional arguments or nested
 * objects, and collects the numbers given to a UI hook on the way.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lumo/game/GlobalVars.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/client/handlers/CashshopProcessor.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/client/handlers/FightProcessor.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/QuestProcessor.h"
#include "lumo/net/client/handlers/WorldBossProcessor.h"
#include "lumo/net/client/listeners/IArenaListener.h"
#include "lumo/net/client/listeners/IBattleListener.h"
#include "lumo/net/client/listeners/ICashShopListener.h"
#include "lumo/net/client/listeners/IFightListener.h"
#include "lumo/net/client/listeners/IQuestListener.h"
#include "lumo/net/client/listeners/IWorldBossListener.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaFightResult.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaPrize.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/net/data/arena/Attributes.h"
#include "lumo/net/data/arena/BuyYiZhiRes.h"
#include "lumo/net/data/arena/ReportList.h"
#include "lumo/net/data/arena/WorldPrizeRes.h"
#include "lumo/net/data/battle/BattleGateInfo.h"
#include "lumo/net/data/battle/BattleNodeBuff.h"
#include "lumo/net/data/battle/BattleNodePrize.h"
#include "lumo/net/data/battle/BattleOpenInfo.h"
#include "lumo/net/data/battle/BattlePaiHang.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/net/data/battle/BattleResult.h"
#include "lumo/net/data/battle/BattleYestodayBuff.h"
#include "lumo/net/data/cashshop/BuyItemRes.h"
#include "lumo/net/data/cashshop/RecruitInfoRes.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/mystery/MysteryData.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/KillSweepCdRes.h"
#include "lumo/net/data/player/QuestChapter.h"
#include "lumo/net/data/player/QuestChapterEat.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/net/data/player/QuestMission.h"
#include "lumo/net/data/player/QuestRefreshRes.h"
#include "lumo/net/data/player/RandEventRes.h"
#include "lumo/net/data/player/SweepMissionRes.h"
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"
#include "lumo/net/data/worldboss/WorldBossAttackInfo.h"
#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/net/data/worldboss/WorldBossPaiHang.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/net/data/worldboss/WorldBossPlayerInfo.h"
#include "lumo/net/data/worldboss/WorldBossSummary.h"

#include "lumo/net/client/UiHooks.h"

#include "ModuleProcessorsFixture.h"

using namespace processors_test;
using lumo::game::GlobalVars;

// The modules of campaign, fights, arena, trial tower, world boss and cash shop: every request's keys and every reply's listener call.
namespace {

// Turns a callback into a line of text, so a test compares strings instead of inspecting live
// records. The line starts with the interface name because the six recorders of this fixture all
// write to one log.
class RecIFightListener : public listeners::IFightListener {
public:
    // Borrows the log and neither creates nor frees it. The pointer is stored unchecked, so it has
    // to point at a live vector whenever a callback arrives.
    explicit RecIFightListener(std::vector<std::string>* log) : mLog(log) {}
    // The text before the record is a hand-typed copy of the interface and method name. A rename
    // therefore has to be carried into this literal and into the reply table as well, because the
    // compiler checks neither.
    void onFight(const runtime::Ref<lumo::net::data::fight::FightReport>& data) override { mLog->push_back("IFightListener.onFight " + show(data)); }

private:
    // Not owned. SetUp passes the address of the fixture's log, so entries from different modules
    // form a single sequence in the order of the callbacks.
    std::vector<std::string>* mLog;
};
// Records the campaign callbacks. The nine methods take nine different record types, so a reply
// decoded into the wrong class shows in the type name of its entry as well as in the method name.
class RecIQuestListener : public listeners::IQuestListener {
public:
    explicit RecIQuestListener(std::vector<std::string>* log) : mLog(log) {}
    void onUpdateAll(const runtime::Ref<lumo::net::data::player::QuestData>& data) override { mLog->push_back("IQuestListener.onUpdateAll " + show(data)); }
    void onUpdateChapter(const runtime::Ref<lumo::net::data::player::QuestChapter>& data) override { mLog->push_back("IQuestListener.onUpdateChapter " + show(data)); }
    void onUpdateMission(const runtime::Ref<lumo::net::data::player::QuestMission>& data) override { mLog->push_back("IQuestListener.onUpdateMission " + show(data)); }
    // Driven by act 5, the act that requestEat posts. Acts 2, 3, 5, 7 and 10 are all fed the same
    // body, {"chapter":7}, so only the method and type names tell their entries apart.
    void onUpdateChapterEat(const runtime::Ref<lumo::net::data::player::QuestChapterEat>& data) override { mLog->push_back("IQuestListener.onUpdateChapterEat " + show(data)); }
    void onRandomEvent(const runtime::Ref<lumo::net::data::player::RandEventRes>& data) override { mLog->push_back("IQuestListener.onRandomEvent " + show(data)); }
    void onRefreshMission(const runtime::Ref<lumo::net::data::player::QuestRefreshRes>& data) override { mLog->push_back("IQuestListener.onRefreshMission " + show(data)); }
    // Comes from act 9, which requestQueryBuyTili posts, and not from act 8, the purchase itself.
    // The reply table sends both acts and expects one entry, with "total":7 taken from act 9.
    void onBuyTiliResult(const runtime::Ref<lumo::net::data::player::BuyTiliRes>& data) override { mLog->push_back("IQuestListener.onBuyTiliResult " + show(data)); }
    void onSweepMissionRes(const runtime::Ref<lumo::net::data::player::SweepMissionRes>& data) override { mLog->push_back("IQuestListener.onSweepMissionRes " + show(data)); }
    void onKillSweepCdRes(const runtime::Ref<lumo::net::data::player::KillSweepCdRes>& data) override { mLog->push_back("IQuestListener.onKillSweepCdRes " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// Records the trial tower callbacks. onOpenResult, onPaiHang and onShowPaihangPrize also exist in
// the world boss recorder, so without the interface prefix their entries would differ only in the
// record type.
class RecIBattleListener : public listeners::IBattleListener {
public:
    explicit RecIBattleListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenResult(const runtime::Ref<lumo::net::data::battle::BattleOpenInfo>& data) override { mLog->push_back("IBattleListener.onOpenResult " + show(data)); }
    void onShowGate(const runtime::Ref<lumo::net::data::battle::BattleGateInfo>& data) override { mLog->push_back("IBattleListener.onShowGate " + show(data)); }
    // Driven by act 5. The reply table places act 5 between acts 2 and 3, which is why this entry
    // stands third in the expected list.
    void onBattleFail(const runtime::Ref<lumo::net::data::battle::BattleResult>& data) override { mLog->push_back("IBattleListener.onBattleFail " + show(data)); }
    void onShowYestodayBuff(const runtime::Ref<lumo::net::data::battle::BattleYestodayBuff>& data) override { mLog->push_back("IBattleListener.onShowYestodayBuff " + show(data)); }
    void onShowNodeBuff(const runtime::Ref<lumo::net::data::battle::BattleNodeBuff>& data) override { mLog->push_back("IBattleListener.onShowNodeBuff " + show(data)); }
    void onPaiHang(const runtime::Ref<lumo::net::data::battle::BattlePaiHang>& data) override { mLog->push_back("IBattleListener.onPaiHang " + show(data)); }
    // Act 7 leads here, while requestGainNodePrize posts act 8. A reply under act 8 is expected to
    // leave no entry.
    void onShowNodePrize(const runtime::Ref<lumo::net::data::battle::BattleNodePrize>& data) override { mLog->push_back("IBattleListener.onShowNodePrize " + show(data)); }
    void onShowPaihangPrize(const runtime::Ref<lumo::net::data::battle::BattlePaihangPrize>& data) override { mLog->push_back("IBattleListener.onShowPaihangPrize " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// Records the world boss callbacks. The methods do not stand in act order: onActivePaiHang belongs
// to act 9 and the onPaiHang below it to act 5. Take the mapping from the reply table and not from
// the order in this class.
class RecIWorldBossListener : public listeners::IWorldBossListener {
public:
    explicit RecIWorldBossListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenResult(const runtime::Ref<lumo::net::data::worldboss::WorldBossOpenInfo>& data) override { mLog->push_back("IWorldBossListener.onOpenResult " + show(data)); }
    void onEnterFight(const runtime::Ref<lumo::net::data::worldboss::WorldBossPlayerInfo>& data) override { mLog->push_back("IWorldBossListener.onEnterFight " + show(data)); }
    // The outcome of an attack arrives under act 4, whereas requestFight posts act 3. The reply
    // table sends act 3 too and expects nothing for it.
    void onPlayerFight(const runtime::Ref<lumo::net::data::worldboss::WorldBossAttackInfo>& data) override { mLog->push_back("IWorldBossListener.onPlayerFight " + show(data)); }
    void onActivePaiHang(const runtime::Ref<lumo::net::data::worldboss::WorldBossActivePaiHang>& data) override { mLog->push_back("IWorldBossListener.onActivePaiHang " + show(data)); }
    // Fed with an empty data object. The callback still has to come with a record, so the expected
    // entry holds the type name and asks for no field.
    void onPaiHang(const runtime::Ref<lumo::net::data::worldboss::WorldBossPaiHang>& data) override { mLog->push_back("IWorldBossListener.onPaiHang " + show(data)); }
    void onShowFightPrize(const runtime::Ref<lumo::net::data::worldboss::WorldBossFightPrize>& data) override { mLog->push_back("IWorldBossListener.onShowFightPrize " + show(data)); }
    void onShowPaihangPrize(const runtime::Ref<lumo::net::data::worldboss::WorldBossPaihangPrize>& data) override { mLog->push_back("IWorldBossListener.onShowPaihangPrize " + show(data)); }
    void onShowSummary(const runtime::Ref<lumo::net::data::worldboss::WorldBossSummary>& data) override { mLog->push_back("IWorldBossListener.onShowSummary " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// Records the arena callbacks. ArenaPanel and ArenaScore each serve two methods, so for these the
// type name alone cannot reveal a reply that went to the wrong method.
class RecIArenaListener : public listeners::IArenaListener {
public:
    explicit RecIArenaListener(std::vector<std::string>* log) : mLog(log) {}
    void onArenaPanel(const runtime::Ref<lumo::net::data::arena::ArenaPanel>& data) override { mLog->push_back("IArenaListener.onArenaPanel " + show(data)); }
    void onArenaScore(const runtime::Ref<lumo::net::data::arena::ArenaScore>& data) override { mLog->push_back("IArenaListener.onArenaScore " + show(data)); }
    void onArenaFightResult(const runtime::Ref<lumo::net::data::arena::ArenaFightResult>& data) override { mLog->push_back("IArenaListener.onArenaFightResult " + show(data)); }
    // Takes the same record type as onArenaScore, and the table feeds both {"challenge":7}. Act 2
    // belongs to onArenaScore and act 4 to this method, so the method name is the only difference
    // between the two entries.
    void onArenaPrizePanel(const runtime::Ref<lumo::net::data::arena::ArenaScore>& data) override { mLog->push_back("IArenaListener.onArenaPrizePanel " + show(data)); }
    void onArenaGainPrizeResult(const runtime::Ref<lumo::net::data::arena::ArenaPrize>& data) override { mLog->push_back("IArenaListener.onArenaGainPrizeResult " + show(data)); }
    void onArenaGainTzfResult(const runtime::Ref<lumo::net::data::arena::ArenaChallenge>& data) override { mLog->push_back("IArenaListener.onArenaGainTzfResult " + show(data)); }
    void onArenaQueryBuyYiZhiResult(const runtime::Ref<lumo::net::data::arena::BuyYiZhiRes>& data) override { mLog->push_back("IArenaListener.onArenaQueryBuyYiZhiResult " + show(data)); }
    // Act 21 fills an ArenaPanel just as act 1 does for onArenaPanel, and both bodies hold
    // "score":7. Swapping the two acts would show only in the method name.
    void onOpenWorldPlayers(const runtime::Ref<lumo::net::data::arena::ArenaPanel>& data) override { mLog->push_back("IArenaListener.onOpenWorldPlayers " + show(data)); }
    void onOpenWorldReports(const runtime::Ref<lumo::net::data::arena::ReportList>& data) override { mLog->push_back("IArenaListener.onOpenWorldReports " + show(data)); }
    // Uses the FightReport class that IFightListener also receives. The module number decides the
    // route: act 23 of module 13 comes here, act 0 of module 11 goes to onFight.
    void onOpenWorldReport(const runtime::Ref<lumo::net::data::fight::FightReport>& data) override { mLog->push_back("IArenaListener.onOpenWorldReport " + show(data)); }
    void onOpenWorldStatus(const runtime::Ref<lumo::net::data::arena::Attributes>& data) override { mLog->push_back("IArenaListener.onOpenWorldStatus " + show(data)); }
    void onGainWorldPrizeRes(const runtime::Ref<lumo::net::data::arena::WorldPrizeRes>& data) override { mLog->push_back("IArenaListener.onGainWorldPrizeRes " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// Records the cash shop callbacks. MysteryData is shared by onOpenMystery, reached through act 5,
// and updateMystery, reached through act 8.
class RecICashShopListener : public listeners::ICashShopListener {
public:
    explicit RecICashShopListener(std::vector<std::string>* log) : mLog(log) {}
    void onRecruitCooldown(const runtime::Ref<lumo::net::data::cashshop::RecruitInfoRes>& data) override { mLog->push_back("ICashShopListener.onRecruitCooldown " + show(data)); }
    void onRoleRecruit(const runtime::Ref<lumo::net::data::cashshop::RecruitRes>& data) override { mLog->push_back("ICashShopListener.onRoleRecruit " + show(data)); }
    void onBuyItem(const runtime::Ref<lumo::net::data::cashshop::BuyItemRes>& data) override { mLog->push_back("ICashShopListener.onBuyItem " + show(data)); }
    void onOpenMystery(const runtime::Ref<lumo::net::data::mystery::MysteryData>& data) override { mLog->push_back("ICashShopListener.onOpenMystery " + show(data)); }
    // The interface spells this method without the on prefix, and the logged text has to keep that
    // spelling. Act 8 leads here, while requestRefreshMystery posts act 6, whose own reply leaves
    // no entry.
    void updateMystery(const runtime::Ref<lumo::net::data::mystery::MysteryData>& data) override { mLog->push_back("ICashShopListener.updateMystery " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Puts a recorder on each of the six modules, on top of the client that ModuleProcessors supplies.
// GoogleTest creates a new fixture object for each TEST_F, so the recorders are installed anew and
// no test depends on those of another.
class FightModules : public ModuleProcessors {
protected:
    void SetUp() override
    {
        // The base has to run first, because the lines below reach through client and hand out the
        // address of log, and neither is declared in this class.
        ModuleProcessors::SetUp();
        // The recorder passes through keep before the module's listener field receives it. This
        // assignment is what connects a module's replies to the log: without it the module's row
        // in the reply table would find no entries. The five lines below do the same for the other
        // modules.
        client->modFight()->listener = keep(std::make_shared<RecIFightListener>(&log));
        client->modQuest()->listener = keep(std::make_shared<RecIQuestListener>(&log));
        client->modBattle()->listener = keep(std::make_shared<RecIBattleListener>(&log));
        client->modWorldBoss()->listener = keep(std::make_shared<RecIWorldBossListener>(&log));
        client->modArena()->listener = keep(std::make_shared<RecIArenaListener>(&log));
        client->modCashShop()->listener = keep(std::make_shared<RecICashShopListener>(&log));
    }
};

}

// Each row names a call and the exact body it should post. The body is written as one string, so
// the order of the keys belongs to the expectation and not just their presence.
TEST_F(FightModules, EveryRequestPostsItsKeysInOrder)
{
    // A row holds the module number, the act number, a lambda without captures and the expected
    // body. Arguments count up from 11 by position and strings carry an s, so swapped arguments
    // cannot go unseen: requestViewTeam(11, 12) has to give serverId 11 and playerId 12, and
    // requestTuoguan("s11") a quoted value. Calls without arguments expect {} and not an empty
    // body. requestUseItem(11) passes only the item number, yet its body keeps the key data with
    // null, so a change that drops null keys would break this row.
    const RequestCase cases[] = {
        { 4, 1, [](VQClient& c) { c.modQuest()->requestOpen(); }, "{}" },
        { 4, 2, [](VQClient& c) { c.modQuest()->requestUpdateChapter(11); }, "{\"chapter\":11}" },
        { 4, 3, [](VQClient& c) { c.modQuest()->requestUpdateMission(11, 12); }, "{\"chapter\":11,\"mission\":12}" },
        { 4, 4, [](VQClient& c) { c.modQuest()->requestFight(11, 12); }, "{\"chapter\":11,\"mission\":12}" },
        { 4, 5, [](VQClient& c) { c.modQuest()->requestEat(11); }, "{\"chapter\":11}" },
        { 4, 7, [](VQClient& c) { c.modQuest()->requestRefreshMission(11, 12); }, "{\"chapter\":11,\"mission\":12}" },
        { 4, 8, [](VQClient& c) { c.modQuest()->requestBuyTili(); }, "{}" },
        { 4, 9, [](VQClient& c) { c.modQuest()->requestQueryBuyTili(); }, "{}" },
        { 4, 10, [](VQClient& c) { c.modQuest()->requestSweepMission(11, 12); }, "{\"chapter\":11,\"mission\":12}" },
        { 4, 11, [](VQClient& c) { c.modQuest()->requestKillSweepCd(); }, "{}" },
        { 24, 1, [](VQClient& c) { c.modBattle()->requestOpen(); }, "{}" },
        { 24, 2, [](VQClient& c) { c.modBattle()->requestShowGate(); }, "{}" },
        { 24, 3, [](VQClient& c) { c.modBattle()->requestSelectYestodayBuff("s11"); }, "{\"type\":\"s11\"}" },
        { 24, 4, [](VQClient& c) { c.modBattle()->requestSeleteNodeBuff(11); }, "{\"select\":11}" },
        { 24, 6, [](VQClient& c) { c.modBattle()->requestShowPaihang(11); }, "{\"players\":11}" },
        { 24, 8, [](VQClient& c) { c.modBattle()->requestGainNodePrize(); }, "{}" },
        { 24, 9, [](VQClient& c) { c.modBattle()->requestGainPaihangPrize(); }, "{}" },
        { 27, 11, [](VQClient& c) { c.modWorldBoss()->requestTuoguan("s11"); }, "{\"type\":\"s11\"}" },
        { 27, 1, [](VQClient& c) { c.modWorldBoss()->requestOpen(); }, "{}" },
        { 27, 2, [](VQClient& c) { c.modWorldBoss()->requestEnterFight(); }, "{}" },
        { 27, 3, [](VQClient& c) { c.modWorldBoss()->requestFight("s11"); }, "{\"type\":\"s11\"}" },
        { 27, 5, [](VQClient& c) { c.modWorldBoss()->requestShowPaihang(); }, "{}" },
        { 27, 7, [](VQClient& c) { c.modWorldBoss()->requestGainPaihangPrize(); }, "{}" },
        { 27, 8, [](VQClient& c) { c.modWorldBoss()->requestLeave(); }, "{}" },
        { 13, 1, [](VQClient& c) { c.modArena()->requestOpen(); }, "{}" },
        { 13, 2, [](VQClient& c) { c.modArena()->requestUpdateScore(); }, "{}" },
        { 13, 24, [](VQClient& c) { c.modArena()->requestQueryWorldStatus(); }, "{}" },
        { 13, 4, [](VQClient& c) { c.modArena()->requestOpenPrize(); }, "{}" },
        { 13, 6, [](VQClient& c) { c.modArena()->requestUseItem(11); }, "{\"itemid\":11,\"data\":null}" },
        { 13, 5, [](VQClient& c) { c.modArena()->requestGainPrize(11); }, "{\"prizeId\":11}" },
        { 13, 7, [](VQClient& c) { c.modArena()->requestBuyYiZhi(); }, "{}" },
        { 13, 8, [](VQClient& c) { c.modArena()->requestQueryBuyYiZhi(); }, "{}" },
        { 13, 21, [](VQClient& c) { c.modArena()->requestQueryWorldPlayers(); }, "{}" },
        { 13, 22, [](VQClient& c) { c.modArena()->requestQueryWorldReports(); }, "{}" },
        { 13, 23, [](VQClient& c) { c.modArena()->requestQueryWorldReport(11); }, "{\"reportId\":11}" },
        { 13, 26, [](VQClient& c) { c.modArena()->requestViewTeam(11, 12); }, "{\"serverId\":11,\"playerId\":12}" },
        { 13, 27, [](VQClient& c) { c.modArena()->requestEncourage(11, 12); }, "{\"attr\":11,\"type\":12}" },
        { 13, 28, [](VQClient& c) { c.modArena()->requestWorldGainPrize(11); }, "{\"prizeId\":11}" },
        { 17, 1, [](VQClient& c) { c.modCashShop()->requestRoleRecruit(11); }, "{\"type\":11}" },
        { 17, 3, [](VQClient& c) { c.modCashShop()->requestBuyItem(11, 12); }, "{\"sn\":11,\"count\":12}" },
        { 17, 4, [](VQClient& c) { c.modCashShop()->requestRecruitCooldown(); }, "{}" },
        { 17, 5, [](VQClient& c) { c.modCashShop()->requestOpenMystery(); }, "{}" },
        { 17, 6, [](VQClient& c) { c.modCashShop()->requestRefreshMystery(); }, "{}" },
        { 17, 7, [](VQClient& c) { c.modCashShop()->requestGainMystery(11); }, "{\"id\":11}" },
    };
    // The array is handed over without a count, so adding a row to the table is enough to have it
    // checked.
    checkRequests(cases);
}

// Feeds one batch of replies per module. It checks two things at once: an act with a callback
// leaves its entry, and an act without one leaves the log as it was.
TEST_F(FightModules, EveryReplyReachesItsListenerWithItsRecord)
{
    // A row holds the module number, a JSON array of replies and the expected entries in the order
    // of those replies. The marker value 7 differs from the 0 that an absent number yields. Module
    // 11 shows both: {"type":7} gives "type":7, empty data still reaches onFight with "type":0,
    // and act 1 leaves nothing, so three replies make two entries. The text after && is the field
    // wanted beside the type name. Entries without it belong to replies whose data is empty.
    const ReplyCase cases[] = {
        { 11, "[{\"mod\":11,\"act\":0,\"data\":{\"type\":7}},{\"mod\":11,\"act\":0,\"data\":{}},{\"mod\":11,\"act\":1,\"data\":{}}]",
            { "IFightListener.onFight lumo.net.data.fight::FightReport && \"type\":7", "IFightListener.onFight lumo.net.data.fight::FightReport && \"type\":0" } },
        { 4, "[{\"mod\":4,\"act\":1,\"data\":{\"cd\":7}},{\"mod\":4,\"act\":2,\"data\":{\"chapter\":7}},{\"mod\":4,\"act\":3,\"data\":{\"chapter\":7}},{\"mod\":4,\"act\":5,\"data\":{\"chapter\":7}},{\"mod\":4,\"act\":6,\"data\":{\"type\":7}},{\"mod\":4,\"act\":7,\"data\":{\"chapter\":7}},{\"mod\":4,\"act\":9,\"data\":{\"total\":7}},{\"mod\":4,\"act\":10,\"data\":{\"chapter\":7}},{\"mod\":4,\"act\":11,\"data\":{\"cd\":7}},{\"mod\":4,\"act\":8,\"data\":{}},{\"mod\":4,\"act\":4,\"data\":{}}]",
            { "IQuestListener.onUpdateAll lumo.net.data.player::QuestData && \"cd\":7", "IQuestListener.onUpdateChapter lumo.net.data.player::QuestChapter && \"chapter\":7", "IQuestListener.onUpdateMission lumo.net.data.player::QuestMission && \"chapter\":7", "IQuestListener.onUpdateChapterEat lumo.net.data.player::QuestChapterEat && \"chapter\":7", "IQuestListener.onRandomEvent lumo.net.data.player::RandEventRes && \"type\":7", "IQuestListener.onRefreshMission lumo.net.data.player::QuestRefreshRes && \"chapter\":7", "IQuestListener.onBuyTiliResult lumo.net.data.player::BuyTiliRes && \"total\":7", "IQuestListener.onSweepMissionRes lumo.net.data.player::SweepMissionRes && \"chapter\":7", "IQuestListener.onKillSweepCdRes lumo.net.data.player::KillSweepCdRes && \"cd\":7" } },
        { 24, "[{\"mod\":24,\"act\":1,\"data\":{\"enter\":7}},{\"mod\":24,\"act\":2,\"data\":{\"enter\":7}},{\"mod\":24,\"act\":5,\"data\":{\"gate\":7}},{\"mod\":24,\"act\":3,\"data\":{\"yestodayStars\":7}},{\"mod\":24,\"act\":4,\"data\":{\"gates\":7}},{\"mod\":24,\"act\":6,\"data\":{\"players\":7}},{\"mod\":24,\"act\":7,\"data\":{\"gate\":7}},{\"mod\":24,\"act\":9,\"data\":{\"yinbi\":7}},{\"mod\":24,\"act\":8,\"data\":{}}]",
            { "IBattleListener.onOpenResult lumo.net.data.battle::BattleOpenInfo && \"enter\":7", "IBattleListener.onShowGate lumo.net.data.battle::BattleGateInfo && \"enter\":7", "IBattleListener.onBattleFail lumo.net.data.battle::BattleResult && \"gate\":7", "IBattleListener.onShowYestodayBuff lumo.net.data.battle::BattleYestodayBuff && \"yestodayStars\":7", "IBattleListener.onShowNodeBuff lumo.net.data.battle::BattleNodeBuff && \"gates\":7", "IBattleListener.onPaiHang lumo.net.data.battle::BattlePaiHang && \"players\":7", "IBattleListener.onShowNodePrize lumo.net.data.battle::BattleNodePrize && \"gate\":7", "IBattleListener.onShowPaihangPrize lumo.net.data.battle::BattlePaihangPrize && \"yinbi\":7" } },
        { 27, "[{\"mod\":27,\"act\":1,\"data\":{\"sec\":7}},{\"mod\":27,\"act\":2,\"data\":{\"cd\":7}},{\"mod\":27,\"act\":4,\"data\":{\"count\":7}},{\"mod\":27,\"act\":5,\"data\":{}},{\"mod\":27,\"act\":6,\"data\":{\"quantity\":7}},{\"mod\":27,\"act\":7,\"data\":{\"yinbi\":7}},{\"mod\":27,\"act\":9,\"data\":{}},{\"mod\":27,\"act\":10,\"data\":{\"last\":7}},{\"mod\":27,\"act\":3,\"data\":{}}]",
            { "IWorldBossListener.onOpenResult lumo.net.data.worldboss::WorldBossOpenInfo && \"sec\":7", "IWorldBossListener.onEnterFight lumo.net.data.worldboss::WorldBossPlayerInfo && \"cd\":7", "IWorldBossListener.onPlayerFight lumo.net.data.worldboss::WorldBossAttackInfo && \"count\":7", "IWorldBossListener.onPaiHang lumo.net.data.worldboss::WorldBossPaiHang", "IWorldBossListener.onShowFightPrize lumo.net.data.worldboss::WorldBossFightPrize && \"quantity\":7", "IWorldBossListener.onShowPaihangPrize lumo.net.data.worldboss::WorldBossPaihangPrize && \"yinbi\":7", "IWorldBossListener.onActivePaiHang lumo.net.data.worldboss::WorldBossActivePaiHang", "IWorldBossListener.onShowSummary lumo.net.data.worldboss::WorldBossSummary && \"last\":7" } },
        { 13, "[{\"mod\":13,\"act\":1,\"data\":{\"score\":7}},{\"mod\":13,\"act\":2,\"data\":{\"challenge\":7}},{\"mod\":13,\"act\":3,\"data\":{\"challenge\":7}},{\"mod\":13,\"act\":4,\"data\":{\"challenge\":7}},{\"mod\":13,\"act\":5,\"data\":{\"prizeId\":7}},{\"mod\":13,\"act\":6,\"data\":{\"remainCount\":7}},{\"mod\":13,\"act\":8,\"data\":{\"total\":7}},{\"mod\":13,\"act\":21,\"data\":{\"score\":7}},{\"mod\":13,\"act\":22,\"data\":{}},{\"mod\":13,\"act\":23,\"data\":{\"type\":7}},{\"mod\":13,\"act\":24,\"data\":{\"left\":7}},{\"mod\":13,\"act\":28,\"data\":{\"itemid\":7}},{\"mod\":13,\"act\":7,\"data\":{}},{\"mod\":13,\"act\":25,\"data\":{}}]",
            { "IArenaListener.onArenaPanel lumo.net.data.arena::ArenaPanel && \"score\":7", "IArenaListener.onArenaScore lumo.net.data.arena::ArenaScore && \"challenge\":7", "IArenaListener.onArenaFightResult lumo.net.data.arena::ArenaFightResult && \"challenge\":7", "IArenaListener.onArenaPrizePanel lumo.net.data.arena::ArenaScore && \"challenge\":7", "IArenaListener.onArenaGainPrizeResult lumo.net.data.arena::ArenaPrize && \"prizeId\":7", "IArenaListener.onArenaGainTzfResult lumo.net.data.arena::ArenaChallenge && \"remainCount\":7", "IArenaListener.onArenaQueryBuyYiZhiResult lumo.net.data.arena::BuyYiZhiRes && \"total\":7", "IArenaListener.onOpenWorldPlayers lumo.net.data.arena::ArenaPanel && \"score\":7", "IArenaListener.onOpenWorldReports lumo.net.data.arena::ReportList", "IArenaListener.onOpenWorldReport lumo.net.data.fight::FightReport && \"type\":7", "IArenaListener.onOpenWorldStatus lumo.net.data.arena::Attributes && \"left\":7", "IArenaListener.onGainWorldPrizeRes lumo.net.data.arena::WorldPrizeRes && \"itemid\":7" } },
        { 17, "[{\"mod\":17,\"act\":1,\"data\":{\"item_id\":7}},{\"mod\":17,\"act\":3,\"data\":{\"sn\":7}},{\"mod\":17,\"act\":4,\"data\":{}},{\"mod\":17,\"act\":5,\"data\":{\"freeNum\":7}},{\"mod\":17,\"act\":8,\"data\":{\"freeNum\":7}},{\"mod\":17,\"act\":2,\"data\":{}},{\"mod\":17,\"act\":6,\"data\":{}}]",
            { "ICashShopListener.onRoleRecruit lumo.net.data.cashshop::RecruitRes && \"item_id\":7", "ICashShopListener.onBuyItem lumo.net.data.cashshop::BuyItemRes && \"sn\":7", "ICashShopListener.onRecruitCooldown lumo.net.data.cashshop::RecruitInfoRes", "ICashShopListener.onOpenMystery lumo.net.data.mystery::MysteryData && \"freeNum\":7", "ICashShopListener.updateMystery lumo.net.data.mystery::MysteryData && \"freeNum\":7" } },
    };
    // In five of the batches the silent acts stand last: 8 and 4 for module 4, 8 for module 24, 3
    // for module 27, 7 and 25 for module 13, 2 and 6 for module 17. For module 4 that makes eleven
    // replies and nine entries. Giving one of these acts a callback means adding its entry at the
    // end of the list.
    checkReplies(cases);
}

// Runs its requests in sequence and carries state from step to step. The globals set here stay in
// force for the later sends, and jumps gathers numbers over the whole test, so inserting or moving
// a fight request changes the last expectation.
TEST_F(FightModules, HandWrittenRequestsSendWhatTheirCallersLeft)
{
    // Keeps a list and not just the latest number, so that a hook call too many or too few shows
    // up as well as a wrong value.
    std::vector<int32_t> jumps;
    // Has to be in place before the first fight request, or the number of that request would not
    // be collected.
    UiHooks::setJumpRound = [&](int32_t rounds) { jumps.push_back(rounds); };

    // The nested config object has to arrive as a JSON object of its own and not as a quoted
    // string, and it has to stay ahead of b.
    auto sent = send([](VQClient& c) { c.modPlayer()->requestUserDataSave(obj({ { "config", obj({ { "a", 1 } }) }, { "b", "x" } })); });
    // Looks at the raw text before any normalising. In compact JSON the quote that opens config
    // would stand at index 1, right after the brace. Index 4 leaves three more characters in front
    // of it, which fits a line break and an indent of two spaces. This is the one check here that
    // notices a change of spacing.
    EXPECT_EQ(sent.formValue("data").find("\"config\""), 4u);
    // Parsing and writing the text again brings it to compact form. This and the later body
    // comparisons thus depend on keys, values and order, but not on whitespace.
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"config":{"a":1},"b":"x"})");

    // requestUserChargeResult takes no argument and picks the serial up from this global, so the
    // assignment has to come before the send.
    GlobalVars::cooOrderSerial = "SN-9";
    sent = send([](VQClient& c) { c.modPlayer()->requestUserChargeResult(); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"cooOrderSerial":"SN-9"})");

    // Engravings go along only while their training is switched on.
    GlobalVars::setting = nullptr;
    // With no setting object at all, the switch counts as off: the fifth argument holds "t", yet
    // consumedTuoBens does not appear in the body. The empty fourth list still goes out as [], so
    // it is the switch, and not an empty list, that removes a key.
    sent = send([](VQClient& c) { c.modPlayer()->requestFuse(5, "u", arr({ "a" }), arr(), arr({ "t" })); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"targetId":5,"chuanchengId":"u","consumedSkills":["a"],"consumedEquips":[]})");
    // The step above left the pointer null, so an object has to exist before the next line can
    // write openSkillXL through it.
    GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
    GlobalVars::setting->openSkillXL = true;
    // The mirror case: the fifth argument is left out while the switch is on, and consumedTuoBens
    // appears as []. Taken together, the two calls show that the switch decides whether the key is
    // there and the argument does not.
    sent = send([](VQClient& c) { c.modPlayer()->requestFuse(5, "u", arr(), arr()); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))),
        R"({"targetId":5,"chuanchengId":"u","consumedSkills":[],"consumedEquips":[],"consumedTuoBens":[]})");
    // The act number travels in the query string and not in the form data, and it is read back as
    // text, hence "18" in quotes.
    EXPECT_EQ(sent.queryValue("actId"), "18");

    // The caller supplies the whole body as one object. Its order has to survive, memberPos has to
    // stay although it is 0, and the key inside materials has to remain a string.
    sent = send([](VQClient& c) { c.modEquip()->requestEquipJingLian(obj({ { "materials", obj({ { "25010001", 2 } }) }, { "teamMember", 1 }, { "memberPos", 0 }, { "uid", "e1" } })); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"materials":{"25010001":2},"teamMember":1,"memberPos":0,"uid":"e1"})");

    // The first of four calls that reach the hook. With the second argument left out, the hook
    // receives 1.
    sent = send([](VQClient& c) { c.modBattle()->requestFight(2); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"mobIndex":2})");
    // The returned request is ignored because only the hook matters here: passing true makes it
    // receive 0 instead of 1.
    send([](VQClient& c) { c.modBattle()->requestFight(2, true); });
    // The two arguments differ clearly, so a swap would show: 3 belongs under serverid and 1500
    // under playerid. The keys are all lower case, unlike serverId and playerId in
    // requestViewTeam.
    sent = send([](VQClient& c) { c.modArena()->requestFight(3, 1500); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"serverid":3,"playerid":1500})");
    // Belongs to the same module as the fight above but goes out under its own act, so the act
    // number is what gets checked. The hook receives 1 again.
    sent = send([](VQClient& c) { c.modArena()->requestWorldFight(4); });
    EXPECT_EQ(sent.queryValue("actId"), "25");
    // In order: 1 from requestFight(2), 0 from requestFight(2, true), 1 from the arena fight and 1
    // from the world fight. Comparing the whole list also shows that the five earlier requests did
    // not call the hook. The parentheses around the vector are needed because the preprocessor
    // would otherwise split the macro argument at the commas inside the braces.
    EXPECT_EQ(jumps, (std::vector<int32_t> { 1, 0, 1, 1 }));
}
