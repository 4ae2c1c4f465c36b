/*
 * Drives the client's item, equipment, skill, spirit, jue, collect and chengjiu processors in both
 * directions against fixed expectations. Recording listeners, one per processor, turn each
 * callback into a line of text in a log they share, so a test can compare plain strings in arrival
 * order. The fixture attaches a fresh set of them before each test. One table then pairs request
 * calls with the module number, action number and JSON body they should post, and another pairs
 * batches of reply JSON with the log lines they should cause. The last test covers a processor
 * whose listener is absent or already destroyed.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lumo/net/client/handlers/ChengJiuProcessor.h"
#include "lumo/net/client/handlers/CollectProcessor.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/net/client/handlers/JueProcessor.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/net/client/listeners/IChengJiuListener.h"
#include "lumo/net/client/listeners/ICollectListener.h"
#include "lumo/net/client/listeners/IEquipListener.h"
#include "lumo/net/client/listeners/IItemListener.h"
#include "lumo/net/client/listeners/IJueListener.h"
#include "lumo/net/client/listeners/ISkillListener.h"
#include "lumo/net/client/listeners/ISpiritListener.h"
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanMergeRes.h"
#include "lumo/net/data/canjuan/CanjuanOwnerList.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/CollectData.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/EquipSellRes.h"
#include "lumo/net/data/player/EquipSmeltRes.h"
#include "lumo/net/data/player/ExpCardUseRes.h"
#include "lumo/net/data/player/FragmentBagData.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/net/data/player/MergeStoneRes.h"
#include "lumo/net/data/player/ProbData.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritExchangeRes.h"
#include "lumo/net/data/player/SpiritLearnRes.h"
#include "lumo/net/data/player/SpiritMultiLearnRes.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/SpiritSoulRes.h"
#include "lumo/net/data/player/StoneBagData.h"

#include "ModuleProcessorsFixture.h"

using namespace processors_test;

// The modules of items, equipment, skills, spirit shells, collections, auras and titles: every request's keys and every reply's listener call.
namespace {

// Every override appends exactly one line: the interface and method name, a space, then
// show(data). The reply {"itemid":7} under action 4 gives a line starting
// "IItemListener.onOpenLibao lumo.net.data.player::LibaoData". The reply table matches on these
// strings, so a prefix and its expectation must change together.
class RecIItemListener : public listeners::IItemListener {
public:
    // The log is borrowed: the recorder keeps only the pointer, so the vector has to outlive every
    // callback. Being explicit, the constructor cannot turn a bare vector pointer into a listener
    // by accident.
    explicit RecIItemListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenBag(const runtime::Ref<lumo::net::data::player::ItemBagData>& data) override { mLog->push_back("IItemListener.onOpenBag " + show(data)); }
    // The parameter is declared as ItemData, yet the reply table expects SkillData and EquipData
    // here for some item ids. The line therefore has to show the record's runtime type, which is
    // how the tests see which class the processor built.
    void onItemUpdate(const runtime::Ref<lumo::net::data::player::ItemData>& data) override { mLog->push_back("IItemListener.onItemUpdate " + show(data)); }
    void onOpenLibao(const runtime::Ref<lumo::net::data::player::LibaoData>& data) override { mLog->push_back("IItemListener.onOpenLibao " + show(data)); }
    // Takes the same record type as onOpenLibao, so only the method name in the prefix tells the
    // two replies apart in the log.
    void onOpenBoxes(const runtime::Ref<lumo::net::data::player::LibaoData>& data) override { mLog->push_back("IItemListener.onOpenBoxes " + show(data)); }
    void onUseExpCardRes(const runtime::Ref<lumo::net::data::player::ExpCardUseRes>& data) override { mLog->push_back("IItemListener.onUseExpCardRes " + show(data)); }

private:
    // Not owned. All recorders of a fixture write to the same vector, which keeps calls to
    // different listeners in one overall order.
    std::vector<std::string>* mLog;
};
// Besides records, this interface hands over raw values and a plain integer, so the logged text
// has three shapes: a record name with its fields, bare JSON such as {"k":5}, or a number such as
// 9.
class RecIEquipListener : public listeners::IEquipListener {
public:
    explicit RecIEquipListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenBag(const runtime::Ref<lumo::net::data::player::EquipBagData>& data) override { mLog->push_back("IEquipListener.onOpenBag " + show(data)); }
    void onStrengthResult(const runtime::Ref<lumo::net::data::player::EquipData>& data) override { mLog->push_back("IEquipListener.onStrengthResult " + show(data)); }
    // Four callbacks here carry EquipData: strength result, update, inlay and unlay. Their replies
    // can hold identical data, {"teamMember":7} in the table, so the prefix is what proves that
    // each action reached its own method.
    void onUpdateEquipInfo(const runtime::Ref<lumo::net::data::player::EquipData>& data) override { mLog->push_back("IEquipListener.onUpdateEquipInfo " + show(data)); }
    void onSellEquip(const runtime::Ref<lumo::net::data::player::EquipSellRes>& data) override { mLog->push_back("IEquipListener.onSellEquip " + show(data)); }
    void onOpenFragmentBag(const runtime::Ref<lumo::net::data::player::FragmentBagData>& data) override { mLog->push_back("IEquipListener.onOpenFragmentBag " + show(data)); }
    void onUpdateFragmentInfo(const runtime::Ref<lumo::net::data::player::SoulData>& data) override { mLog->push_back("IEquipListener.onUpdateFragmentInfo " + show(data)); }
    // The data arrives as an untyped Value, not a record, so a null payload still gives a call and
    // is logged as "null". The method name is spelled as the interface has it, and the expected
    // strings use the same spelling.
    void onReslutJingLIian(const runtime::Value& data) override { mLog->push_back("IEquipListener.onReslutJingLIian " + show(data)); }
    void onOpenStoneBag(const runtime::Ref<lumo::net::data::player::StoneBagData>& data) override { mLog->push_back("IEquipListener.onOpenStoneBag " + show(data)); }
    void onMergeStoneRes(const runtime::Ref<lumo::net::data::player::MergeStoneRes>& data) override { mLog->push_back("IEquipListener.onMergeStoneRes " + show(data)); }
    void onInlayStoneRes(const runtime::Ref<lumo::net::data::player::EquipData>& data) override { mLog->push_back("IEquipListener.onInlayStoneRes " + show(data)); }
    void onUnlayStoneRes(const runtime::Ref<lumo::net::data::player::EquipData>& data) override { mLog->push_back("IEquipListener.onUnlayStoneRes " + show(data)); }
    void onSmeltEquip(const runtime::Ref<lumo::net::data::player::EquipSmeltRes>& data) override { mLog->push_back("IEquipListener.onSmeltEquip " + show(data)); }
    void onReslutRecart(const runtime::Value& data) override { mLog->push_back("IEquipListener.onReslutRecart " + show(data)); }
    // Receives a bare integer taken from the reply's "ret" field. The table feeds it as the number
    // 9 and as the string "22010001", and expects both to be logged as plain digits.
    void onShowMerge(int32_t data) override { mLog->push_back("IEquipListener.onShowMerge " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// Records come from two namespaces, player and canjuan, and the expected lines include the
// namespace, so a record built from the wrong one would not match.
class RecISkillListener : public listeners::ISkillListener {
public:
    explicit RecISkillListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenBag(const runtime::Ref<lumo::net::data::player::SkillBagData>& data) override { mLog->push_back("ISkillListener.onOpenBag " + show(data)); }
    // Can be called with a null record: the table expects "ISkillListener.onLevelUp null" for a
    // null payload but a SkillData line for an empty object. The text form has to cope with both
    // and keep them distinct.
    void onLevelUp(const runtime::Ref<lumo::net::data::player::SkillData>& data) override { mLog->push_back("ISkillListener.onLevelUp " + show(data)); }
    void onCanjuanList(const runtime::Ref<lumo::net::data::canjuan::CanjuanBag>& data) override { mLog->push_back("ISkillListener.onCanjuanList " + show(data)); }
    // Two actions lead here, 4 and 10, matching the owner queries by canjuan id and by skill id.
    // The log line does not say which action caused it, so the table relies on seeing it twice.
    void onCanjuanOwnerList(const runtime::Ref<lumo::net::data::canjuan::CanjuanOwnerList>& data) override { mLog->push_back("ISkillListener.onCanjuanOwnerList " + show(data)); }
    void onCanjuanMergeRes(const runtime::Ref<lumo::net::data::canjuan::CanjuanMergeRes>& data) override { mLog->push_back("ISkillListener.onCanjuanMergeRes " + show(data)); }
    void onCanjuanRobberyRes(const runtime::Ref<lumo::net::data::canjuan::CanjuanRobRes>& data) override { mLog->push_back("ISkillListener.onCanjuanRobberyRes " + show(data)); }
    void onCanjuanSingleSkillData(const runtime::Ref<lumo::net::data::canjuan::CanjuanSkill>& data) override { mLog->push_back("ISkillListener.onCanjuanSingleSkillData " + show(data)); }
    void onSkillInfo(const runtime::Ref<lumo::net::data::player::SkillData>& data) override { mLog->push_back("ISkillListener.onSkillInfo " + show(data)); }
    void onLevelUpProb(const runtime::Ref<lumo::net::data::player::ProbData>& data) override { mLog->push_back("ISkillListener.onLevelUpProb " + show(data)); }
    // Gets the "num" field itself and not a record, so a reply without that field is logged as 0.
    void onCanjuanNum(int32_t data) override { mLog->push_back("ISkillListener.onCanjuanNum " + show(data)); }
    void onUpdateTuoBen(const runtime::Ref<lumo::net::data::player::ItemData>& data) override { mLog->push_back("ISkillListener.onUpdateTuoBen " + show(data)); }
    void onUpdateSuiPian(const runtime::Ref<lumo::net::data::player::SimpleItemData>& data) override { mLog->push_back("ISkillListener.onUpdateSuiPian " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// Two of these callbacks, onLevelUp and onUpdateSpiritInfo, share SpiritData, while the single and
// multiple learn results use separate record types. The logged type name therefore also checks
// which class was chosen for actions 5 and 7.
class RecISpiritListener : public listeners::ISpiritListener {
public:
    explicit RecISpiritListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpen(const runtime::Ref<lumo::net::data::player::SpiritPanelData>& data) override { mLog->push_back("ISpiritListener.onOpen " + show(data)); }
    // Like the skill counterpart, this is expected to run even when no record could be made, and
    // then logs "null".
    void onLevelUp(const runtime::Ref<lumo::net::data::player::SpiritData>& data) override { mLog->push_back("ISpiritListener.onLevelUp " + show(data)); }
    void onQuerySoulRes(const runtime::Ref<lumo::net::data::player::SpiritSoulRes>& data) override { mLog->push_back("ISpiritListener.onQuerySoulRes " + show(data)); }
    void onExchangeSpiritRes(const runtime::Ref<lumo::net::data::player::SpiritExchangeRes>& data) override { mLog->push_back("ISpiritListener.onExchangeSpiritRes " + show(data)); }
    void onSpiritLearnRes(const runtime::Ref<lumo::net::data::player::SpiritLearnRes>& data) override { mLog->push_back("ISpiritListener.onSpiritLearnRes " + show(data)); }
    void onUpdateSpiritInfo(const runtime::Ref<lumo::net::data::player::SpiritData>& data) override { mLog->push_back("ISpiritListener.onUpdateSpiritInfo " + show(data)); }
    void onSpiritMultiLearnRes(const runtime::Ref<lumo::net::data::player::SpiritMultiLearnRes>& data) override { mLog->push_back("ISpiritListener.onSpiritMultiLearnRes " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// The list reply and the upgrade reply use different records, JueListData and JueData, so each
// logged line checks both the callback and the type that was built.
class RecIJueListener : public listeners::IJueListener {
public:
    explicit RecIJueListener(std::vector<std::string>* log) : mLog(log) {}
    void onJueInfoList(const runtime::Ref<lumo::net::data::player::JueListData>& data) override { mLog->push_back("IJueListener.onJueInfoList " + show(data)); }
    void onUpgradeJue(const runtime::Ref<lumo::net::data::player::JueData>& data) override { mLog->push_back("IJueListener.onUpgradeJue " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// All three callbacks receive CollectData, and the table sends each an empty object. The method
// name is thus the only thing separating role, skill and equip replies, and a copied prefix here
// would hide a routing mistake.
class RecICollectListener : public listeners::ICollectListener {
public:
    explicit RecICollectListener(std::vector<std::string>* log) : mLog(log) {}
    void onRoleCollections(const runtime::Ref<lumo::net::data::player::CollectData>& data) override { mLog->push_back("ICollectListener.onRoleCollections " + show(data)); }
    void onSkillCollections(const runtime::Ref<lumo::net::data::player::CollectData>& data) override { mLog->push_back("ICollectListener.onSkillCollections " + show(data)); }
    void onEquipCollections(const runtime::Ref<lumo::net::data::player::CollectData>& data) override { mLog->push_back("ICollectListener.onEquipCollections " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// Has a single callback, reached by action 2 of module 31. The table also sends action 1 and lists
// no line for it.
class RecIChengJiuListener : public listeners::IChengJiuListener {
public:
    explicit RecIChengJiuListener(std::vector<std::string>* log) : mLog(log) {}
    void onUpdateOne(const runtime::Ref<lumo::net::data::player::ChengJiuInfo>& data) override { mLog->push_back("IChengJiuListener.onUpdateOne " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Adds the recorders to the shared fixture, which supplies the client, the log, and the helpers
// for checking requests and replies. A processor used by a new test here needs its recorder
// attached in SetUp, or its callbacks leave no trace in the log.
class ItemModules : public ModuleProcessors {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the lines after it dereference client and hand out
        // the address of the log.
        ModuleProcessors::SetUp();
        // A processor does not keep its listener alive, as the last test shows for spirit.
        // Assigning the new shared pointer directly would leave it without an owner at the end of
        // the statement, so it goes through keep, which has to hold on to it for the test's
        // duration.
        client->modItem()->listener = keep(std::make_shared<RecIItemListener>(&log));
        client->modEquip()->listener = keep(std::make_shared<RecIEquipListener>(&log));
        client->modSkill()->listener = keep(std::make_shared<RecISkillListener>(&log));
        client->modSpirit()->listener = keep(std::make_shared<RecISpiritListener>(&log));
        client->modJue()->listener = keep(std::make_shared<RecIJueListener>(&log));
        client->modCollect()->listener = keep(std::make_shared<RecICollectListener>(&log));
        client->modChengJiu()->listener = keep(std::make_shared<RecIChengJiuListener>(&log));
    }
};

}

// Calls each request method with recognisable arguments and compares what is posted. Several
// requests have the same body, for example selling and smelting equipment, or levelling a skill
// and asking for its probability, so the action number matters as much as the JSON.
TEST_F(ItemModules, EveryRequestPostsItsKeysInOrder)
{
    // Each row holds module, action, call and expected body. Scalar arguments count up from 11 by
    // position and strings carry the same count, so requestInlayStone(11, "s12", 13) must give
    // stoneid 11, uid "s12" and pos 13, and two swapped arguments show at once. Arrays mix a
    // number with "a" to cover both element types. A request without arguments still posts {}, and
    // requestUseItem adds a "data" key holding null that no argument supplies.
    const RequestCase cases[] = {
        { 7, 1, [](VQClient& c) { c.modItem()->requestOpenBag(); }, "{}" },
        { 7, 2, [](VQClient& c) { c.modItem()->requestUseItem(11); }, "{\"itemid\":11,\"data\":null}" },
        { 7, 6, [](VQClient& c) { c.modItem()->requestOpenBoxes(11, 12); }, "{\"itemid\":11,\"count\":12}" },
        { 7, 5, [](VQClient& c) { c.modItem()->requestUseExpCard(11, 12, 13); }, "{\"itemid\":11,\"roleid\":12,\"num\":13}" },
        { 5, 1, [](VQClient& c) { c.modEquip()->requestOpenBag(); }, "{}" },
        { 5, 2, [](VQClient& c) { c.modEquip()->requestStrength(11, 12, "s13"); }, "{\"teamMember\":11,\"memberPos\":12,\"uid\":\"s13\"}" },
        { 5, 4, [](VQClient& c) { c.modEquip()->requestSellEquip(arr({11, "a"})); }, "{\"equips\":[11,\"a\"]}" },
        { 5, 6, [](VQClient& c) { c.modEquip()->requestMergeFragment(11); }, "{\"fragmentId\":11}" },
        { 5, 7, [](VQClient& c) { c.modEquip()->requestOpenFragmentBag(); }, "{}" },
        { 5, 11, [](VQClient& c) { c.modEquip()->requestOpenStoneBag(); }, "{}" },
        { 5, 12, [](VQClient& c) { c.modEquip()->requestMergeStone(11, 12); }, "{\"itemid\":11,\"quantity\":12}" },
        { 5, 13, [](VQClient& c) { c.modEquip()->requestInlayStone(11, "s12", 13); }, "{\"stoneid\":11,\"uid\":\"s12\",\"pos\":13}" },
        { 5, 14, [](VQClient& c) { c.modEquip()->requestUnlayStone("s11", 12); }, "{\"uid\":\"s11\",\"pos\":12}" },
        { 5, 15, [](VQClient& c) { c.modEquip()->requestSmeltEquip(arr({11, "a"})); }, "{\"equips\":[11,\"a\"]}" },
        { 5, 16, [](VQClient& c) { c.modEquip()->requestRecast(11, 12, "s13", 14); }, "{\"teamMember\":11,\"memberPos\":12,\"uid\":\"s13\",\"type\":14}" },
        { 6, 1, [](VQClient& c) { c.modSkill()->requestOpenBag(); }, "{}" },
        { 6, 2, [](VQClient& c) { c.modSkill()->requestLevelUp(11, 12, "s13", arr({14, "a"})); }, "{\"teamMember\":11,\"memberPos\":12,\"uid\":\"s13\",\"consumes\":[14,\"a\"]}" },
        { 6, 3, [](VQClient& c) { c.modSkill()->requestCanjuanList(); }, "{}" },
        { 6, 4, [](VQClient& c) { c.modSkill()->requestCanjuanOwnerQuery(11); }, "{\"canjuan_id\":11}" },
        { 6, 5, [](VQClient& c) { c.modSkill()->requestCanjuanMerge(11); }, "{\"skill_id\":11}" },
        { 6, 6, [](VQClient& c) { c.modSkill()->requestCanjuanRobbery(11, 12, 13); }, "{\"sid\":11,\"pid\":12,\"cid\":13}" },
        { 6, 9, [](VQClient& c) { c.modSkill()->requestLevelUpProb(11, 12, "s13", arr({14, "a"})); }, "{\"teamMember\":11,\"memberPos\":12,\"uid\":\"s13\",\"consumes\":[14,\"a\"]}" },
        { 6, 10, [](VQClient& c) { c.modSkill()->requestCanjuanOwnerQueryBySkillID(11); }, "{\"skill_id\":11}" },
        { 6, 12, [](VQClient& c) { c.modSkill()->requestRobberyBack(11, 12); }, "{\"serverid\":11,\"playerid\":12}" },
        { 6, 14, [](VQClient& c) { c.modSkill()->requestSellTuoben(arr({11, "a"})); }, "{\"tuids\":[11,\"a\"]}" },
        { 6, 15, [](VQClient& c) { c.modSkill()->requestEquipTuoben(11, 12, "s13", "s14", 15); }, "{\"teamMember\":11,\"memberPos\":12,\"suid\":\"s13\",\"tuid\":\"s14\",\"pos\":15}" },
        { 6, 16, [](VQClient& c) { c.modSkill()->requestRemoveTuoben(11, 12, "s13", 14); }, "{\"teamMember\":11,\"memberPos\":12,\"suid\":\"s13\",\"pos\":14}" },
        { 6, 17, [](VQClient& c) { c.modSkill()->requestExchangeTuoben(11); }, "{\"id\":11}" },
        { 32, 1, [](VQClient& c) { c.modSpirit()->requestOpenPanel(); }, "{}" },
        { 32, 2, [](VQClient& c) { c.modSpirit()->requestLevelUp(11, 12, "s13", arr({14, "a"})); }, "{\"teamMember\":11,\"memberPos\":12,\"uid\":\"s13\",\"consumes\":[14,\"a\"]}" },
        { 32, 3, [](VQClient& c) { c.modSpirit()->requestQuerySoul(); }, "{}" },
        { 32, 4, [](VQClient& c) { c.modSpirit()->requestExchangeSpirit(11); }, "{\"itemid\":11}" },
        { 32, 5, [](VQClient& c) { c.modSpirit()->requestLearnSpirit(11); }, "{\"type\":11}" },
        { 14, 1, [](VQClient& c) { c.modJue()->requestQueryJueInfo(); }, "{}" },
        { 14, 2, [](VQClient& c) { c.modJue()->requestUpgradeJue("s11", obj({{"k", 12}})); }, "{\"jue\":\"s11\",\"roles\":{\"k\":12}}" },
        { 12, 1, [](VQClient& c) { c.modCollect()->requestRole(); }, "{}" },
        { 12, 2, [](VQClient& c) { c.modCollect()->requestSkill(); }, "{}" },
        { 12, 3, [](VQClient& c) { c.modCollect()->requestEquip(); }, "{}" },
    };
    // The rows are captureless lambdas that take the client as a parameter, so the table needs
    // nothing from the fixture until this call runs it.
    checkRequests(cases);
}

// Sends each module a batch of replies and checks the resulting callbacks, including the behaviour
// for empty, null and wrongly typed payloads, which differs between actions.
TEST_F(ItemModules, EveryReplyReachesItsListenerWithItsRecord)
{
    // Each row gives a module, a JSON array of replies, and the expected lines in order; text
    // after && names a field the record should show. Lines can be fewer than replies: module 6
    // sends 20 and expects 18, because action 11 with null data and action 14 cause no call.
    // Action 11 with {} still yields 0, and action 2 with null still calls onLevelUp. For module
    // 7, item ids 21010015, 22010001 and 26000029 under action 3 select SkillData, EquipData and
    // ItemData. For module 32, data 0 counts as null, whereas {} builds an empty record.
    const ReplyCase cases[] = {
        { 7, "[{\"mod\":7,\"act\":1,\"data\":{}},{\"mod\":7,\"act\":4,\"data\":{\"itemid\":7}},{\"mod\":7,\"act\":6,\"data\":{\"itemid\":7}},{\"mod\":7,\"act\":5,\"data\":{\"roleId\":7}},{\"mod\":7,\"act\":3,\"data\":{\"itemid\":21010015}},{\"mod\":7,\"act\":3,\"data\":{\"itemid\":22010001}},{\"mod\":7,\"act\":3,\"data\":{\"itemid\":26000029}},{\"mod\":7,\"act\":3,\"data\":{}},{\"mod\":7,\"act\":3,\"data\":null},{\"mod\":7,\"act\":2,\"data\":{}}]",
            { "IItemListener.onOpenBag lumo.net.data.player::ItemBagData", "IItemListener.onOpenLibao lumo.net.data.player::LibaoData && \"itemid\":7", "IItemListener.onOpenBoxes lumo.net.data.player::LibaoData && \"itemid\":7", "IItemListener.onUseExpCardRes lumo.net.data.player::ExpCardUseRes && \"roleId\":7", "IItemListener.onItemUpdate lumo.net.data.player::SkillData", "IItemListener.onItemUpdate lumo.net.data.player::EquipData", "IItemListener.onItemUpdate lumo.net.data.player::ItemData", "IItemListener.onItemUpdate lumo.net.data.player::ItemData" } },
        { 5, "[{\"mod\":5,\"act\":1,\"data\":{}},{\"mod\":5,\"act\":2,\"data\":{\"teamMember\":7}},{\"mod\":5,\"act\":3,\"data\":{\"teamMember\":7}},{\"mod\":5,\"act\":4,\"data\":{\"yinbi\":7}},{\"mod\":5,\"act\":7,\"data\":{}},{\"mod\":5,\"act\":8,\"data\":{\"id\":7}},{\"mod\":5,\"act\":9,\"data\":{\"k\":5}},{\"mod\":5,\"act\":11,\"data\":{}},{\"mod\":5,\"act\":12,\"data\":{\"from\":7}},{\"mod\":5,\"act\":13,\"data\":{\"teamMember\":7}},{\"mod\":5,\"act\":14,\"data\":{\"teamMember\":7}},{\"mod\":5,\"act\":15,\"data\":{\"yinbi\":7}},{\"mod\":5,\"act\":16,\"data\":{\"k\":5}},{\"mod\":5,\"act\":6,\"data\":{\"ret\":9}},{\"mod\":5,\"act\":6,\"data\":{\"ret\":\"22010001\"}},{\"mod\":5,\"act\":6,\"data\":{}},{\"mod\":5,\"act\":6,\"data\":null},{\"mod\":5,\"act\":9,\"data\":null},{\"mod\":5,\"act\":5,\"data\":{}},{\"mod\":5,\"act\":10,\"data\":{}}]",
            { "IEquipListener.onOpenBag lumo.net.data.player::EquipBagData", "IEquipListener.onStrengthResult lumo.net.data.player::EquipData && \"teamMember\":7", "IEquipListener.onUpdateEquipInfo lumo.net.data.player::EquipData && \"teamMember\":7", "IEquipListener.onSellEquip lumo.net.data.player::EquipSellRes && \"yinbi\":7", "IEquipListener.onOpenFragmentBag lumo.net.data.player::FragmentBagData", "IEquipListener.onUpdateFragmentInfo lumo.net.data.player::SoulData && \"id\":7", "IEquipListener.onReslutJingLIian {\"k\":5}", "IEquipListener.onOpenStoneBag lumo.net.data.player::StoneBagData", "IEquipListener.onMergeStoneRes lumo.net.data.player::MergeStoneRes && \"from\":7", "IEquipListener.onInlayStoneRes lumo.net.data.player::EquipData && \"teamMember\":7", "IEquipListener.onUnlayStoneRes lumo.net.data.player::EquipData && \"teamMember\":7", "IEquipListener.onSmeltEquip lumo.net.data.player::EquipSmeltRes && \"yinbi\":7", "IEquipListener.onReslutRecart {\"k\":5}", "IEquipListener.onShowMerge 9", "IEquipListener.onShowMerge 22010001", "IEquipListener.onShowMerge 0", "IEquipListener.onReslutJingLIian null" } },
        { 6, "[{\"mod\":6,\"act\":1,\"data\":{}},{\"mod\":6,\"act\":2,\"data\":{\"teamMember\":7}},{\"mod\":6,\"act\":3,\"data\":{}},{\"mod\":6,\"act\":4,\"data\":{}},{\"mod\":6,\"act\":10,\"data\":{}},{\"mod\":6,\"act\":5,\"data\":{\"skill_id\":7}},{\"mod\":6,\"act\":6,\"data\":{\"win\":7}},{\"mod\":6,\"act\":7,\"data\":{\"skill_id\":7}},{\"mod\":6,\"act\":8,\"data\":{\"teamMember\":7}},{\"mod\":6,\"act\":9,\"data\":{\"prob\":7}},{\"mod\":6,\"act\":11,\"data\":{\"num\":9}},{\"mod\":6,\"act\":18,\"data\":{\"teamMember\":7}},{\"mod\":6,\"act\":19,\"data\":{\"itemid\":7}},{\"mod\":6,\"act\":2,\"data\":null},{\"mod\":6,\"act\":2,\"data\":{}},{\"mod\":6,\"act\":9,\"data\":null},{\"mod\":6,\"act\":11,\"data\":{\"num\":3}},{\"mod\":6,\"act\":11,\"data\":{}},{\"mod\":6,\"act\":11,\"data\":null},{\"mod\":6,\"act\":14,\"data\":{}}]",
            { "ISkillListener.onOpenBag lumo.net.data.player::SkillBagData", "ISkillListener.onLevelUp lumo.net.data.player::SkillData && \"teamMember\":7", "ISkillListener.onCanjuanList lumo.net.data.canjuan::CanjuanBag", "ISkillListener.onCanjuanOwnerList lumo.net.data.canjuan::CanjuanOwnerList", "ISkillListener.onCanjuanOwnerList lumo.net.data.canjuan::CanjuanOwnerList", "ISkillListener.onCanjuanMergeRes lumo.net.data.canjuan::CanjuanMergeRes && \"skill_id\":7", "ISkillListener.onCanjuanRobberyRes lumo.net.data.canjuan::CanjuanRobRes && \"win\":7", "ISkillListener.onCanjuanSingleSkillData lumo.net.data.canjuan::CanjuanSkill && \"skill_id\":7", "ISkillListener.onSkillInfo lumo.net.data.player::SkillData && \"teamMember\":7", "ISkillListener.onLevelUpProb lumo.net.data.player::ProbData && \"prob\":7", "ISkillListener.onCanjuanNum 9", "ISkillListener.onUpdateTuoBen lumo.net.data.player::ItemData && \"teamMember\":7", "ISkillListener.onUpdateSuiPian lumo.net.data.player::SimpleItemData && \"itemid\":7", "ISkillListener.onLevelUp null", "ISkillListener.onLevelUp lumo.net.data.player::SkillData", "ISkillListener.onLevelUpProb null", "ISkillListener.onCanjuanNum 3", "ISkillListener.onCanjuanNum 0" } },
        { 32, "[{\"mod\":32,\"act\":1,\"data\":{\"pos\":7}},{\"mod\":32,\"act\":2,\"data\":{\"teamMember\":7}},{\"mod\":32,\"act\":3,\"data\":{\"soul\":7}},{\"mod\":32,\"act\":4,\"data\":{\"soul\":7}},{\"mod\":32,\"act\":5,\"data\":{\"pos\":7}},{\"mod\":32,\"act\":7,\"data\":{\"pos\":7}},{\"mod\":32,\"act\":6,\"data\":{\"teamMember\":7}},{\"mod\":32,\"act\":2,\"data\":null},{\"mod\":32,\"act\":2,\"data\":0},{\"mod\":32,\"act\":2,\"data\":{}}]",
            { "ISpiritListener.onOpen lumo.net.data.player::SpiritPanelData && \"pos\":7", "ISpiritListener.onLevelUp lumo.net.data.player::SpiritData && \"teamMember\":7", "ISpiritListener.onQuerySoulRes lumo.net.data.player::SpiritSoulRes && \"soul\":7", "ISpiritListener.onExchangeSpiritRes lumo.net.data.player::SpiritExchangeRes && \"soul\":7", "ISpiritListener.onSpiritLearnRes lumo.net.data.player::SpiritLearnRes && \"pos\":7", "ISpiritListener.onSpiritMultiLearnRes lumo.net.data.player::SpiritMultiLearnRes && \"pos\":7", "ISpiritListener.onUpdateSpiritInfo lumo.net.data.player::SpiritData && \"teamMember\":7", "ISpiritListener.onLevelUp null", "ISpiritListener.onLevelUp null", "ISpiritListener.onLevelUp lumo.net.data.player::SpiritData" } },
        { 14, "[{\"mod\":14,\"act\":1,\"data\":{}},{\"mod\":14,\"act\":2,\"data\":{\"level\":7}}]",
            { "IJueListener.onJueInfoList lumo.net.data.player::JueListData", "IJueListener.onUpgradeJue lumo.net.data.player::JueData && \"level\":7" } },
        { 12, "[{\"mod\":12,\"act\":1,\"data\":{}},{\"mod\":12,\"act\":2,\"data\":{}},{\"mod\":12,\"act\":3,\"data\":{}}]",
            { "ICollectListener.onRoleCollections lumo.net.data.player::CollectData", "ICollectListener.onSkillCollections lumo.net.data.player::CollectData", "ICollectListener.onEquipCollections lumo.net.data.player::CollectData" } },
        { 31, "[{\"mod\":31,\"act\":2,\"data\":{\"id\":7}},{\"mod\":31,\"act\":1,\"data\":{}}]",
            { "IChengJiuListener.onUpdateOne lumo.net.data.player::ChengJiuInfo && \"id\":7" } },
    };
    // Replies that should cause no call have no marker of their own in the table; they show only
    // as a missing line, so adding one means leaving the expected list as it is.
    checkReplies(cases);
}

// Covers two ways of having no listener: the reference was cleared, or the object behind it is
// gone. Both batches end with a module 3 reply whose callback is logged, which proves that
// processing went on past the unheard replies.
TEST_F(ItemModules, RepliesWithoutAListenerAreDroppedQuietly)
{
    // Undoes the attachment made in SetUp for this one processor; the other listeners stay in
    // place, so the player callback can still be logged.
    client->modItem()->listener.reset();
    // The two item replies take different routes, one opening the bag and one choosing a record
    // type by item id, so both are tried without a listener before the closing module 3 reply.
    deliver(R"([{"mod":7,"act":1,"data":{}},{"mod":7,"act":3,"data":{"itemid":1}},{"mod":3,"act":3,"data":{}}])", 1);
    // Compares the whole log, not just its last entry, so any extra callback would fail the test
    // as well.
    EXPECT_EQ(log, (std::vector<std::string> { "IPlayerListener.onEnterGame" }));

    // A listener its owner let go is not kept alive by the processor, and is not called.
    auto spirit = std::make_shared<RecISpiritListener>(&log);
    // Replaces the recorder from SetUp with one whose only strong reference is the local variable,
    // putting its lifetime under this test's control.
    client->modSpirit()->listener = spirit;
    // Must be taken before the reset below, since afterwards the local pointer no longer leads to
    // the object. A weak pointer observes the lifetime without prolonging it.
    std::weak_ptr<RecISpiritListener> watch = spirit;
    spirit.reset();
    // Holds only if the assignment to the processor took no ownership. With a strong reference
    // there, the recorder would still exist at this point.
    EXPECT_TRUE(watch.expired());
    // Removes the entry left by the first batch; otherwise the exact comparison below would find
    // onEnterGame twice.
    log.clear();
    // The processor's reference was never cleared here, it merely points at a destroyed object, so
    // the spirit reply checks that expiry is noticed before the call.
    deliver(R"([{"mod":32,"act":1,"data":{}},{"mod":3,"act":3,"data":{}}])", 1);
    EXPECT_EQ(log, (std::vector<std::string> { "IPlayerListener.onEnterGame" }));
}
