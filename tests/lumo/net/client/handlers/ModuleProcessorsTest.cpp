/*
 * Checks the client's module processors from both ends of the wire: what a request method posts,
 * and which listener method a reply message reaches. Each test gets a fresh client on a fixture
 * server, with recorders that turn listener calls into text lines in one shared log. Two large
 * tables cover the regular cases, using send for the outgoing half and deliver for the incoming
 * half. The other tests take what a table row cannot show: global state read while sending, UI
 * hooks, listeners that are gone, and the module registry. Log lines follow message order, so
 * expectations are positional.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lumo/common/Constants.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/idea/activity/ActivityProcessor.h"
#include "lumo/idea/fb/FBProcessor.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/client/handlers/CaiQuanProcessor.h"
#include "lumo/net/client/handlers/CanBaiProcessor.h"
#include "lumo/net/client/handlers/CashshopProcessor.h"
#include "lumo/net/client/handlers/ChengJiuProcessor.h"
#include "lumo/net/client/handlers/ChijiProcessor.h"
#include "lumo/net/client/handlers/CollectProcessor.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/client/handlers/DieProcessor.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/client/handlers/FightProcessor.h"
#include "lumo/net/client/handlers/FriendProcessor.h"
#include "lumo/net/client/handlers/FudiProcessor.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/net/client/handlers/JueProcessor.h"
#include "lumo/net/client/handlers/LTHuodongProcessor.h"
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"
#include "lumo/net/client/handlers/MailProcessor.h"
#include "lumo/net/client/handlers/MessageProcessor.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/QuestProcessor.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/net/client/handlers/TeaProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/client/handlers/WorldBossProcessor.h"
#include "lumo/net/client/handlers/XuyuanProcessor.h"
#include "lumo/net/client/handlers/ZhaoCaiProcessor.h"
#include "lumo/net/client/handlers/ZhidianProcessor.h"
#include "lumo/net/client/listeners/IAccountListener.h"
#include "lumo/net/client/listeners/IArenaListener.h"
#include "lumo/net/client/listeners/IBanghuiListener.h"
#include "lumo/net/client/listeners/IBattleListener.h"
#include "lumo/net/client/listeners/ICaiQuanListener.h"
#include "lumo/net/client/listeners/ICanBaiListener.h"
#include "lumo/net/client/listeners/ICashShopListener.h"
#include "lumo/net/client/listeners/IChengJiuListener.h"
#include "lumo/net/client/listeners/IChiJiListener.h"
#include "lumo/net/client/listeners/ICollectListener.h"
#include "lumo/net/client/listeners/IContinuousLoginListener.h"
#include "lumo/net/client/listeners/ICzHuodongListener.h"
#include "lumo/net/client/listeners/IDieListener.h"
#include "lumo/net/client/listeners/IEquipListener.h"
#include "lumo/net/client/listeners/IFightListener.h"
#include "lumo/net/client/listeners/IFriendListener.h"
#include "lumo/net/client/listeners/IFudiListener.h"
#include "lumo/net/client/listeners/IItemListener.h"
#include "lumo/net/client/listeners/IJueListener.h"
#include "lumo/net/client/listeners/ILTHuodongListener.h"
#include "lumo/net/client/listeners/IMailListener.h"
#include "lumo/net/client/listeners/IMessageListener.h"
#include "lumo/net/client/listeners/IPlayerListener.h"
#include "lumo/net/client/listeners/IQuestListener.h"
#include "lumo/net/client/listeners/IRoleListener.h"
#include "lumo/net/client/listeners/ISkillListener.h"
#include "lumo/net/client/listeners/ISpiritListener.h"
#include "lumo/net/client/listeners/ITeaListener.h"
#include "lumo/net/client/listeners/ITeamListener.h"
#include "lumo/net/client/listeners/IWorldBossListener.h"
#include "lumo/net/client/listeners/IXuyuanListener.h"
#include "lumo/net/client/listeners/IZhaoCaiListener.h"
#include "lumo/net/client/listeners/IZhidianListener.h"
#include "lumo/net/client/listeners/IlevelPrizeListener.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/net/data/account/LoginRes.h"
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaFightResult.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaPrize.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/net/data/arena/Attributes.h"
#include "lumo/net/data/arena/BuyYiZhiRes.h"
#include "lumo/net/data/arena/ReportList.h"
#include "lumo/net/data/arena/WorldPrizeRes.h"
#include "lumo/net/data/banghui/BangApplyRes.h"
#include "lumo/net/data/banghui/BangCaiquanResult.h"
#include "lumo/net/data/banghui/BangCaiquanStatus.h"
#include "lumo/net/data/banghui/BangContribRes.h"
#include "lumo/net/data/banghui/BangContribStatus.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/net/data/banghui/BangPrizes.h"
#include "lumo/net/data/banghui/BangRes.h"
#include "lumo/net/data/banghui/BangWarJoinStatus.h"
#include "lumo/net/data/banghui/BangWarLingStatus.h"
#include "lumo/net/data/banghui/BangWarMemberList.h"
#include "lumo/net/data/banghui/BangWarPrize.h"
#include "lumo/net/data/banghui/BangWarPrizeStatus.h"
#include "lumo/net/data/banghui/BangWarRankList.h"
#include "lumo/net/data/banghui/BanghuiDetail.h"
#include "lumo/net/data/banghui/BanghuiList.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/net/data/banghui/BanghuiOpenInfo.h"
#include "lumo/net/data/banghui/ChangeRankRes.h"
#include "lumo/net/data/battle/BattleGateInfo.h"
#include "lumo/net/data/battle/BattleNodeBuff.h"
#include "lumo/net/data/battle/BattleNodePrize.h"
#include "lumo/net/data/battle/BattleOpenInfo.h"
#include "lumo/net/data/battle/BattlePaiHang.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/net/data/battle/BattleResult.h"
#include "lumo/net/data/battle/BattleYestodayBuff.h"
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanMergeRes.h"
#include "lumo/net/data/canjuan/CanjuanOwnerList.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/cashshop/BuyItemRes.h"
#include "lumo/net/data/cashshop/RecruitInfoRes.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/net/data/huodong/CanBaiSignResult.h"
#include "lumo/net/data/huodong/ChiJiRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/net/data/huodong/ConsumeRankList.h"
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/ContinuousLoginState.h"
#include "lumo/net/data/huodong/Die.h"
#include "lumo/net/data/huodong/DieGain.h"
#include "lumo/net/data/huodong/DieOpenRes.h"
#include "lumo/net/data/huodong/DieRes.h"
#include "lumo/net/data/huodong/FudiGainResult.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongGainRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/XuyuanRes.h"
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"
#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"
#include "lumo/net/data/huodong/cz/CzHuodongGainRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/mail/MailLen.h"
#include "lumo/net/data/mail/MailList.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/net/data/mystery/MysteryData.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/ChargeResult.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/CollectData.h"
#include "lumo/net/data/player/DailyLoginRes.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/EquipSellRes.h"
#include "lumo/net/data/player/EquipSmeltRes.h"
#include "lumo/net/data/player/ExpCardUseRes.h"
#include "lumo/net/data/player/FirstChargeRes.h"
#include "lumo/net/data/player/FirstChargeYuanbaoRes.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/FragmentBagData.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/net/data/player/FriendRemoveInfo.h"
#include "lumo/net/data/player/FuseRes.h"
#include "lumo/net/data/player/HistoryItem.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"
#include "lumo/net/data/player/KillSweepCdRes.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/net/data/player/LoginGainRes.h"
#include "lumo/net/data/player/MergeStoneRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/ProbData.h"
#include "lumo/net/data/player/QuestChapter.h"
#include "lumo/net/data/player/QuestChapterEat.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/net/data/player/QuestMission.h"
#include "lumo/net/data/player/QuestRefreshRes.h"
#include "lumo/net/data/player/RandEventRes.h"
#include "lumo/net/data/player/RearrangeTeamRes.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/RoleTrainRes.h"
#include "lumo/net/data/player/RoleTransRes.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SoulBreakRes.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/SoulRecruitRes.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritExchangeRes.h"
#include "lumo/net/data/player/SpiritLearnRes.h"
#include "lumo/net/data/player/SpiritMultiLearnRes.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/SpiritSoulRes.h"
#include "lumo/net/data/player/StoneBagData.h"
#include "lumo/net/data/player/SweepMissionRes.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/net/data/player/TiliRecoverRes.h"
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"
#include "lumo/net/data/worldboss/WorldBossAttackInfo.h"
#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/net/data/worldboss/WorldBossPaiHang.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/net/data/worldboss/WorldBossPlayerInfo.h"
#include "lumo/net/data/worldboss/WorldBossSummary.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"
#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/displays/team/DisciplePage.h"
#include "platforms/PlatformConstants.h"
#include "runtime/JSON.h"
#include "support/GameServerFixture.h"
#include "support/ManualLoop.h"

using namespace lumo::net::client;
using lumo::game::GlobalVars;
using runtime::JSON;
using runtime::Value;
using testing_support::GameServerFixture;

namespace {

// Entries are set in the order of the list. The tests compare JSON as text, so the order written
// at the call is the order the expected string has to show. Calling obj() with no entries gives an
// empty object, which is not the same as null.
Value obj(std::initializer_list<std::pair<std::string_view, Value>> entries = {})
{
    Value o = Value::newObject();
    for (const auto& [key, value] : entries)
        o.set(key, value);
    return o;
}

// Elements may be of mixed kinds: arr({11, "a"}) shows up as [11,"a"] in the posted JSON. With no
// arguments the result is an empty array, which the fuse request posts as "consumedEquips":[].
Value arr(std::initializer_list<Value> items = {}) { return Value::newArray(runtime::ValueArray(items)); }

// A record as a plain value, through the names its class declares.
Value dumpRecord(lumo::net::data::ProtoObj& record)
{
    // Held in a std::function because a lambda has no name of its own to recurse by. Capturing by
    // reference holds here, since plain is called only while this call of dumpRecord is still
    // running.
    std::function<Value(const Value&)> plain = [&](const Value& v) -> Value {
        // The record test comes before the array test and the fallback, so a nested record becomes
        // an object of its declared fields instead of reaching JSON::stringify as a runtime
        // object. Records are expected to nest without a cycle, because each one is followed to
        // its end.
        if (auto nested = v.as<lumo::net::data::ProtoObj>())
            return dumpRecord(*nested);
        if (v.isArray()) {
            Value out = Value::newArray();
            // Arrays are rebuilt element by element through plain, so records in an array, or in
            // an array inside an array, are unpacked as well. The source array is left as it was.
            for (const Value& e : v.asArray())
                out.push(plain(e));
            return out;
        }
        // Numbers, strings, nulls and plain objects end up here and are passed on whole. The
        // members of a plain object are not searched, so only records reached directly or through
        // arrays are expanded.
        return v;
    };
    Value out = Value::newObject();
    // The output follows the order of allFields(), which makes the text predictable enough to
    // compare in full. An ErrorCode made from null data, for example, is expected as
    // {"result":0,"err_msg":null}, with result first.
    for (const auto* f : record.recordTable().allFields())
        out.set(f->name, plain(record.getProperty(f->name)));
    return out;
}

// The show overloads give each kind of listener argument one fixed spelling, picked by overload
// resolution at compile time. An int such as 9 is logged as 9, and this is also how each of the
// two ints of handleLTGainNum is printed.
std::string show(int32_t v) { return std::to_string(v); }
// A plain string is logged without quotes, so a random name reads abc and not "abc". A string
// wrapped in a Value would take the next overload instead and come out quoted, as JSON.
std::string show(const std::string& v) { return v; }
// A null Value prints as null, the same text the Ref overload gives for an empty reference. The
// lines "onReslutJingLIian null" and "onLevelUp null" therefore look alike, although one argument
// is a Value and the other a Ref.
std::string show(const Value& v) { return JSON::stringify(v); }
// The class name is asked of the object and not taken from T. That is how a listener declared with
// Ref<ItemData> can log SkillData or EquipData, which the item rows rely on to check the record's
// real class. An empty reference is logged as null, with no class name in front.
template <class T>
std::string show(const runtime::Ref<T>& record)
{
    return record ? record->className() + " " + JSON::stringify(dumpRecord(*record)) : "null";
}
// Lists are logged without a class name, joined by commas with no spaces, so two records give
// [{...},{...}] and an empty list gives []. Elements are dereferenced without a test, so a list
// passed in must not hold an empty reference.
template <class T>
std::string show(const std::vector<runtime::Ref<T>>& list)
{
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i)
        out += (i ? "," : "") + JSON::stringify(dumpRecord(*list[i]));
    return out + "]";
}

// Records the account module. Written as module/act, its row sends ten messages and expects nine
// lines: 2/1 with null data calls nothing, while 2/4 with null data still calls
// onCreatePlayerResult, with an ErrorCode at its default values.
class RecIAccountListener : public listeners::IAccountListener {
public:
    // The log belongs to the fixture, and a recorder keeps a bare pointer to it, so it may be
    // called only while the fixture lives. All recorders of one test share that vector, which puts
    // calls to different listeners into a single order that the tests can compare.
    explicit RecIAccountListener(std::vector<std::string>* log) : mLog(log) {}
    // The value arrives as an int even when the message holds text: {"v":"12"} is logged as 12,
    // just as {"v":9} is logged as 9. The literal in front must spell interface and method
    // exactly, because matches compares a line from its first character.
    void onVersion(int32_t data) override { mLog->push_back("IAccountListener.onVersion " + show(data)); }
    void onLoginResult(const runtime::Ref<lumo::net::data::account::LoginRes>& data) override { mLog->push_back("IAccountListener.onLoginResult " + show(data)); }
    // The processor unpacks the message before the call: {"name":"Ann"} arrives as the bare string
    // Ann, not as a record. The line is therefore compared in full in the table.
    void onRandomName(const std::string& data) override { mLog->push_back("IAccountListener.onRandomName " + show(data)); }
    // The replies 2/4, 2/5 and 2/6 all carry an ErrorCode with the same sample, {"result":7}. Only
    // the method name in the line shows that the processor kept the three acts apart.
    void onCreatePlayerResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) override { mLog->push_back("IAccountListener.onCreatePlayerResult " + show(data)); }
    void onCreateAccountResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) override { mLog->push_back("IAccountListener.onCreateAccountResult " + show(data)); }
    void onChangePassResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) override { mLog->push_back("IAccountListener.onChangePassResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Four of these methods share one act, 10/0, and the position inside the message picks among them:
// 1 goes to onMessagePubNotice, 2 to onMessageChat, 3 to onMessageFamilyChat and 4 to
// onMessageHint. Position 5 and null data reach no method, so seven messages leave five lines.
class RecIMessageListener : public listeners::IMessageListener {
public:
    explicit RecIMessageListener(std::vector<std::string>* log) : mLog(log) {}
    // The expected lines for the four position-based methods stop at the method name. They settle
    // the route a message takes, while the content of the logged MessageChat is not compared.
    void onMessageChat(const runtime::Ref<lumo::net::data::message::MessageChat>& data) override { mLog->push_back("IMessageListener.onMessageChat " + show(data)); }
    void onMessageHint(const runtime::Ref<lumo::net::data::message::MessageChat>& data) override { mLog->push_back("IMessageListener.onMessageHint " + show(data)); }
    void onMessagePubNotice(const runtime::Ref<lumo::net::data::message::MessageChat>& data) override { mLog->push_back("IMessageListener.onMessagePubNotice " + show(data)); }
    // Fed by 10/1 and not by 10/0, with a MessageChatItem in place of a MessageChat. The row
    // checks its content too: {"itemid":7} must come back as "itemid":7.
    void onUpdateMessageItem(const runtime::Ref<lumo::net::data::message::MessageChatItem>& data) override { mLog->push_back("IMessageListener.onUpdateMessageItem " + show(data)); }
    void onMessageFamilyChat(const runtime::Ref<lumo::net::data::message::MessageChat>& data) override { mLog->push_back("IMessageListener.onMessageFamilyChat " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Three of the four mail messages end in a call: 15/1, 15/2 and 15/4. The 15/5 message is in the
// row to show that the act of requestQueryPrize brings no listener call of its own.
class RecIMailListener : public listeners::IMailListener {
public:
    explicit RecIMailListener(std::vector<std::string>* log) : mLog(log) {}
    void onMailList(const runtime::Ref<lumo::net::data::mail::MailList>& data) override { mLog->push_back("IMailListener.onMailList " + show(data)); }
    // The act number 15/2 means different things in the two directions. requestSendMail posts it
    // with serverid, playerid and content, while an incoming 15/2 is read as a MailItem and
    // delivered here.
    void onPushMail(const runtime::Ref<lumo::net::data::mail::MailItem>& data) override { mLog->push_back("IMailListener.onPushMail " + show(data)); }
    // The request table has no entry for 15/4, so this method is exercised from the reply side
    // alone, with {"count":7}.
    void onMailLen(const runtime::Ref<lumo::net::data::mail::MailLen>& data) override { mLog->push_back("IMailListener.onMailLen " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Acts 21/1 to 21/12 each lead to a method of their own, so twelve messages give twelve lines.
// Three record types serve them all: FriendInfoRes, FriendInfo and FriendRemoveInfo. Within one
// type the logged method name is the only thing that tells neighbouring acts apart.
class RecIFriendListener : public listeners::IFriendListener {
public:
    explicit RecIFriendListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryFriend(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) override { mLog->push_back("IFriendListener.onQueryFriend " + show(data)); }
    void onQueryEnemy(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) override { mLog->push_back("IFriendListener.onQueryEnemy " + show(data)); }
    void onQueryFollow(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) override { mLog->push_back("IFriendListener.onQueryFollow " + show(data)); }
    void onSearchFriend(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) override { mLog->push_back("IFriendListener.onSearchFriend " + show(data)); }
    // The replies 21/5 to 21/8 hold a FriendInfo keyed by server_id, although the requests with
    // the same act numbers post sid and pid. A key copied from the request side would not be found
    // in this record.
    void onAddFriendRequest(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) override { mLog->push_back("IFriendListener.onAddFriendRequest " + show(data)); }
    void onFollowPlayer(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) override { mLog->push_back("IFriendListener.onFollowPlayer " + show(data)); }
    void onAddFriendConfirm(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) override { mLog->push_back("IFriendListener.onAddFriendConfirm " + show(data)); }
    void onAddFriendReject(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) override { mLog->push_back("IFriendListener.onAddFriendReject " + show(data)); }
    // 21/9 returns to the list type FriendInfoRes after four acts with a single FriendInfo, so the
    // record type cannot be derived from the neighbouring act numbers.
    void onQueryFriendRequest(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) override { mLog->push_back("IFriendListener.onQueryFriendRequest " + show(data)); }
    // The three removals, 21/10 to 21/12, use the short key sid, unlike the FriendInfo methods
    // above. The sample {"sid":7} must reappear as "sid":7 in the line.
    void onRemoveFriend(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& data) override { mLog->push_back("IFriendListener.onRemoveFriend " + show(data)); }
    void onRemoveEnemy(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& data) override { mLog->push_back("IFriendListener.onRemoveEnemy " + show(data)); }
    void onRemoveFollow(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& data) override { mLog->push_back("IFriendListener.onRemoveFollow " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Records, raw Values and one call without an argument meet in this recorder. Its row sends 23
// messages and expects 20 lines, because 3/7, 3/13 and 3/21 call nothing. Other tests put a 3/3 at
// the end of a reply and use its line as an end marker, and one test derives from this class to
// replace a single method.
class RecIPlayerListener : public listeners::IPlayerListener {
public:
    explicit RecIPlayerListener(std::vector<std::string>* log) : mLog(log) {}
    // The processor has already stored the record in GlobalVars::playerData when this runs; a test
    // of its own checks that order. The table compares only the level from the sample, 12, and
    // leaves the other fields of the record open.
    void onLoadPlayerRes(const runtime::Ref<lumo::net::data::player::PlayerData>& data) override { mLog->push_back("IPlayerListener.onLoadPlayerRes " + show(data)); }
    // The sample holds a null team next to level 3, so the row shows that a TeamRes without a team
    // still reaches the listener as a record.
    void onLoadTeamRes(const runtime::Ref<lumo::net::data::player::TeamRes>& data) override { mLog->push_back("IPlayerListener.onLoadTeamRes " + show(data)); }
    // The data comes through as an untyped Value, so its keys are logged as the server sent them:
    // {"4":1200,"9":5} stays that way. Being complete, such a line is compared to its end, without
    // a class name or a contained part.
    void onUpdateStat(const runtime::Value& data) override { mLog->push_back("IPlayerListener.onUpdateStat " + show(data)); }
    void onPlayerRename(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) override { mLog->push_back("IPlayerListener.onPlayerRename " + show(data)); }
    // Nested data survives as well: {"config":{"a":1}} is logged unchanged. The matching save
    // request posts its object in the same free form, which is why neither direction goes through
    // a record class.
    void onUserData(const runtime::Value& data) override { mLog->push_back("IPlayerListener.onUserData " + show(data)); }
    void onHistoryData(const runtime::Ref<lumo::net::data::player::HistoryRes>& data) override { mLog->push_back("IPlayerListener.onHistoryData " + show(data)); }
    void onHistoryItemUpdate(const runtime::Ref<lumo::net::data::player::HistoryItem>& data) override { mLog->push_back("IPlayerListener.onHistoryItemUpdate " + show(data)); }
    // The call has no argument, so {} and {"anything":1} in the two 3/3 messages give identical
    // lines. The row expects the line twice, at the position of each message.
    void onEnterGame() override { mLog->push_back("IPlayerListener.onEnterGame"); }
    void onUserChargeResult(const runtime::Ref<lumo::net::data::player::ChargeResult>& data) override { mLog->push_back("IPlayerListener.onUserChargeResult " + show(data)); }
    // 3/11 and 3/12 both carry {"charge":7}, yet they end in different record types,
    // FirstChargeRes here and FirstChargeYuanbaoRes in the next method. The class name in the line
    // is what proves that the right type was built.
    void onFirstChargeResult(const runtime::Ref<lumo::net::data::player::FirstChargeRes>& data) override { mLog->push_back("IPlayerListener.onFirstChargeResult " + show(data)); }
    void onFirstChargeYuanbao(const runtime::Ref<lumo::net::data::player::FirstChargeYuanbaoRes>& data) override { mLog->push_back("IPlayerListener.onFirstChargeYuanbao " + show(data)); }
    void onTiliRecoverRes(const runtime::Ref<lumo::net::data::player::TiliRecoverRes>& data) override { mLog->push_back("IPlayerListener.onTiliRecoverRes " + show(data)); }
    // requestGainLoginGift posts act 3/15, and a reply with that number is a DailyLoginRes, logged
    // here. The LoginGainRes of the next method comes with 3/16, an act the request table does not
    // list, so the two names must not be paired by guesswork.
    void onDailyLoginRes(const runtime::Ref<lumo::net::data::player::DailyLoginRes>& data) override { mLog->push_back("IPlayerListener.onDailyLoginRes " + show(data)); }
    void onLoginGainRes(const runtime::Ref<lumo::net::data::player::LoginGainRes>& data) override { mLog->push_back("IPlayerListener.onLoginGainRes " + show(data)); }
    // Reply 3/18 carries targetId, the same key that requestFuse posts under the same act number.
    // That request is checked in the hand-written test and not in the table.
    void onFuseRes(const runtime::Ref<lumo::net::data::player::FuseRes>& data) override { mLog->push_back("IPlayerListener.onFuseRes " + show(data)); }
    // RoleBiguanRes serves both 3/20 and 3/22. The act between them, 3/21, has a request but no
    // listener call, so it stands at the end of the row among the silent messages.
    void onOpenBiguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& data) override { mLog->push_back("IPlayerListener.onOpenBiguanRes " + show(data)); }
    void onRoleChuguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& data) override { mLog->push_back("IPlayerListener.onRoleChuguanRes " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Seven of the ten messages for module 8 are logged; 8/3, 8/20 and 8/21 have requests but call no
// listener. For 8/21 the visible effect is on an open page instead, which the ascend test further
// down checks through a UI hook.
class RecIRoleListener : public listeners::IRoleListener {
public:
    explicit RecIRoleListener(std::vector<std::string>* log) : mLog(log) {}
    void onRoleBagData(const runtime::Ref<lumo::net::data::player::RoleBagData>& data) override { mLog->push_back("IRoleListener.onRoleBagData " + show(data)); }
    void onRoleTrain(const runtime::Ref<lumo::net::data::player::RoleTrainRes>& data) override { mLog->push_back("IRoleListener.onRoleTrain " + show(data)); }
    // Reached by 8/4, the act of requestQueryRoleInfo. Request and reply agree on the key role_id
    // here, which is not so for the transfer reply below.
    void onUpdateRoleInfo(const runtime::Ref<lumo::net::data::player::RoleData>& data) override { mLog->push_back("IRoleListener.onUpdateRoleInfo " + show(data)); }
    void onSoulRecruitRes(const runtime::Ref<lumo::net::data::player::SoulRecruitRes>& data) override { mLog->push_back("IRoleListener.onSoulRecruitRes " + show(data)); }
    // The reply names the giving role src_role_id, where requestRoleTransExp posted from_id. The
    // two directions of 8/6 need their own keys, and the row checks the reply's one.
    void onRoleTransExpRes(const runtime::Ref<lumo::net::data::player::RoleTransRes>& data) override { mLog->push_back("IRoleListener.onRoleTransExpRes " + show(data)); }
    // Called for 8/7, which has no entry in the request table. The record type SoulData is shared
    // with onUpdateFragmentInfo of the equip recorder, and both rows use {"id":7}.
    void onUpdateSoulInfo(const runtime::Ref<lumo::net::data::player::SoulData>& data) override { mLog->push_back("IRoleListener.onUpdateSoulInfo " + show(data)); }
    void onSoulBreakThrough(const runtime::Ref<lumo::net::data::player::SoulBreakRes>& data) override { mLog->push_back("IRoleListener.onSoulBreakThrough " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Shows three ways of treating absent data within one module. 9/1 and 9/5 with null data still
// call, passing an empty reference, and 9/9 without its key passes 0, but 9/9 with null data calls
// nothing. Ten messages therefore give nine lines.
class RecITeamListener : public listeners::ITeamListener {
public:
    explicit RecITeamListener(std::vector<std::string>* log) : mLog(log) {}
    // The row expects both a TeamMember and, for null data, the text null. An implementation of
    // this interface has to be ready for an empty reference here and in onShowTeam.
    void onUpdateMember(const runtime::Ref<lumo::net::data::player::TeamMember>& data) override { mLog->push_back("ITeamListener.onUpdateMember " + show(data)); }
    void onShowTeam(const runtime::Ref<lumo::net::data::player::TeamData>& data) override { mLog->push_back("ITeamListener.onShowTeam " + show(data)); }
    void onRearrangeTeam(const runtime::Ref<lumo::net::data::player::RearrangeTeamRes>& data) override { mLog->push_back("ITeamListener.onRearrangeTeam " + show(data)); }
    // Fed by 9/11, while the listed requests of module 9 end at 9/10. The FormationData is
    // recognised in the row by "open":7.
    void onUpdataFormation(const runtime::Ref<lumo::net::data::player::FormationData>& data) override { mLog->push_back("ITeamListener.onUpdataFormation " + show(data)); }
    // The processor hands over succ as an int and uses 0 when the key is absent: {"succ":9},
    // {"succ":1} and {} are logged as 9, 1 and 0. A 0 can thus mean that the server sent no succ
    // at all.
    void onActivityFormationSucc(int32_t data) override { mLog->push_back("ITeamListener.onActivityFormationSucc " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Ten messages leave eight lines, since 7/2 and the 7/3 with null data call nothing. The four 7/3
// messages that do call all reach onItemUpdate, and the interest of their lines lies in the class
// name.
class RecIItemListener : public listeners::IItemListener {
public:
    explicit RecIItemListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenBag(const runtime::Ref<lumo::net::data::player::ItemBagData>& data) override { mLog->push_back("IItemListener.onOpenBag " + show(data)); }
    // The item id decides which record class arrives: 21010015 gives SkillData, 22010001 gives
    // EquipData, and 26000029 gives ItemData, as does a message without an id. All of them have to
    // fit Ref<ItemData>, so the first two must stay usable as ItemData.
    void onItemUpdate(const runtime::Ref<lumo::net::data::player::ItemData>& data) override { mLog->push_back("IItemListener.onItemUpdate " + show(data)); }
    // 7/4 and 7/6 both bring a LibaoData with {"itemid":7}, here and in onOpenBoxes. Only 7/6 has
    // a listed request, requestOpenBoxes; the table has none for 7/4.
    void onOpenLibao(const runtime::Ref<lumo::net::data::player::LibaoData>& data) override { mLog->push_back("IItemListener.onOpenLibao " + show(data)); }
    void onOpenBoxes(const runtime::Ref<lumo::net::data::player::LibaoData>& data) override { mLog->push_back("IItemListener.onOpenBoxes " + show(data)); }
    // The reply spells its key roleId, while requestUseExpCard posts roleid under the same act,
    // 7/5. The difference in case matters, because record fields are read by exact name in
    // dumpRecord and the row looks for "roleId":7.
    void onUseExpCardRes(const runtime::Ref<lumo::net::data::player::ExpCardUseRes>& data) override { mLog->push_back("IItemListener.onUseExpCardRes " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Twenty messages leave 17 lines. The silent ones are 5/5, 5/10 and the 5/6 with null data.
// Records, raw Values and one int arrive side by side, so the lines of this row differ in whether
// they carry a class name.
class RecIEquipListener : public listeners::IEquipListener {
public:
    explicit RecIEquipListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenBag(const runtime::Ref<lumo::net::data::player::EquipBagData>& data) override { mLog->push_back("IEquipListener.onOpenBag " + show(data)); }
    // EquipData with {"teamMember":7} serves four acts: 5/2 here, 5/3 for onUpdateEquipInfo, and
    // 5/13 and 5/14 for the two stone methods. Apart from the method name their lines are the
    // same, so a mix-up of acts would show only there.
    void onStrengthResult(const runtime::Ref<lumo::net::data::player::EquipData>& data) override { mLog->push_back("IEquipListener.onStrengthResult " + show(data)); }
    void onUpdateEquipInfo(const runtime::Ref<lumo::net::data::player::EquipData>& data) override { mLog->push_back("IEquipListener.onUpdateEquipInfo " + show(data)); }
    // The reply to a sale is an EquipSellRes and the one to smelting an EquipSmeltRes. Both
    // samples are {"yinbi":7}, and both requests post the same equips list, so act number and
    // class name keep 5/4 and 5/15 apart.
    void onSellEquip(const runtime::Ref<lumo::net::data::player::EquipSellRes>& data) override { mLog->push_back("IEquipListener.onSellEquip " + show(data)); }
    void onOpenFragmentBag(const runtime::Ref<lumo::net::data::player::FragmentBagData>& data) override { mLog->push_back("IEquipListener.onOpenFragmentBag " + show(data)); }
    void onUpdateFragmentInfo(const runtime::Ref<lumo::net::data::player::SoulData>& data) override { mLog->push_back("IEquipListener.onUpdateFragmentInfo " + show(data)); }
    // Null data is passed on to the listener: 5/9 with null is logged as null. The message just
    // before it in the row, 5/6 with null, calls nothing, so the treatment of null differs between
    // acts of the same module.
    void onReslutJingLIian(const runtime::Value& data) override { mLog->push_back("IEquipListener.onReslutJingLIian " + show(data)); }
    void onOpenStoneBag(const runtime::Ref<lumo::net::data::player::StoneBagData>& data) override { mLog->push_back("IEquipListener.onOpenStoneBag " + show(data)); }
    void onMergeStoneRes(const runtime::Ref<lumo::net::data::player::MergeStoneRes>& data) override { mLog->push_back("IEquipListener.onMergeStoneRes " + show(data)); }
    void onInlayStoneRes(const runtime::Ref<lumo::net::data::player::EquipData>& data) override { mLog->push_back("IEquipListener.onInlayStoneRes " + show(data)); }
    void onUnlayStoneRes(const runtime::Ref<lumo::net::data::player::EquipData>& data) override { mLog->push_back("IEquipListener.onUnlayStoneRes " + show(data)); }
    void onSmeltEquip(const runtime::Ref<lumo::net::data::player::EquipSmeltRes>& data) override { mLog->push_back("IEquipListener.onSmeltEquip " + show(data)); }
    // 5/16 is handed over as a raw Value, so {"k":5} appears as sent. No record class stands
    // between the message and the listener, which must look up the keys itself.
    void onReslutRecart(const runtime::Value& data) override { mLog->push_back("IEquipListener.onReslutRecart " + show(data)); }
    // The argument is the ret of 5/6, converted to int. 9 stays 9, the text "22010001" becomes
    // 22010001, and a message without ret gives 0; with null data the method is not called.
    void onShowMerge(int32_t data) override { mLog->push_back("IEquipListener.onShowMerge " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Twenty messages leave 18 lines; 6/14 and the 6/11 with null data are the silent ones. The second
// half of the row repeats acts 6/2, 6/9 and 6/11 with null or empty data to pin down how each of
// them reacts.
class RecISkillListener : public listeners::ISkillListener {
public:
    explicit RecISkillListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenBag(const runtime::Ref<lumo::net::data::player::SkillBagData>& data) override { mLog->push_back("ISkillListener.onOpenBag " + show(data)); }
    // Null data and an empty object are kept apart. For 6/2 with null the line ends in null, for
    // {} it names a SkillData record, so a listener can tell a failed lookup of data from a record
    // without values only by testing the reference.
    void onLevelUp(const runtime::Ref<lumo::net::data::player::SkillData>& data) override { mLog->push_back("ISkillListener.onLevelUp " + show(data)); }
    void onCanjuanList(const runtime::Ref<lumo::net::data::canjuan::CanjuanBag>& data) override { mLog->push_back("ISkillListener.onCanjuanList " + show(data)); }
    // Two acts end here, 6/4 and 6/10, which match the two ways to ask: by canjuan_id or by
    // skill_id. The line does not reveal the act, so the row simply expects the same text twice in
    // a row.
    void onCanjuanOwnerList(const runtime::Ref<lumo::net::data::canjuan::CanjuanOwnerList>& data) override { mLog->push_back("ISkillListener.onCanjuanOwnerList " + show(data)); }
    void onCanjuanMergeRes(const runtime::Ref<lumo::net::data::canjuan::CanjuanMergeRes>& data) override { mLog->push_back("ISkillListener.onCanjuanMergeRes " + show(data)); }
    // The reply to 6/6 is recognised by "win":7. requestRobberyBack uses another act, 6/12, for
    // which the reply row has no message.
    void onCanjuanRobberyRes(const runtime::Ref<lumo::net::data::canjuan::CanjuanRobRes>& data) override { mLog->push_back("ISkillListener.onCanjuanRobberyRes " + show(data)); }
    void onCanjuanSingleSkillData(const runtime::Ref<lumo::net::data::canjuan::CanjuanSkill>& data) override { mLog->push_back("ISkillListener.onCanjuanSingleSkillData " + show(data)); }
    void onSkillInfo(const runtime::Ref<lumo::net::data::player::SkillData>& data) override { mLog->push_back("ISkillListener.onSkillInfo " + show(data)); }
    // As with onLevelUp, null data becomes an empty reference and is logged as null. The request
    // of the same act, 6/9, posts the same four keys as the real level-up in 6/2, so the act
    // number carries the difference.
    void onLevelUpProb(const runtime::Ref<lumo::net::data::player::ProbData>& data) override { mLog->push_back("ISkillListener.onLevelUpProb " + show(data)); }
    // num becomes an int, with 0 for an absent key: {"num":9}, {"num":3} and {} give 9, 3 and 0.
    // Null data is dropped before it gets here, unlike in the two level-up methods.
    void onCanjuanNum(int32_t data) override { mLog->push_back("ISkillListener.onCanjuanNum " + show(data)); }
    // 6/18 and 6/19 have no counterpart in the request table. The first brings an ItemData with
    // "teamMember":7, the second a SimpleItemData with "itemid":7, so type and key both differ
    // between this method and the next.
    void onUpdateTuoBen(const runtime::Ref<lumo::net::data::player::ItemData>& data) override { mLog->push_back("ISkillListener.onUpdateTuoBen " + show(data)); }
    void onUpdateSuiPian(const runtime::Ref<lumo::net::data::player::SimpleItemData>& data) override { mLog->push_back("ISkillListener.onUpdateSuiPian " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// All ten messages of this module are logged. The row lists 32/7 before 32/6, and the expected
// lines follow that order, since the log records the order of the messages and not that of the act
// numbers.
class RecISpiritListener : public listeners::ISpiritListener {
public:
    explicit RecISpiritListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpen(const runtime::Ref<lumo::net::data::player::SpiritPanelData>& data) override { mLog->push_back("ISpiritListener.onOpen " + show(data)); }
    // Both null and the number 0 arrive as an empty reference for 32/2, and {} arrives as a
    // SpiritData. The server thus has two spellings for having no record, and the row covers each
    // of them.
    void onLevelUp(const runtime::Ref<lumo::net::data::player::SpiritData>& data) override { mLog->push_back("ISpiritListener.onLevelUp " + show(data)); }
    void onQuerySoulRes(const runtime::Ref<lumo::net::data::player::SpiritSoulRes>& data) override { mLog->push_back("ISpiritListener.onQuerySoulRes " + show(data)); }
    void onExchangeSpiritRes(const runtime::Ref<lumo::net::data::player::SpiritExchangeRes>& data) override { mLog->push_back("ISpiritListener.onExchangeSpiritRes " + show(data)); }
    // 32/5 and 32/7 both carry {"pos":7}, but the first ends here and the second in
    // onSpiritMultiLearnRes. The request table has one learning request, requestLearnSpirit with
    // 32/5, so the multiple form appears on the reply side only.
    void onSpiritLearnRes(const runtime::Ref<lumo::net::data::player::SpiritLearnRes>& data) override { mLog->push_back("ISpiritListener.onSpiritLearnRes " + show(data)); }
    void onUpdateSpiritInfo(const runtime::Ref<lumo::net::data::player::SpiritData>& data) override { mLog->push_back("ISpiritListener.onUpdateSpiritInfo " + show(data)); }
    void onSpiritMultiLearnRes(const runtime::Ref<lumo::net::data::player::SpiritMultiLearnRes>& data) override { mLog->push_back("ISpiritListener.onSpiritMultiLearnRes " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Module 11 has no entry in the request table, so this recorder is exercised from the reply side
// alone. Of three messages, 11/1 calls nothing, and the two 11/0 messages give the two expected
// lines.
class RecIFightListener : public listeners::IFightListener {
public:
    explicit RecIFightListener(std::vector<std::string>* log) : mLog(log) {}
    // For {} the line must contain "type":0, which shows that a report without a type still
    // arrives and that its type is then 0. The same record class also reaches the arena listener,
    // through 13/23.
    void onFight(const runtime::Ref<lumo::net::data::fight::FightReport>& data) override { mLog->push_back("IFightListener.onFight " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Eleven messages leave nine lines. The silent ones are 4/4 and 4/8, the acts of requestFight and
// requestBuyTili, so their outcome does not come back under the number that was posted.
class RecIQuestListener : public listeners::IQuestListener {
public:
    explicit RecIQuestListener(std::vector<std::string>* log) : mLog(log) {}
    // 4/1 and 4/11 both use {"cd":7} as their sample, so QuestData here and KillSweepCdRes in the
    // last method are told apart by class and method name.
    void onUpdateAll(const runtime::Ref<lumo::net::data::player::QuestData>& data) override { mLog->push_back("IQuestListener.onUpdateAll " + show(data)); }
    void onUpdateChapter(const runtime::Ref<lumo::net::data::player::QuestChapter>& data) override { mLog->push_back("IQuestListener.onUpdateChapter " + show(data)); }
    void onUpdateMission(const runtime::Ref<lumo::net::data::player::QuestMission>& data) override { mLog->push_back("IQuestListener.onUpdateMission " + show(data)); }
    void onUpdateChapterEat(const runtime::Ref<lumo::net::data::player::QuestChapterEat>& data) override { mLog->push_back("IQuestListener.onUpdateChapterEat " + show(data)); }
    // Fed by 4/6, an act that no listed request of module 4 posts. The RandEventRes is recognised
    // by "type":7.
    void onRandomEvent(const runtime::Ref<lumo::net::data::player::RandEventRes>& data) override { mLog->push_back("IQuestListener.onRandomEvent " + show(data)); }
    void onRefreshMission(const runtime::Ref<lumo::net::data::player::QuestRefreshRes>& data) override { mLog->push_back("IQuestListener.onRefreshMission " + show(data)); }
    // Fed by 4/9, the act of requestQueryBuyTili. A 4/8, the act of requestBuyTili, reaches no
    // method, so a caller waiting for a result has to listen for 4/9.
    void onBuyTiliResult(const runtime::Ref<lumo::net::data::player::BuyTiliRes>& data) override { mLog->push_back("IQuestListener.onBuyTiliResult " + show(data)); }
    void onSweepMissionRes(const runtime::Ref<lumo::net::data::player::SweepMissionRes>& data) override { mLog->push_back("IQuestListener.onSweepMissionRes " + show(data)); }
    void onKillSweepCdRes(const runtime::Ref<lumo::net::data::player::KillSweepCdRes>& data) override { mLog->push_back("IQuestListener.onKillSweepCdRes " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Nine messages leave eight lines. The silent one is 24/8, the act of requestGainNodePrize; the
// node prize itself comes as 24/7. The row is not sorted by act, with 24/5 standing third, and the
// expected calls keep the same order.
class RecIBattleListener : public listeners::IBattleListener {
public:
    explicit RecIBattleListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenResult(const runtime::Ref<lumo::net::data::battle::BattleOpenInfo>& data) override { mLog->push_back("IBattleListener.onOpenResult " + show(data)); }
    void onShowGate(const runtime::Ref<lumo::net::data::battle::BattleGateInfo>& data) override { mLog->push_back("IBattleListener.onShowGate " + show(data)); }
    // The method takes the general BattleResult from 24/5 and is recognised by "gate":7.
    // onShowNodePrize uses the same key and value, so the class name has to settle which of the
    // two was built.
    void onBattleFail(const runtime::Ref<lumo::net::data::battle::BattleResult>& data) override { mLog->push_back("IBattleListener.onBattleFail " + show(data)); }
    void onShowYestodayBuff(const runtime::Ref<lumo::net::data::battle::BattleYestodayBuff>& data) override { mLog->push_back("IBattleListener.onShowYestodayBuff " + show(data)); }
    void onShowNodeBuff(const runtime::Ref<lumo::net::data::battle::BattleNodeBuff>& data) override { mLog->push_back("IBattleListener.onShowNodeBuff " + show(data)); }
    // players is both the key posted by requestShowPaihang under 24/6 and a key of the
    // BattlePaiHang that comes back under the same number. The samples differ, 11 on the way out
    // and 7 on the way in.
    void onPaiHang(const runtime::Ref<lumo::net::data::battle::BattlePaiHang>& data) override { mLog->push_back("IBattleListener.onPaiHang " + show(data)); }
    void onShowNodePrize(const runtime::Ref<lumo::net::data::battle::BattleNodePrize>& data) override { mLog->push_back("IBattleListener.onShowNodePrize " + show(data)); }
    void onShowPaihangPrize(const runtime::Ref<lumo::net::data::battle::BattlePaihangPrize>& data) override { mLog->push_back("IBattleListener.onShowPaihangPrize " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// A fight uses different numbers in the two directions: requestFight posts 27/3, while
// onPlayerFight is fed by 27/4 and a 27/3 message is silent. Nine messages therefore leave eight
// lines.
class RecIWorldBossListener : public listeners::IWorldBossListener {
public:
    explicit RecIWorldBossListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenResult(const runtime::Ref<lumo::net::data::worldboss::WorldBossOpenInfo>& data) override { mLog->push_back("IWorldBossListener.onOpenResult " + show(data)); }
    void onEnterFight(const runtime::Ref<lumo::net::data::worldboss::WorldBossPlayerInfo>& data) override { mLog->push_back("IWorldBossListener.onEnterFight " + show(data)); }
    void onPlayerFight(const runtime::Ref<lumo::net::data::worldboss::WorldBossAttackInfo>& data) override { mLog->push_back("IWorldBossListener.onPlayerFight " + show(data)); }
    // 27/9 leads here and 27/5 to onPaiHang, with a record class for each. Both samples are empty
    // objects, so their lines are checked for method and class name but for no field.
    void onActivePaiHang(const runtime::Ref<lumo::net::data::worldboss::WorldBossActivePaiHang>& data) override { mLog->push_back("IWorldBossListener.onActivePaiHang " + show(data)); }
    void onPaiHang(const runtime::Ref<lumo::net::data::worldboss::WorldBossPaiHang>& data) override { mLog->push_back("IWorldBossListener.onPaiHang " + show(data)); }
    void onShowFightPrize(const runtime::Ref<lumo::net::data::worldboss::WorldBossFightPrize>& data) override { mLog->push_back("IWorldBossListener.onShowFightPrize " + show(data)); }
    void onShowPaihangPrize(const runtime::Ref<lumo::net::data::worldboss::WorldBossPaihangPrize>& data) override { mLog->push_back("IWorldBossListener.onShowPaihangPrize " + show(data)); }
    // Fed by 27/10, for which the request table has no entry. The summary is recognised by
    // "last":7.
    void onShowSummary(const runtime::Ref<lumo::net::data::worldboss::WorldBossSummary>& data) override { mLog->push_back("IWorldBossListener.onShowSummary " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Fourteen messages leave twelve lines; 13/7 and 13/25 are silent. Two record types serve two
// methods each: ArenaPanel comes with 13/1 and 13/21, ArenaScore with 13/2 and 13/4. For those
// pairs the method name is the only difference in the line.
class RecIArenaListener : public listeners::IArenaListener {
public:
    explicit RecIArenaListener(std::vector<std::string>* log) : mLog(log) {}
    void onArenaPanel(const runtime::Ref<lumo::net::data::arena::ArenaPanel>& data) override { mLog->push_back("IArenaListener.onArenaPanel " + show(data)); }
    void onArenaScore(const runtime::Ref<lumo::net::data::arena::ArenaScore>& data) override { mLog->push_back("IArenaListener.onArenaScore " + show(data)); }
    // Called for 13/3 with {"challenge":7}, the same sample that the two ArenaScore methods get.
    // The class name ArenaFightResult is what sets this line apart besides the method.
    void onArenaFightResult(const runtime::Ref<lumo::net::data::arena::ArenaFightResult>& data) override { mLog->push_back("IArenaListener.onArenaFightResult " + show(data)); }
    void onArenaPrizePanel(const runtime::Ref<lumo::net::data::arena::ArenaScore>& data) override { mLog->push_back("IArenaListener.onArenaPrizePanel " + show(data)); }
    void onArenaGainPrizeResult(const runtime::Ref<lumo::net::data::arena::ArenaPrize>& data) override { mLog->push_back("IArenaListener.onArenaGainPrizeResult " + show(data)); }
    // Fed by 13/6, the act of the arena's own requestUseItem. That request posts the same itemid
    // and data keys as 7/2 of the item module, but there the reply is silent, while here an
    // ArenaChallenge with remainCount arrives.
    void onArenaGainTzfResult(const runtime::Ref<lumo::net::data::arena::ArenaChallenge>& data) override { mLog->push_back("IArenaListener.onArenaGainTzfResult " + show(data)); }
    // The querying act 13/8 leads here, whereas the buying act 13/7 calls nothing. The quest
    // module treats its 4/8 and 4/9 in the same way.
    void onArenaQueryBuyYiZhiResult(const runtime::Ref<lumo::net::data::arena::BuyYiZhiRes>& data) override { mLog->push_back("IArenaListener.onArenaQueryBuyYiZhiResult " + show(data)); }
    void onOpenWorldPlayers(const runtime::Ref<lumo::net::data::arena::ArenaPanel>& data) override { mLog->push_back("IArenaListener.onOpenWorldPlayers " + show(data)); }
    void onOpenWorldReports(const runtime::Ref<lumo::net::data::arena::ReportList>& data) override { mLog->push_back("IArenaListener.onOpenWorldReports " + show(data)); }
    // The FightReport asked for with 13/23 goes to the arena listener and not to IFightListener,
    // although the record class is the same. The module in the message decides the listener, not
    // the type of the record.
    void onOpenWorldReport(const runtime::Ref<lumo::net::data::fight::FightReport>& data) override { mLog->push_back("IArenaListener.onOpenWorldReport " + show(data)); }
    void onOpenWorldStatus(const runtime::Ref<lumo::net::data::arena::Attributes>& data) override { mLog->push_back("IArenaListener.onOpenWorldStatus " + show(data)); }
    void onGainWorldPrizeRes(const runtime::Ref<lumo::net::data::arena::WorldPrizeRes>& data) override { mLog->push_back("IArenaListener.onGainWorldPrizeRes " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Seven messages leave five lines. 17/2 and 17/6 are silent; the latter is the act of
// requestRefreshMystery, while a changed MysteryData comes in as 17/8. The row puts the silent
// messages last, after those that log.
class RecICashShopListener : public listeners::ICashShopListener {
public:
    explicit RecICashShopListener(std::vector<std::string>* log) : mLog(log) {}
    void onRecruitCooldown(const runtime::Ref<lumo::net::data::cashshop::RecruitInfoRes>& data) override { mLog->push_back("ICashShopListener.onRecruitCooldown " + show(data)); }
    void onRoleRecruit(const runtime::Ref<lumo::net::data::cashshop::RecruitRes>& data) override { mLog->push_back("ICashShopListener.onRoleRecruit " + show(data)); }
    void onBuyItem(const runtime::Ref<lumo::net::data::cashshop::BuyItemRes>& data) override { mLog->push_back("ICashShopListener.onBuyItem " + show(data)); }
    void onOpenMystery(const runtime::Ref<lumo::net::data::mystery::MysteryData>& data) override { mLog->push_back("ICashShopListener.onOpenMystery " + show(data)); }
    // This method has no "on" in its name, and the logged text has to follow that, since the table
    // expects ICashShopListener.updateMystery. 17/8 leads here and 17/5 to onOpenMystery, both
    // with a MysteryData and "freeNum":7.
    void updateMystery(const runtime::Ref<lumo::net::data::mystery::MysteryData>& data) override { mLog->push_back("ICashShopListener.updateMystery " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Twelve messages meet ten methods and leave eleven lines. 28/21 and 28/22 both reach
// onQueryMonthCardHuodongRes, and 28/33, the act of requestSetInvId, reaches none.
class RecICzHuodongListener : public listeners::ICzHuodongListener {
public:
    explicit RecICzHuodongListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::cz::CzHuodongQueryRes>& data) override { mLog->push_back("ICzHuodongListener.onQueryResult " + show(data)); }
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::cz::CzHuodongGainRes>& data) override { mLog->push_back("ICzHuodongListener.onGainResult " + show(data)); }
    void onQueryConsumeHuodongRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongQueryRes>& data) override { mLog->push_back("ICzHuodongListener.onQueryConsumeHuodongRes " + show(data)); }
    // ConsumeHuodongGainRes with {"amount":7} comes from 28/12 here, from 28/14 for
    // onGainConsumeRankPrizeRes and from 28/32 for onGainInvPrize. A swap of these routes would
    // show in the method name and nowhere else.
    void onGainGainConsumeAmountPrizeRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& data) override { mLog->push_back("ICzHuodongListener.onGainGainConsumeAmountPrizeRes " + show(data)); }
    void onQueryConsumeRankListRes(const runtime::Ref<lumo::net::data::huodong::ConsumeRankList>& data) override { mLog->push_back("ICzHuodongListener.onQueryConsumeRankListRes " + show(data)); }
    void onGainConsumeRankPrizeRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& data) override { mLog->push_back("ICzHuodongListener.onGainConsumeRankPrizeRes " + show(data)); }
    // Buying with 28/22 is answered by the same query record as opening with 28/21. A listener
    // gets a MonthCardHuodongQueryRes either way and cannot tell from the call which of the two
    // requests led to it.
    void onQueryMonthCardHuodongRes(const runtime::Ref<lumo::net::data::huodong::MonthCardHuodongQueryRes>& data) override { mLog->push_back("ICzHuodongListener.onQueryMonthCardHuodongRes " + show(data)); }
    void onGainGainMonthCardPrizeRes(const runtime::Ref<lumo::net::data::huodong::MonthCardHuodongGainRes>& data) override { mLog->push_back("ICzHuodongListener.onGainGainMonthCardPrizeRes " + show(data)); }
    void onQueryInvPrize(const runtime::Ref<lumo::net::data::huodong::InvPrizeQueryRes>& data) override { mLog->push_back("ICzHuodongListener.onQueryInvPrize " + show(data)); }
    void onGainInvPrize(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& data) override { mLog->push_back("ICzHuodongListener.onGainInvPrize " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Seven messages leave six lines; the 37/4 with null data is the silent one. The order in the row
// is 37/1, 37/3, 37/2, and so LTHuodongRes is expected twice before the LTHuodongGainRes.
class RecILTHuodongListener : public listeners::ILTHuodongListener {
public:
    explicit RecILTHuodongListener(std::vector<std::string>* log) : mLog(log) {}
    void onLTQuery(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongRes>& data) override { mLog->push_back("ILTHuodongListener.onLTQuery " + show(data)); }
    void onLTUpdate(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongRes>& data) override { mLog->push_back("ILTHuodongListener.onLTUpdate " + show(data)); }
    void handleLTGain(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongGainRes>& data) override { mLog->push_back("ILTHuodongListener.handleLTGain " + show(data)); }
    // num and open are passed as two ints and logged with a space between them. {"num":3,"open":4}
    // gives 3 4, an absent open gives 2 0, and {"num":"5","open":true} gives 5 1, so text and
    // booleans are converted on the way.
    void handleLTGainNum(int32_t first, int32_t second) override { mLog->push_back("ILTHuodongListener.handleLTGainNum " + show(first) + " " + show(second)); }

private:
    std::vector<std::string>* mLog;
};

// There are 25 methods and 26 messages: each method is reached once, and 34/2, the act of
// requestCreateBanghui, is the message without a call. BanghuiList, BanghuiMemberList and
// BangEvents each serve two methods and BangRes serves three, so for those the method name carries
// the check.
class RecIBanghuiListener : public listeners::IBanghuiListener {
public:
    explicit RecIBanghuiListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenBanghui(const runtime::Ref<lumo::net::data::banghui::BanghuiOpenInfo>& data) override { mLog->push_back("IBanghuiListener.onOpenBanghui " + show(data)); }
    void onBanghuiList(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& data) override { mLog->push_back("IBanghuiListener.onBanghuiList " + show(data)); }
    // 34/15 brings the same BanghuiList as 34/3 does for onBanghuiList, and both samples are empty
    // objects. The search result is therefore recognised by this method alone.
    void onBanghuiSearchRes(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& data) override { mLog->push_back("IBanghuiListener.onBanghuiSearchRes " + show(data)); }
    void onMemberList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& data) override { mLog->push_back("IBanghuiListener.onMemberList " + show(data)); }
    void onBanghuiDetail(const runtime::Ref<lumo::net::data::banghui::BanghuiDetail>& data) override { mLog->push_back("IBanghuiListener.onBanghuiDetail " + show(data)); }
    // The applicants of 34/25 come in a BanghuiMemberList, as the members of 34/4 do, and both
    // samples hold "myrank":7. Code that handles the record cannot tell the lists apart without
    // knowing which method was called.
    void onApplyList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& data) override { mLog->push_back("IBanghuiListener.onApplyList " + show(data)); }
    void onContribStatus(const runtime::Ref<lumo::net::data::banghui::BangContribStatus>& data) override { mLog->push_back("IBanghuiListener.onContribStatus " + show(data)); }
    void onContribRes(const runtime::Ref<lumo::net::data::banghui::BangContribRes>& data) override { mLog->push_back("IBanghuiListener.onContribRes " + show(data)); }
    void onCaiquanStatus(const runtime::Ref<lumo::net::data::banghui::BangCaiquanStatus>& data) override { mLog->push_back("IBanghuiListener.onCaiquanStatus " + show(data)); }
    // The result comes as 34/22, a number that no listed request uses. requestChuquan,
    // requestCaiquanAttack and requestCaiquanAttackAgain post 34/20, 34/21 and 34/23, and the
    // reply row has no messages with those numbers.
    void onCaiquanResult(const runtime::Ref<lumo::net::data::banghui::BangCaiquanResult>& data) override { mLog->push_back("IBanghuiListener.onCaiquanResult " + show(data)); }
    void onStartCaiquanRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& data) override { mLog->push_back("IBanghuiListener.onStartCaiquanRes " + show(data)); }
    // Fed by 34/26, again without a listed request. BangRes is a general carrier here: 34/11,
    // 34/19 and 34/26 all deliver {"value":7} in it.
    void onBanghuiIdRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& data) override { mLog->push_back("IBanghuiListener.onBanghuiIdRes " + show(data)); }
    void onBanghuiEvents(const runtime::Ref<lumo::net::data::banghui::BangEvents>& data) override { mLog->push_back("IBanghuiListener.onBanghuiEvents " + show(data)); }
    void onChangeNoticeRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& data) override { mLog->push_back("IBanghuiListener.onChangeNoticeRes " + show(data)); }
    void onBanghuiApplyRes(const runtime::Ref<lumo::net::data::banghui::BangApplyRes>& data) override { mLog->push_back("IBanghuiListener.onBanghuiApplyRes " + show(data)); }
    void onChangeRankRes(const runtime::Ref<lumo::net::data::banghui::ChangeRankRes>& data) override { mLog->push_back("IBanghuiListener.onChangeRankRes " + show(data)); }
    void onBanghuiWarPrize(const runtime::Ref<lumo::net::data::banghui::BangWarPrize>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarPrize " + show(data)); }
    // The record class lives under lumo.ui.displays and not under lumo.net.data like the others in
    // this class. The expected name is lumo.ui.displays.family.familyFight::FFFightReport, with
    // dots between packages and a double colon before the class.
    void onBanghuiWarReplay(const runtime::Ref<lumo::ui::displays::family::familyFight::FFFightReport>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarReplay " + show(data)); }
    // The three status messages 34/36, 34/37 and 34/38 have no entries in the request table. Each
    // has a record class and a sample key of its own: round, status and hp.
    void onBanghuiWarPrizeStatus(const runtime::Ref<lumo::net::data::banghui::BangWarPrizeStatus>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarPrizeStatus " + show(data)); }
    void onBanghuiWarJoinStatus(const runtime::Ref<lumo::net::data::banghui::BangWarJoinStatus>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarJoinStatus " + show(data)); }
    void onBanghuiWarLingStatus(const runtime::Ref<lumo::net::data::banghui::BangWarLingStatus>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarLingStatus " + show(data)); }
    void onBanghuiWarRankList(const runtime::Ref<lumo::net::data::banghui::BangWarRankList>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarRankList " + show(data)); }
    void onBanghuiWarJoinerList(const runtime::Ref<lumo::net::data::banghui::BangWarMemberList>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarJoinerList " + show(data)); }
    void onBanghuiPrizeList(const runtime::Ref<lumo::net::data::banghui::BangPrizes>& data) override { mLog->push_back("IBanghuiListener.onBanghuiPrizeList " + show(data)); }
    // 34/42 brings a BangEvents, the type that 34/27 delivers to onBanghuiEvents. Both samples are
    // {}, so nothing but the method name separates the two lines.
    void onBanghuiPrizeDistributeList(const runtime::Ref<lumo::net::data::banghui::BangEvents>& data) override { mLog->push_back("IBanghuiListener.onBanghuiPrizeDistributeList " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Both acts of module 14 are logged. 14/1 is checked for its class only, because its sample is
// empty, and 14/2 also for "level":7.
class RecIJueListener : public listeners::IJueListener {
public:
    explicit RecIJueListener(std::vector<std::string>* log) : mLog(log) {}
    void onJueInfoList(const runtime::Ref<lumo::net::data::player::JueListData>& data) override { mLog->push_back("IJueListener.onJueInfoList " + show(data)); }
    void onUpgradeJue(const runtime::Ref<lumo::net::data::player::JueData>& data) override { mLog->push_back("IJueListener.onUpgradeJue " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// All three methods take a CollectData and all three samples are {}. The routes from 12/1, 12/2
// and 12/3 are told apart by the method name alone, which is why each recorder method spells out
// its own name.
class RecICollectListener : public listeners::ICollectListener {
public:
    explicit RecICollectListener(std::vector<std::string>* log) : mLog(log) {}
    void onRoleCollections(const runtime::Ref<lumo::net::data::player::CollectData>& data) override { mLog->push_back("ICollectListener.onRoleCollections " + show(data)); }
    void onSkillCollections(const runtime::Ref<lumo::net::data::player::CollectData>& data) override { mLog->push_back("ICollectListener.onSkillCollections " + show(data)); }
    void onEquipCollections(const runtime::Ref<lumo::net::data::player::CollectData>& data) override { mLog->push_back("ICollectListener.onEquipCollections " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Module 31 has a recorder but no entry in the request table. Its row sends 31/2 and then 31/1,
// and only the first is logged, so deliver waits for one line out of two messages and the extra
// frames leave room for a second, unexpected one.
class RecIChengJiuListener : public listeners::IChengJiuListener {
public:
    explicit RecIChengJiuListener(std::vector<std::string>* log) : mLog(log) {}
    void onUpdateOne(const runtime::Ref<lumo::net::data::player::ChengJiuInfo>& data) override { mLog->push_back("IChengJiuListener.onUpdateOne " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// One of two recorders on the same processor. 20/1 and 20/2 come here through the listener slot,
// while 20/11 to 20/13 go to the loginListener slot. Both samples use {"now":7}, so the record
// class separates query from gain.
class RecIFudiListener : public listeners::IFudiListener {
public:
    explicit RecIFudiListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::FudiQueryResult>& data) override { mLog->push_back("IFudiListener.onQueryResult " + show(data)); }
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::FudiGainResult>& data) override { mLog->push_back("IFudiListener.onGainResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Takes the other half of module 20. Two of its methods get a vector of records built from the
// members of an object, and their lines begin with a bracket instead of a class name. The ten
// messages of the row leave eight lines for the two recorders together.
class RecIContinuousLoginListener : public listeners::IContinuousLoginListener {
public:
    explicit RecIContinuousLoginListener(std::vector<std::string>* log) : mLog(log) {}
    // Each key of the message becomes the huoDongId of its record:
    // {"new":{"loginDay":3,"huoDongId":"x"}} is logged with "huoDongId":"new", so the key wins
    // over the x inside, and the key "9" gives "huoDongId":"9". The two messages with {"new":null}
    // and with null data account for one empty list between them.
    void onQueryResult(const std::vector<runtime::Ref<lumo::net::data::huodong::ContinuousLoginQueryResult>>& data) override { mLog->push_back("IContinuousLoginListener.onQueryResult " + show(data)); }
    // The outer success ends up in the record: {"success":"1","new":{"days":3,"success":0}} is
    // logged with "success":1 and not with the inner 0. With success 1 and no other key the list
    // is []. With success 0 there is no call, and a separate test checks the notice that appears
    // instead.
    void onGainResult(const std::vector<runtime::Ref<lumo::net::data::huodong::ContinuousLoginPrizeResult>>& data) override { mLog->push_back("IContinuousLoginListener.onGainResult " + show(data)); }
    // 20/13 carries a single ContinuousLoginState and not a list, so its line has a class name.
    // The row sends it twice, with available 7 and 1, the second time as the last message after
    // the silent failed claim.
    void onFirstPageQueryResult(const runtime::Ref<lumo::net::data::huodong::ContinuousLoginState>& data) override { mLog->push_back("IContinuousLoginListener.onFirstPageQueryResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Four acts lead to four record classes. The first three samples are all {"free":7}, so
// DieOpenRes, Die and DieRes have to be told apart by class name. In the expected text the bare
// name Die is followed by a contained part, which starts the comparison of fields.
class RecIDieListener : public listeners::IDieListener {
public:
    explicit RecIDieListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenResult(const runtime::Ref<lumo::net::data::huodong::DieOpenRes>& data) override { mLog->push_back("IDieListener.onOpenResult " + show(data)); }
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::Die>& data) override { mLog->push_back("IDieListener.onQueryResult " + show(data)); }
    void onDieResult(const runtime::Ref<lumo::net::data::huodong::DieRes>& data) override { mLog->push_back("IDieListener.onDieResult " + show(data)); }
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::DieGain>& data) override { mLog->push_back("IDieListener.onGainResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// The two replies use different keys, "now" for 23/1 and "index" for 23/2. index is also what
// requestGain posts under 23/2, next to doubling.
class RecIZhidianListener : public listeners::IZhidianListener {
public:
    explicit RecIZhidianListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhidianQueryResult>& data) override { mLog->push_back("IZhidianListener.onQueryResult " + show(data)); }
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::ZhidianGainResult>& data) override { mLog->push_back("IZhidianListener.onGainResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Two record types cover two pairs of acts: LevelPrizeQueryRes comes with 19/1 and 19/3,
// LevelPrizeGainRes with 19/2 and 19/4. The interface name has a small l after the I, and the
// logged prefix must keep it for the expected lines to match.
class RecIlevelPrizeListener : public listeners::IlevelPrizeListener {
public:
    explicit RecIlevelPrizeListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeQueryRes>& data) override { mLog->push_back("IlevelPrizeListener.onQueryResult " + show(data)); }
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeGainRes>& data) override { mLog->push_back("IlevelPrizeListener.onGainResult " + show(data)); }
    void onQueryVipLibaoResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeQueryRes>& data) override { mLog->push_back("IlevelPrizeListener.onQueryVipLibaoResult " + show(data)); }
    void onBuyVipLibaoResult(const runtime::Ref<lumo::net::data::huodong::LevelPrizeGainRes>& data) override { mLog->push_back("IlevelPrizeListener.onBuyVipLibaoResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// 26/1 and 26/2 both carry {"left":7} in different classes. 26/3 has no listed request and an
// empty sample, so onZhaoCaiMessege is checked for route and class, with the class name spelled as
// it is declared.
class RecIZhaoCaiListener : public listeners::IZhaoCaiListener {
public:
    explicit RecIZhaoCaiListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiRes>& data) override { mLog->push_back("IZhaoCaiListener.onQueryResult " + show(data)); }
    void onZhaoCaiResult(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiResult>& data) override { mLog->push_back("IZhaoCaiListener.onZhaoCaiResult " + show(data)); }
    void onZhaoCaiMessege(const runtime::Ref<lumo::net::data::huodong::ZhaoCaiMessege>& data) override { mLog->push_back("IZhaoCaiListener.onZhaoCaiMessege " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Query and sign replies share the sample {"id":7} but not the class: CanBaiQueryResult for 22/1
// and CanBaiSignResult for 22/2. Their requests post empty objects.
class RecICanBaiListener : public listeners::ICanBaiListener {
public:
    explicit RecICanBaiListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::CanBaiQueryResult>& data) override { mLog->push_back("ICanBaiListener.onQueryResult " + show(data)); }
    void onSignResult(const runtime::Ref<lumo::net::data::huodong::CanBaiSignResult>& data) override { mLog->push_back("ICanBaiListener.onSignResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Both methods take a ChiJiRes with {"nowTime":7}, from 18/1 and 18/2. The lines differ in the
// method name only, so that name is the whole proof that the acts are routed apart.
class RecIChiJiListener : public listeners::IChiJiListener {
public:
    explicit RecIChiJiListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::ChiJiRes>& data) override { mLog->push_back("IChiJiListener.onQueryResult " + show(data)); }
    void onEatResult(const runtime::Ref<lumo::net::data::huodong::ChiJiRes>& data) override { mLog->push_back("IChiJiListener.onEatResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Three messages leave two lines: 25/2, the act of requestChangeRole, calls nothing. It stands
// last in the row, after 25/1 and 25/3, so a call caused by it would show up as a surplus line at
// the end.
class RecIXuyuanListener : public listeners::IXuyuanListener {
public:
    explicit RecIXuyuanListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::XuyuanData>& data) override { mLog->push_back("IXuyuanListener.onQueryResult " + show(data)); }
    void onXuyuanResult(const runtime::Ref<lumo::net::data::huodong::XuyuanRes>& data) override { mLog->push_back("IXuyuanListener.onXuyuanResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// The logged class name comes from the record, so the expected text has to say CaiQuanQueryReuslt
// just as the class declares it. Correcting the spelling in the table alone would break the match.
class RecICaiQuanListener : public listeners::ICaiQuanListener {
public:
    explicit RecICaiQuanListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanQueryReuslt>& data) override { mLog->push_back("ICaiQuanListener.onQueryResult " + show(data)); }
    void onDoResult(const runtime::Ref<lumo::net::data::huodong::CaiQuanDoResult>& data) override { mLog->push_back("ICaiQuanListener.onDoResult " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Four methods share TeaQueryResult and the sample {"teaBagCount":7}. Request and listener names
// differ: requestDianCanQuery posts 33/2, which comes back to onRequestChooseTeaBag,
// requestKaiChiQuery posts 33/3 for onRequestDrink, and requestDuiHuanQuery posts 33/4 for
// onRequestExchange.
class RecITeaListener : public listeners::ITeaListener {
public:
    explicit RecITeaListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryTea(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) override { mLog->push_back("ITeaListener.onQueryTea " + show(data)); }
    void onRequestChooseTeaBag(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) override { mLog->push_back("ITeaListener.onRequestChooseTeaBag " + show(data)); }
    void onRequestDrink(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) override { mLog->push_back("ITeaListener.onRequestDrink " + show(data)); }
    void onRequestExchange(const runtime::Ref<lumo::net::data::huodong::TeaQueryResult>& data) override { mLog->push_back("ITeaListener.onRequestExchange " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// A log line matches "Interface.method first part && contained part && ...".
bool matches(const std::string& line, const std::string& expected)
{
    // The pattern is cut at each " && ". For "IJueListener.onUpgradeJue
    // lumo.net.data.player::JueData && \"level\":7" that gives two parts, the start of the line
    // and the field text "level":7.
    std::vector<std::string> parts;
    size_t from = 0;
    // The loop stores the text before a separator and resumes 4 characters after the start of it,
    // which is the separator's length. find returns npos when none is left, and that ends the
    // loop.
    for (size_t at; (at = expected.find(" && ", from)) != std::string::npos; from = at + 4)
        parts.push_back(expected.substr(from, at - from));
    // The rest after the last separator is a part too. A pattern without a separator skips the
    // loop and lands here whole, so parts[0] exists even then.
    parts.push_back(expected.substr(from));
    // With a start position of 0, rfind can match at index 0 and nowhere else, which makes this a
    // prefix test. The line may go on after the prefix, so a pattern can stop after the class name
    // and leave the fields open.
    if (line.rfind(parts[0], 0) != 0)
        return false;
    // The index starts at 1 because part 0 was handled as the prefix. Each further part is looked
    // for in the whole line, so the parts may occur in any order, and the pattern does not have to
    // follow the field order of the record.
    for (size_t i = 1; i < parts.size(); ++i) {
        if (line.find(parts[i]) == std::string::npos)
            return false;
    }
    return true;
}

// Joins one client, one server and one log for each test. The processors talk to the server
// through the client, the recorders write to the log, and the base class supplies the loop that
// has to be run by hand before anything is sent or received. gtest builds a new object for every
// TEST_F, so log and kept start empty each time.
class ModuleProcessors : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        // The base class is set up before anything else here, as the later steps of a test depend
        // on the loop that it provides.
        ManualLoopTest::SetUp();
        // The flag and the two URLs are global settings and not client members. They are put in
        // place before the client is made and before any request is sent, so that requests go to
        // this test's server.
        platforms::PlatformConstants::platformFlag = 1001;
        // The script name is appended as it stands, so baseUrl() has to bring its own closing
        // slash. Each test writes both URLs anew, because they hold the address of its own server
        // object.
        lumo::common::Constants::setConfig_CmdURL(server.baseUrl() + "cmd.php");
        lumo::common::Constants::setConfig_BaseURL(server.baseUrl());
        client = runtime::make<VQClient>("127.0.0.1", server.port());
        // Each recorder passes through keep on its way to the processor. The shared_ptr from
        // make_shared is a temporary; without a second owner it would die at the end of the
        // statement and leave the processor with an expired listener.
        client->modAccount()->listener = keep(std::make_shared<RecIAccountListener>(&log));
        client->modMessage()->listener = keep(std::make_shared<RecIMessageListener>(&log));
        client->modMail()->listener = keep(std::make_shared<RecIMailListener>(&log));
        client->modFriend()->listener = keep(std::make_shared<RecIFriendListener>(&log));
        client->modPlayer()->listener = keep(std::make_shared<RecIPlayerListener>(&log));
        client->modRole()->listener = keep(std::make_shared<RecIRoleListener>(&log));
        client->modTeam()->listener = keep(std::make_shared<RecITeamListener>(&log));
        client->modItem()->listener = keep(std::make_shared<RecIItemListener>(&log));
        client->modEquip()->listener = keep(std::make_shared<RecIEquipListener>(&log));
        client->modSkill()->listener = keep(std::make_shared<RecISkillListener>(&log));
        client->modSpirit()->listener = keep(std::make_shared<RecISpiritListener>(&log));
        client->modFight()->listener = keep(std::make_shared<RecIFightListener>(&log));
        client->modQuest()->listener = keep(std::make_shared<RecIQuestListener>(&log));
        client->modBattle()->listener = keep(std::make_shared<RecIBattleListener>(&log));
        client->modWorldBoss()->listener = keep(std::make_shared<RecIWorldBossListener>(&log));
        client->modArena()->listener = keep(std::make_shared<RecIArenaListener>(&log));
        client->modCashShop()->listener = keep(std::make_shared<RecICashShopListener>(&log));
        client->modCZHuoDong()->listener = keep(std::make_shared<RecICzHuodongListener>(&log));
        client->modLTHuodong()->listener = keep(std::make_shared<RecILTHuodongListener>(&log));
        client->modBanghui()->listener = keep(std::make_shared<RecIBanghuiListener>(&log));
        client->modJue()->listener = keep(std::make_shared<RecIJueListener>(&log));
        client->modCollect()->listener = keep(std::make_shared<RecICollectListener>(&log));
        client->modChengJiu()->listener = keep(std::make_shared<RecIChengJiuListener>(&log));
        client->modFudi()->listener = keep(std::make_shared<RecIFudiListener>(&log));
        // This fills the second listener slot of the same processor. Without it the messages 20/11
        // to 20/13 would have no recorder, and the row for module 20 would come out short.
        client->modFudi()->loginListener = keep(std::make_shared<RecIContinuousLoginListener>(&log));
        // The getter is spelled ModDie with a capital M, unlike its neighbours, and the request
        // table calls it the same way.
        client->ModDie()->listener = keep(std::make_shared<RecIDieListener>(&log));
        client->modZhidian()->listener = keep(std::make_shared<RecIZhidianListener>(&log));
        client->modLevelPrize()->listener = keep(std::make_shared<RecIlevelPrizeListener>(&log));
        client->modZhaocai()->listener = keep(std::make_shared<RecIZhaoCaiListener>(&log));
        client->modCanBai()->listener = keep(std::make_shared<RecICanBaiListener>(&log));
        client->modChiji()->listener = keep(std::make_shared<RecIChiJiListener>(&log));
        client->modXuyuan()->listener = keep(std::make_shared<RecIXuyuanListener>(&log));
        client->modCaiquan()->listener = keep(std::make_shared<RecICaiQuanListener>(&log));
        // That makes 34 recorders on 33 processors, as module 20 takes two. The registry test
        // lists two more processors, from fbProcessor() and modActivity(), which get no recorder
        // here.
        client->modTea()->listener = keep(std::make_shared<RecITeaListener>(&log));    }

    void TearDown() override
    {
        // These hooks are global and outlive the test body, while the lambdas stored in them
        // capture locals of that body by reference. Resetting all three here, whether or not the
        // test used them, keeps such a lambda from being called by the next test.
        UiHooks::setJumpRound = nullptr;
        UiHooks::findUiOnStage = nullptr;
        UiHooks::addSystemNotice = nullptr;
    }

    // Sends one request and returns the request as the server saw it.
    GameServerFixture::Request send(const std::function<void(VQClient&)>& request)
    {
        // The count is remembered before the request is issued, because the server may already
        // have recorded earlier ones. With 3 recorded, the wait ends once the count is 4.
        size_t before = server.requestCount();
        request(*client);
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns a Request. The loop has to be run here, or the request
        // would not leave the client.
        EXPECT_TRUE(loop().runUntil([&] { return server.requestCount() > before; }, 5000));
        // The last recorded request is the one just sent, as long as one call to send causes one
        // request. It is returned by value and stays valid after later requests.
        return server.requests().back();
    }

    // Has the server answer the next request with the messages, and waits for the listeners.
    void deliver(const std::string& replyList, size_t calls)
    {
        // The reply is queued before the request that fetches it. Turned round, the server could
        // answer before it had the messages.
        server.replyJson(replyList);
        // The version request is only the carrier. The processors are chosen by the mod of each
        // message, so the answer to this account request can hold messages for any module, and
        // several of them at once.
        client->modAccount()->requestVersion();
        // Waits for a total number of lines, so callers must start with a clear log; a line left
        // over would satisfy calls = 1 at once. The result of the wait is not used, because the
        // callers compare the log themselves and report what is there.
        loop().runUntil([&] { return log.size() >= calls && server.requestCount() > 0; }, 5000);
        // The wait stops at the expected number of lines. A few more frames let further calls
        // arrive, so a message that should be silent but is not makes the log too long and is
        // noticed by the exact comparison.
        loop().runFrames(3);
    }

    // The processors hold their listeners weakly; the fixture owns them.
    template <class L>
    std::shared_ptr<L> keep(std::shared_ptr<L> listener)
    {
        // The returned pointer is the same object, so the call can sit inside the assignment to a
        // listener slot. The copy stored here keeps the recorder alive until the fixture is
        // destroyed.
        kept.push_back(listener);
        return listener;
    }

    // Declared first and so destroyed last: members go in reverse order, which takes the client
    // down while its server still exists.
    GameServerFixture server;
    // shared_ptr<void> can hold recorders of unrelated classes in one vector. Each still runs the
    // right destructor, because a shared_ptr remembers the deleter it was created with.
    std::vector<std::shared_ptr<void>> kept;
    runtime::Ref<VQClient> client;
    // Every recorder holds the address of this vector, so it must stay this object for the whole
    // test. It may be cleared, as the tests do between deliveries, but not be replaced by another
    // vector.
    std::vector<std::string> log;
};

// One row of the request table. send performs the call on the client it is given, and the other
// members say what the server must have seen for it.
struct RequestCase {
    // mod and act are compared as text with the query values moduleId and actId, so 34 and 12 must
    // arrive as "34" and "12".
    int32_t mod;
    int32_t act;
    // The client is passed in at the time of the call. That is why the table can be built from
    // lambdas without captures, before any request is made.
    std::function<void(VQClient&)> send;
    const char* data; // The form field "data" as compact JSON.
};

// One row of the reply table: a JSON list of messages for one module and the log lines they must
// leave. The number of calls also tells deliver how many lines to wait for, so a row with a wrong
// count costs the full wait before it fails.
struct ReplyCase {
    // Used for the trace text alone. The routing depends on the mod inside each message of the
    // replies string, so the two have to be kept in step by hand.
    int32_t mod;
    const char* replies;
    // Patterns for matches in the order of the expected calls. Messages that should call nothing
    // have no entry, and the exact comparison of sizes then proves their silence.
    std::vector<std::string> calls;
};

}

// Runs each row through send and compares module id, act id and form data. Since the data is
// compared as text, a key that moves, is renamed or changes its type fails the row even if the
// values are right.
TEST_F(ModuleProcessors, EveryRequestPostsItsKeysInOrder)
{
    // Sample arguments encode their position: the first is 11 or "s11", the second 12 or "s12",
    // and so on, so swapped arguments show up at once. Some rows reveal more than the arguments:
    // requestRoleTrain(11, 12) adds "cnt":1, requestUseItem(11) adds "data":null, and
    // requestOpenCZHDGain and requestLTGain turn ints into strings, so 13 is posted as "13".
    // requestVersion posts null, where other calls without arguments post {}. Many rows post the
    // same data and differ only in their ids.
    const RequestCase cases[] = {
        { 2, 1, [](VQClient& c) { c.modAccount()->requestVersion(); }, "null" },
        { 2, 2, [](VQClient& c) { c.modAccount()->requestLogin("s11", 12, "s13", "s14", obj({{"k", 15}})); }, "{\"account\":\"s11\",\"server_id\":12,\"signature\":\"s13\",\"promotion\":\"s14\",\"extra\":{\"k\":15}}" },
        { 2, 3, [](VQClient& c) { c.modAccount()->requestRandomName(); }, "{\"gender\":\"m\"}" },
        { 2, 4, [](VQClient& c) { c.modAccount()->requestCreatePlayer(11, "s12"); }, "{\"role_id\":11,\"name\":\"s12\",\"invid\":\"\"}" },
        { 2, 5, [](VQClient& c) { c.modAccount()->requestCreateAccount("s11", "s12", "s13"); }, "{\"account_name\":\"s11\",\"account_pass\":\"s12\",\"mobile\":\"s13\"}" },
        { 2, 6, [](VQClient& c) { c.modAccount()->requestChangePass("s11", "s12", "s13"); }, "{\"account_name\":\"s11\",\"old_pass\":\"s12\",\"new_pass\":\"s13\"}" },
        { 10, 1, [](VQClient& c) { c.modMessage()->requestChatItem(); }, "{}" },
        { 10, 0, [](VQClient& c) { c.modMessage()->requestChat("s11"); }, "{\"message\":\"s11\"}" },
        { 15, 1, [](VQClient& c) { c.modMail()->requestQueryMails(); }, "{}" },
        { 15, 2, [](VQClient& c) { c.modMail()->requestSendMail(11, 12, "s13"); }, "{\"serverid\":11,\"playerid\":12,\"content\":\"s13\"}" },
        { 15, 5, [](VQClient& c) { c.modMail()->requestQueryPrize(11, 12); }, "{\"serverid\":11,\"playerid\":12}" },
        { 21, 1, [](VQClient& c) { c.modFriend()->requestQueryFriend(); }, "{}" },
        { 21, 2, [](VQClient& c) { c.modFriend()->requestQueryEnemy(); }, "{}" },
        { 21, 3, [](VQClient& c) { c.modFriend()->requestQueryFollow(); }, "{}" },
        { 21, 4, [](VQClient& c) { c.modFriend()->requestSearchFriend("s11"); }, "{\"s\":\"s11\"}" },
        { 21, 5, [](VQClient& c) { c.modFriend()->requestAddFriend(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 6, [](VQClient& c) { c.modFriend()->requestFollowPlayer(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 7, [](VQClient& c) { c.modFriend()->requestAddFriendConfirm(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 8, [](VQClient& c) { c.modFriend()->requestAddFriendReject(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 9, [](VQClient& c) { c.modFriend()->requestQueryFriendRequest(); }, "{}" },
        { 21, 10, [](VQClient& c) { c.modFriend()->requestRemoveFriend(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 11, [](VQClient& c) { c.modFriend()->requestRemoveEnemy(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 12, [](VQClient& c) { c.modFriend()->requestRemoveFollow(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 3, 1, [](VQClient& c) { c.modPlayer()->requestLoadPlayer(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 3, 2, [](VQClient& c) { c.modPlayer()->requestLoadTeam(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 3, 3, [](VQClient& c) { c.modPlayer()->requestEnterGame(); }, "{}" },
        { 3, 5, [](VQClient& c) { c.modPlayer()->requestPlayerRename("s11"); }, "{\"name\":\"s11\"}" },
        { 3, 6, [](VQClient& c) { c.modPlayer()->requestUserDataQuery(); }, "{}" },
        { 3, 8, [](VQClient& c) { c.modPlayer()->requestQueryHistory(11); }, "{\"action\":11}" },
        { 3, 12, [](VQClient& c) { c.modPlayer()->requestFirstChargeYuanbao(); }, "{}" },
        { 3, 13, [](VQClient& c) { c.modPlayer()->requestFirstChargeLibao(); }, "{}" },
        { 3, 14, [](VQClient& c) { c.modPlayer()->requestTiliRecoverQuery(); }, "{}" },
        { 3, 15, [](VQClient& c) { c.modPlayer()->requestGainLoginGift(11); }, "{\"day\":11}" },
        { 3, 20, [](VQClient& c) { c.modPlayer()->requestOpenBiguan(); }, "{}" },
        { 3, 21, [](VQClient& c) { c.modPlayer()->requestRoleBiguan(11); }, "{\"roleId\":11}" },
        { 3, 22, [](VQClient& c) { c.modPlayer()->requestRoleChuguan(); }, "{}" },
        { 8, 1, [](VQClient& c) { c.modRole()->requestOpenBag(); }, "{}" },
        { 8, 2, [](VQClient& c) { c.modRole()->requestRoleTrain(11, 12); }, "{\"role_id\":11,\"type\":12,\"cnt\":1}" },
        { 8, 3, [](VQClient& c) { c.modRole()->requestRoleTrainConfirm(11); }, "{\"role_id\":11}" },
        { 8, 4, [](VQClient& c) { c.modRole()->requestQueryRoleInfo(11); }, "{\"role_id\":11}" },
        { 8, 5, [](VQClient& c) { c.modRole()->requestSoulRecruit(11); }, "{\"soul_id\":11}" },
        { 8, 6, [](VQClient& c) { c.modRole()->requestRoleTransExp(11, 12); }, "{\"from_id\":11,\"to_id\":12,\"item\":25050001}" },
        { 8, 8, [](VQClient& c) { c.modRole()->requestSoulBreakThrough(11); }, "{\"role_id\":11}" },
        { 8, 20, [](VQClient& c) { c.modRole()->requestRealmBreakThrough(11, 12, 13); }, "{\"role_id\":11,\"soul_id\":12,\"is_all\":13}" },
        { 8, 21, [](VQClient& c) { c.modRole()->requestSoulBreakEndThrough(11, 12); }, "{\"role_id\":11,\"item_id\":12}" },
        { 9, 1, [](VQClient& c) { c.modTeam()->requestUpdateMember(11); }, "{\"teamMember\":11}" },
        { 9, 2, [](VQClient& c) { c.modTeam()->requestChangeRole(11, 12); }, "{\"teamMember\":11,\"role\":12}" },
        { 9, 3, [](VQClient& c) { c.modTeam()->requestChangeSkill(11, 12, "s13"); }, "{\"teamMember\":11,\"skillPos\":12,\"uid\":\"s13\"}" },
        { 9, 4, [](VQClient& c) { c.modTeam()->requestChangeEquip(11, 12, "s13"); }, "{\"teamMember\":11,\"equipPos\":12,\"uid\":\"s13\"}" },
        { 9, 5, [](VQClient& c) { c.modTeam()->requestShowTeam(11, 12); }, "{\"serverid\":11,\"playerid\":12}" },
        { 9, 6, [](VQClient& c) { c.modTeam()->requestSwapMember(11, 12); }, "{\"member1\":11,\"member2\":12}" },
        { 9, 7, [](VQClient& c) { c.modTeam()->requestRearrangeTeam(arr({11, "a"})); }, "{\"role_list\":[11,\"a\"]}" },
        { 9, 8, [](VQClient& c) { c.modTeam()->requestChangeSpirit(11, 12, "s13"); }, "{\"teamMember\":11,\"spiritPos\":12,\"uid\":\"s13\"}" },
        { 9, 9, [](VQClient& c) { c.modTeam()->requestActivityFormation(11); }, "{\"formationIndex\":11}" },
        { 9, 10, [](VQClient& c) { c.modTeam()->requestChangeFormation(11, 12); }, "{\"formationIndex\":11,\"roleId\":12}" },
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
        { 28, 1, [](VQClient& c) { c.modCZHuoDong()->requestOpenCZHDWindow(true); }, "{\"isQueryResource\":true}" },
        { 28, 2, [](VQClient& c) { c.modCZHuoDong()->requestOpenCZHDGain(11, "s12", 13); }, "{\"index\":11,\"type\":\"s12\",\"huoDongId\":\"13\"}" },
        { 28, 11, [](VQClient& c) { c.modCZHuoDong()->requestOpenConsumeHuodong(); }, "{}" },
        { 28, 12, [](VQClient& c) { c.modCZHuoDong()->requestGainConsumeAmountPrize(11); }, "{\"amount\":11}" },
        { 28, 21, [](VQClient& c) { c.modCZHuoDong()->requestOpenMonthCardHuodong(); }, "{}" },
        { 28, 22, [](VQClient& c) { c.modCZHuoDong()->requestBuyMonthCardHuodong(11); }, "{\"amount\":11}" },
        { 28, 23, [](VQClient& c) { c.modCZHuoDong()->requestGainMonthCardPrize(11); }, "{\"amount\":11}" },
        { 28, 31, [](VQClient& c) { c.modCZHuoDong()->requestOpenInvPrize(); }, "{}" },
        { 28, 32, [](VQClient& c) { c.modCZHuoDong()->requestGainInvPrize(11); }, "{\"index\":11}" },
        { 28, 33, [](VQClient& c) { c.modCZHuoDong()->requestSetInvId("s11"); }, "{\"invid\":\"s11\"}" },
        { 37, 1, [](VQClient& c) { c.modLTHuodong()->requestLTQuery(); }, "{}" },
        { 37, 2, [](VQClient& c) { c.modLTHuodong()->requestLTGain(11, 12); }, "{\"huodongId\":\"11\",\"index\":\"12\"}" },
        { 37, 4, [](VQClient& c) { c.modLTHuodong()->requestLTGainNum(); }, "{}" },
        { 34, 1, [](VQClient& c) { c.modBanghui()->requestOpenBanghui(); }, "{}" },
        { 34, 2, [](VQClient& c) { c.modBanghui()->requestCreateBanghui("s11"); }, "{\"bangName\":\"s11\"}" },
        { 34, 3, [](VQClient& c) { c.modBanghui()->requestBanghuiList(); }, "{}" },
        { 34, 4, [](VQClient& c) { c.modBanghui()->requestBanghuiMembers(); }, "{}" },
        { 34, 5, [](VQClient& c) { c.modBanghui()->requestBanghuiApply(11); }, "{\"banghuiId\":11}" },
        { 34, 6, [](VQClient& c) { c.modBanghui()->requestAcceptApply(11, 12); }, "{\"server_id\":11,\"player_id\":12}" },
        { 34, 7, [](VQClient& c) { c.modBanghui()->requestRejectApply(11, 12); }, "{\"server_id\":11,\"player_id\":12}" },
        { 34, 8, [](VQClient& c) { c.modBanghui()->requestExpelMember(11, 12); }, "{\"server_id\":11,\"player_id\":12}" },
        { 34, 9, [](VQClient& c) { c.modBanghui()->requestDisbandBanghui(); }, "{}" },
        { 34, 10, [](VQClient& c) { c.modBanghui()->requestLeaveBanghui(); }, "{}" },
        { 34, 11, [](VQClient& c) { c.modBanghui()->requestChangeNotice("s11"); }, "{\"notice\":\"s11\"}" },
        { 34, 12, [](VQClient& c) { c.modBanghui()->requestContribute(11); }, "{\"type\":11}" },
        { 34, 13, [](VQClient& c) { c.modBanghui()->requestChangeRank(11, 12, 13); }, "{\"server_id\":11,\"player_id\":12,\"rank\":13}" },
        { 34, 14, [](VQClient& c) { c.modBanghui()->requestBanghuiChat("s11"); }, "{\"message\":\"s11\"}" },
        { 34, 15, [](VQClient& c) { c.modBanghui()->requestSearchBanghui("s11"); }, "{\"bangName\":\"s11\"}" },
        { 34, 16, [](VQClient& c) { c.modBanghui()->requestBanghuiDetail(11); }, "{\"bangId\":11}" },
        { 34, 17, [](VQClient& c) { c.modBanghui()->requestContributeStats(); }, "{}" },
        { 34, 18, [](VQClient& c) { c.modBanghui()->requestOpenCaiquan(); }, "{}" },
        { 34, 19, [](VQClient& c) { c.modBanghui()->requestStartCaiquan(); }, "{}" },
        { 34, 20, [](VQClient& c) { c.modBanghui()->requestChuquan(11); }, "{\"chuquan\":11}" },
        { 34, 21, [](VQClient& c) { c.modBanghui()->requestCaiquanAttack(11); }, "{\"chuquan\":11}" },
        { 34, 23, [](VQClient& c) { c.modBanghui()->requestCaiquanAttackAgain(11); }, "{\"chuquan\":11}" },
        { 34, 24, [](VQClient& c) { c.modBanghui()->requestRejectAll(); }, "{}" },
        { 34, 25, [](VQClient& c) { c.modBanghui()->requestApplyList(); }, "{}" },
        { 34, 27, [](VQClient& c) { c.modBanghui()->requestBanghuiEvents(11); }, "{\"eventType\":11}" },
        { 34, 28, [](VQClient& c) { c.modBanghui()->requestCancelApply(11); }, "{\"banghuiId\":11}" },
        { 34, 29, [](VQClient& c) { c.modBanghui()->requestOpenWar(); }, "{}" },
        { 34, 30, [](VQClient& c) { c.modBanghui()->requestJoinWar(); }, "{}" },
        { 34, 31, [](VQClient& c) { c.modBanghui()->requestGainWarPrize(); }, "{}" },
        { 34, 32, [](VQClient& c) { c.modBanghui()->requestWatchWarReplay(); }, "{}" },
        { 34, 33, [](VQClient& c) { c.modBanghui()->requestViewWarRank(11); }, "{\"history\":11}" },
        { 34, 34, [](VQClient& c) { c.modBanghui()->requestUseLing(11, 12, 13, 14); }, "{\"atk\":11,\"def\":12,\"hp\":13,\"mp\":14}" },
        { 34, 35, [](VQClient& c) { c.modBanghui()->requestDistributeWarPrize(11, 12, 13); }, "{\"serverId\":11,\"playerId\":12,\"num\":13}" },
        { 34, 39, [](VQClient& c) { c.modBanghui()->requestWarJoinerList(); }, "{}" },
        { 34, 40, [](VQClient& c) { c.modBanghui()->requestRearrangeMembers(arr({11, "a"})); }, "{\"guid_list\":[11,\"a\"]}" },
        { 34, 41, [](VQClient& c) { c.modBanghui()->requestBangPrizeList(); }, "{}" },
        { 34, 42, [](VQClient& c) { c.modBanghui()->requestPrizeDistributeList(); }, "{}" },
        { 14, 1, [](VQClient& c) { c.modJue()->requestQueryJueInfo(); }, "{}" },
        { 14, 2, [](VQClient& c) { c.modJue()->requestUpgradeJue("s11", obj({{"k", 12}})); }, "{\"jue\":\"s11\",\"roles\":{\"k\":12}}" },
        { 12, 1, [](VQClient& c) { c.modCollect()->requestRole(); }, "{}" },
        { 12, 2, [](VQClient& c) { c.modCollect()->requestSkill(); }, "{}" },
        { 12, 3, [](VQClient& c) { c.modCollect()->requestEquip(); }, "{}" },
        { 20, 1, [](VQClient& c) { c.modFudi()->requestQuery(true); }, "{\"isRequestFudis\":true}" },
        { 20, 2, [](VQClient& c) { c.modFudi()->requestGain(11); }, "{\"fudiId\":11}" },
        { 20, 11, [](VQClient& c) { c.modFudi()->requestQueryForContinuousLogin(); }, "{}" },
        { 20, 12, [](VQClient& c) { c.modFudi()->requestGainForContinuousLogin("s11", 12); }, "{\"huoDongId\":\"s11\",\"pos\":12}" },
        { 30, 1, [](VQClient& c) { c.ModDie()->requestOpen(); }, "{}" },
        { 30, 2, [](VQClient& c) { c.ModDie()->requestQuery(); }, "{}" },
        { 30, 3, [](VQClient& c) { c.ModDie()->requestDie(11); }, "{\"count\":11}" },
        { 30, 4, [](VQClient& c) { c.ModDie()->requestQueryGain(); }, "{}" },
        { 23, 1, [](VQClient& c) { c.modZhidian()->requestQuery(); }, "{}" },
        { 23, 2, [](VQClient& c) { c.modZhidian()->requestGain(11, 12); }, "{\"index\":11,\"doubling\":12}" },
        { 19, 1, [](VQClient& c) { c.modLevelPrize()->requestQuery(); }, "{}" },
        { 19, 2, [](VQClient& c) { c.modLevelPrize()->requestGainPrize(11); }, "{\"level\":11}" },
        { 19, 3, [](VQClient& c) { c.modLevelPrize()->requestVipLibaoQuery(); }, "{}" },
        { 19, 4, [](VQClient& c) { c.modLevelPrize()->requestBuyVipLibao(11); }, "{\"level\":11}" },
        { 26, 1, [](VQClient& c) { c.modZhaocai()->requestQuery(); }, "{}" },
        { 26, 2, [](VQClient& c) { c.modZhaocai()->requestZhaoCai(); }, "{}" },
        { 22, 1, [](VQClient& c) { c.modCanBai()->requestQuery(); }, "{}" },
        { 22, 2, [](VQClient& c) { c.modCanBai()->requestSign(); }, "{}" },
        { 18, 1, [](VQClient& c) { c.modChiji()->requestQuery(); }, "{}" },
        { 18, 2, [](VQClient& c) { c.modChiji()->requestEat(); }, "{}" },
        { 25, 1, [](VQClient& c) { c.modXuyuan()->requestQuery(); }, "{}" },
        { 25, 2, [](VQClient& c) { c.modXuyuan()->requestChangeRole(11); }, "{\"role\":11}" },
        { 25, 3, [](VQClient& c) { c.modXuyuan()->requestXuyuan(); }, "{}" },
        { 29, 1, [](VQClient& c) { c.modCaiquan()->requestQueryItems(); }, "{}" },
        { 29, 2, [](VQClient& c) { c.modCaiquan()->requestCaiQuanAtIndex(11, "s12"); }, "{\"itemPos\":11,\"uid\":\"s12\"}" },
        { 33, 1, [](VQClient& c) { c.modTea()->requestQuery(); }, "{}" },
        { 33, 2, [](VQClient& c) { c.modTea()->requestDianCanQuery(11); }, "{\"isAverage\":11}" },
        { 33, 3, [](VQClient& c) { c.modTea()->requestKaiChiQuery(11); }, "{\"roleId\":11}" },
        { 33, 4, [](VQClient& c) { c.modTea()->requestDuiHuanQuery(11); }, "{\"type\":11}" },    };
    for (const RequestCase& c : cases) {
        auto sent = send(c.send);
        // Names the row in each failure below, for example 21/5 followed by its expected data.
        // Without it a failure would point to this shared loop and not to a row of the table.
        SCOPED_TRACE(std::to_string(c.mod) + "/" + std::to_string(c.act) + " " + c.data);
        // The ids travel in the query string and the payload in the form body, so the two are read
        // by different accessors. Both ids are strings there, hence the conversion of the expected
        // numbers.
        EXPECT_EQ(sent.queryValue("moduleId"), std::to_string(c.mod));
        EXPECT_EQ(sent.queryValue("actId"), std::to_string(c.act));
        // Parsing and printing again removes line breaks and indentation from the posted text,
        // which leaves the compact form used in the table. The first row works too: the text null
        // is parsed and printed as null.
        EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), c.data);
    }
}

// Feeds each row's messages to the client in one reply and compares the log line by line. Silent
// messages count as much as the others: they belong to the row because a call caused by one of
// them would make the log longer than expected.
TEST_F(ModuleProcessors, EveryReplyReachesItsListenerWithItsRecord)
{
    // Most rows first send one plain message for each act and then the special ones: null data,
    // {}, numbers given as text, and acts that call nothing. A sample field set to 7 shows that
    // the record was filled from the message and not just created. Samples of {} are checked by
    // class name alone. In the row for module 7, three item ids lead to three record classes, and
    // in the one for module 10 the position selects the method.
    const ReplyCase cases[] = {
        { 2, "[{\"mod\":2,\"act\":1,\"data\":{\"v\":9}},{\"mod\":2,\"act\":2,\"data\":{\"result\":7}},{\"mod\":2,\"act\":3,\"data\":{\"name\":\"abc\"}},{\"mod\":2,\"act\":4,\"data\":{\"result\":7}},{\"mod\":2,\"act\":5,\"data\":{\"result\":7}},{\"mod\":2,\"act\":6,\"data\":{\"result\":7}},{\"mod\":2,\"act\":1,\"data\":{\"v\":\"12\"}},{\"mod\":2,\"act\":1,\"data\":null},{\"mod\":2,\"act\":3,\"data\":{\"name\":\"Ann\"}},{\"mod\":2,\"act\":4,\"data\":null}]",
            { "IAccountListener.onVersion 9", "IAccountListener.onLoginResult lumo.net.data.account::LoginRes && \"result\":7", "IAccountListener.onRandomName abc", "IAccountListener.onCreatePlayerResult lumo.net.data.account::ErrorCode && \"result\":7", "IAccountListener.onCreateAccountResult lumo.net.data.account::ErrorCode && \"result\":7", "IAccountListener.onChangePassResult lumo.net.data.account::ErrorCode && \"result\":7", "IAccountListener.onVersion 12", "IAccountListener.onRandomName Ann", "IAccountListener.onCreatePlayerResult lumo.net.data.account::ErrorCode {\"result\":0,\"err_msg\":null}" } },
        { 10, "[{\"mod\":10,\"act\":1,\"data\":{\"itemid\":7}},{\"mod\":10,\"act\":0,\"data\":{\"position\":1}},{\"mod\":10,\"act\":0,\"data\":{\"position\":2}},{\"mod\":10,\"act\":0,\"data\":{\"position\":3}},{\"mod\":10,\"act\":0,\"data\":{\"position\":4,\"message\":\"hi\"}},{\"mod\":10,\"act\":0,\"data\":{\"position\":5}},{\"mod\":10,\"act\":0,\"data\":null}]",
            { "IMessageListener.onUpdateMessageItem lumo.net.data.message::MessageChatItem && \"itemid\":7", "IMessageListener.onMessagePubNotice", "IMessageListener.onMessageChat", "IMessageListener.onMessageFamilyChat", "IMessageListener.onMessageHint" } },
        { 15, "[{\"mod\":15,\"act\":1,\"data\":{}},{\"mod\":15,\"act\":2,\"data\":{\"type\":7}},{\"mod\":15,\"act\":4,\"data\":{\"count\":7}},{\"mod\":15,\"act\":5,\"data\":{}}]",
            { "IMailListener.onMailList lumo.net.data.mail::MailList", "IMailListener.onPushMail lumo.net.data.mail::MailItem && \"type\":7", "IMailListener.onMailLen lumo.net.data.mail::MailLen && \"count\":7" } },
        { 21, "[{\"mod\":21,\"act\":1,\"data\":{}},{\"mod\":21,\"act\":2,\"data\":{}},{\"mod\":21,\"act\":3,\"data\":{}},{\"mod\":21,\"act\":4,\"data\":{}},{\"mod\":21,\"act\":5,\"data\":{\"server_id\":7}},{\"mod\":21,\"act\":6,\"data\":{\"server_id\":7}},{\"mod\":21,\"act\":7,\"data\":{\"server_id\":7}},{\"mod\":21,\"act\":8,\"data\":{\"server_id\":7}},{\"mod\":21,\"act\":9,\"data\":{}},{\"mod\":21,\"act\":10,\"data\":{\"sid\":7}},{\"mod\":21,\"act\":11,\"data\":{\"sid\":7}},{\"mod\":21,\"act\":12,\"data\":{\"sid\":7}}]",
            { "IFriendListener.onQueryFriend lumo.net.data.player::FriendInfoRes", "IFriendListener.onQueryEnemy lumo.net.data.player::FriendInfoRes", "IFriendListener.onQueryFollow lumo.net.data.player::FriendInfoRes", "IFriendListener.onSearchFriend lumo.net.data.player::FriendInfoRes", "IFriendListener.onAddFriendRequest lumo.net.data.player::FriendInfo && \"server_id\":7", "IFriendListener.onFollowPlayer lumo.net.data.player::FriendInfo && \"server_id\":7", "IFriendListener.onAddFriendConfirm lumo.net.data.player::FriendInfo && \"server_id\":7", "IFriendListener.onAddFriendReject lumo.net.data.player::FriendInfo && \"server_id\":7", "IFriendListener.onQueryFriendRequest lumo.net.data.player::FriendInfoRes", "IFriendListener.onRemoveFriend lumo.net.data.player::FriendRemoveInfo && \"sid\":7", "IFriendListener.onRemoveEnemy lumo.net.data.player::FriendRemoveInfo && \"sid\":7", "IFriendListener.onRemoveFollow lumo.net.data.player::FriendRemoveInfo && \"sid\":7" } },
        { 3, "[{\"mod\":3,\"act\":3,\"data\":{}},{\"mod\":3,\"act\":4,\"data\":{\"k\":5}},{\"mod\":3,\"act\":5,\"data\":{\"result\":7}},{\"mod\":3,\"act\":6,\"data\":{\"k\":5}},{\"mod\":3,\"act\":8,\"data\":{\"id\":7}},{\"mod\":3,\"act\":9,\"data\":{\"itemid\":7}},{\"mod\":3,\"act\":10,\"data\":{\"suc\":7}},{\"mod\":3,\"act\":11,\"data\":{\"charge\":7}},{\"mod\":3,\"act\":12,\"data\":{\"charge\":7}},{\"mod\":3,\"act\":14,\"data\":{\"nextTiliInc\":7}},{\"mod\":3,\"act\":15,\"data\":{}},{\"mod\":3,\"act\":16,\"data\":{\"day\":7}},{\"mod\":3,\"act\":18,\"data\":{\"targetId\":7}},{\"mod\":3,\"act\":20,\"data\":{\"roleId\":7}},{\"mod\":3,\"act\":22,\"data\":{\"roleId\":7}},{\"mod\":3,\"act\":1,\"data\":{\"name\":\"cap\",\"level\":12}},{\"mod\":3,\"act\":2,\"data\":{\"team\":null,\"level\":3}},{\"mod\":3,\"act\":3,\"data\":{\"anything\":1}},{\"mod\":3,\"act\":4,\"data\":{\"4\":1200,\"9\":5}},{\"mod\":3,\"act\":6,\"data\":{\"config\":{\"a\":1}}},{\"mod\":3,\"act\":7,\"data\":{}},{\"mod\":3,\"act\":13,\"data\":{}},{\"mod\":3,\"act\":21,\"data\":{}}]",
            { "IPlayerListener.onEnterGame", "IPlayerListener.onUpdateStat {\"k\":5}", "IPlayerListener.onPlayerRename lumo.net.data.account::ErrorCode && \"result\":7", "IPlayerListener.onUserData {\"k\":5}", "IPlayerListener.onHistoryData lumo.net.data.player::HistoryRes && \"id\":7", "IPlayerListener.onHistoryItemUpdate lumo.net.data.player::HistoryItem && \"itemid\":7", "IPlayerListener.onUserChargeResult lumo.net.data.player::ChargeResult && \"suc\":7", "IPlayerListener.onFirstChargeResult lumo.net.data.player::FirstChargeRes && \"charge\":7", "IPlayerListener.onFirstChargeYuanbao lumo.net.data.player::FirstChargeYuanbaoRes && \"charge\":7", "IPlayerListener.onTiliRecoverRes lumo.net.data.player::TiliRecoverRes && \"nextTiliInc\":7", "IPlayerListener.onDailyLoginRes lumo.net.data.player::DailyLoginRes", "IPlayerListener.onLoginGainRes lumo.net.data.player::LoginGainRes && \"day\":7", "IPlayerListener.onFuseRes lumo.net.data.player::FuseRes && \"targetId\":7", "IPlayerListener.onOpenBiguanRes lumo.net.data.player::RoleBiguanRes && \"roleId\":7", "IPlayerListener.onRoleChuguanRes lumo.net.data.player::RoleBiguanRes && \"roleId\":7", "IPlayerListener.onLoadPlayerRes lumo.net.data.player::PlayerData && \"level\":12", "IPlayerListener.onLoadTeamRes lumo.net.data.player::TeamRes && \"level\":3", "IPlayerListener.onEnterGame", "IPlayerListener.onUpdateStat {\"4\":1200,\"9\":5}", "IPlayerListener.onUserData {\"config\":{\"a\":1}}" } },
        { 8, "[{\"mod\":8,\"act\":1,\"data\":{}},{\"mod\":8,\"act\":2,\"data\":{\"potential\":7}},{\"mod\":8,\"act\":4,\"data\":{\"role_id\":7}},{\"mod\":8,\"act\":5,\"data\":{\"soul_id\":7}},{\"mod\":8,\"act\":6,\"data\":{\"src_role_id\":7}},{\"mod\":8,\"act\":7,\"data\":{\"id\":7}},{\"mod\":8,\"act\":8,\"data\":{\"role_id\":7}},{\"mod\":8,\"act\":3,\"data\":{}},{\"mod\":8,\"act\":20,\"data\":{}},{\"mod\":8,\"act\":21,\"data\":{}}]",
            { "IRoleListener.onRoleBagData lumo.net.data.player::RoleBagData", "IRoleListener.onRoleTrain lumo.net.data.player::RoleTrainRes && \"potential\":7", "IRoleListener.onUpdateRoleInfo lumo.net.data.player::RoleData && \"role_id\":7", "IRoleListener.onSoulRecruitRes lumo.net.data.player::SoulRecruitRes && \"soul_id\":7", "IRoleListener.onRoleTransExpRes lumo.net.data.player::RoleTransRes && \"src_role_id\":7", "IRoleListener.onUpdateSoulInfo lumo.net.data.player::SoulData && \"id\":7", "IRoleListener.onSoulBreakThrough lumo.net.data.player::SoulBreakRes && \"role_id\":7" } },
        { 9, "[{\"mod\":9,\"act\":1,\"data\":{\"teamMember\":7}},{\"mod\":9,\"act\":5,\"data\":{\"teamid\":7}},{\"mod\":9,\"act\":7,\"data\":{}},{\"mod\":9,\"act\":11,\"data\":{\"open\":7}},{\"mod\":9,\"act\":9,\"data\":{\"succ\":9}},{\"mod\":9,\"act\":5,\"data\":null},{\"mod\":9,\"act\":1,\"data\":null},{\"mod\":9,\"act\":9,\"data\":{\"succ\":1}},{\"mod\":9,\"act\":9,\"data\":{}},{\"mod\":9,\"act\":9,\"data\":null}]",
            { "ITeamListener.onUpdateMember lumo.net.data.player::TeamMember && \"teamMember\":7", "ITeamListener.onShowTeam lumo.net.data.player::TeamData && \"teamid\":7", "ITeamListener.onRearrangeTeam lumo.net.data.player::RearrangeTeamRes", "ITeamListener.onUpdataFormation lumo.net.data.player::FormationData && \"open\":7", "ITeamListener.onActivityFormationSucc 9", "ITeamListener.onShowTeam null", "ITeamListener.onUpdateMember null", "ITeamListener.onActivityFormationSucc 1", "ITeamListener.onActivityFormationSucc 0" } },
        { 7, "[{\"mod\":7,\"act\":1,\"data\":{}},{\"mod\":7,\"act\":4,\"data\":{\"itemid\":7}},{\"mod\":7,\"act\":6,\"data\":{\"itemid\":7}},{\"mod\":7,\"act\":5,\"data\":{\"roleId\":7}},{\"mod\":7,\"act\":3,\"data\":{\"itemid\":21010015}},{\"mod\":7,\"act\":3,\"data\":{\"itemid\":22010001}},{\"mod\":7,\"act\":3,\"data\":{\"itemid\":26000029}},{\"mod\":7,\"act\":3,\"data\":{}},{\"mod\":7,\"act\":3,\"data\":null},{\"mod\":7,\"act\":2,\"data\":{}}]",
            { "IItemListener.onOpenBag lumo.net.data.player::ItemBagData", "IItemListener.onOpenLibao lumo.net.data.player::LibaoData && \"itemid\":7", "IItemListener.onOpenBoxes lumo.net.data.player::LibaoData && \"itemid\":7", "IItemListener.onUseExpCardRes lumo.net.data.player::ExpCardUseRes && \"roleId\":7", "IItemListener.onItemUpdate lumo.net.data.player::SkillData", "IItemListener.onItemUpdate lumo.net.data.player::EquipData", "IItemListener.onItemUpdate lumo.net.data.player::ItemData", "IItemListener.onItemUpdate lumo.net.data.player::ItemData" } },
        { 5, "[{\"mod\":5,\"act\":1,\"data\":{}},{\"mod\":5,\"act\":2,\"data\":{\"teamMember\":7}},{\"mod\":5,\"act\":3,\"data\":{\"teamMember\":7}},{\"mod\":5,\"act\":4,\"data\":{\"yinbi\":7}},{\"mod\":5,\"act\":7,\"data\":{}},{\"mod\":5,\"act\":8,\"data\":{\"id\":7}},{\"mod\":5,\"act\":9,\"data\":{\"k\":5}},{\"mod\":5,\"act\":11,\"data\":{}},{\"mod\":5,\"act\":12,\"data\":{\"from\":7}},{\"mod\":5,\"act\":13,\"data\":{\"teamMember\":7}},{\"mod\":5,\"act\":14,\"data\":{\"teamMember\":7}},{\"mod\":5,\"act\":15,\"data\":{\"yinbi\":7}},{\"mod\":5,\"act\":16,\"data\":{\"k\":5}},{\"mod\":5,\"act\":6,\"data\":{\"ret\":9}},{\"mod\":5,\"act\":6,\"data\":{\"ret\":\"22010001\"}},{\"mod\":5,\"act\":6,\"data\":{}},{\"mod\":5,\"act\":6,\"data\":null},{\"mod\":5,\"act\":9,\"data\":null},{\"mod\":5,\"act\":5,\"data\":{}},{\"mod\":5,\"act\":10,\"data\":{}}]",
            { "IEquipListener.onOpenBag lumo.net.data.player::EquipBagData", "IEquipListener.onStrengthResult lumo.net.data.player::EquipData && \"teamMember\":7", "IEquipListener.onUpdateEquipInfo lumo.net.data.player::EquipData && \"teamMember\":7", "IEquipListener.onSellEquip lumo.net.data.player::EquipSellRes && \"yinbi\":7", "IEquipListener.onOpenFragmentBag lumo.net.data.player::FragmentBagData", "IEquipListener.onUpdateFragmentInfo lumo.net.data.player::SoulData && \"id\":7", "IEquipListener.onReslutJingLIian {\"k\":5}", "IEquipListener.onOpenStoneBag lumo.net.data.player::StoneBagData", "IEquipListener.onMergeStoneRes lumo.net.data.player::MergeStoneRes && \"from\":7", "IEquipListener.onInlayStoneRes lumo.net.data.player::EquipData && \"teamMember\":7", "IEquipListener.onUnlayStoneRes lumo.net.data.player::EquipData && \"teamMember\":7", "IEquipListener.onSmeltEquip lumo.net.data.player::EquipSmeltRes && \"yinbi\":7", "IEquipListener.onReslutRecart {\"k\":5}", "IEquipListener.onShowMerge 9", "IEquipListener.onShowMerge 22010001", "IEquipListener.onShowMerge 0", "IEquipListener.onReslutJingLIian null" } },
        { 6, "[{\"mod\":6,\"act\":1,\"data\":{}},{\"mod\":6,\"act\":2,\"data\":{\"teamMember\":7}},{\"mod\":6,\"act\":3,\"data\":{}},{\"mod\":6,\"act\":4,\"data\":{}},{\"mod\":6,\"act\":10,\"data\":{}},{\"mod\":6,\"act\":5,\"data\":{\"skill_id\":7}},{\"mod\":6,\"act\":6,\"data\":{\"win\":7}},{\"mod\":6,\"act\":7,\"data\":{\"skill_id\":7}},{\"mod\":6,\"act\":8,\"data\":{\"teamMember\":7}},{\"mod\":6,\"act\":9,\"data\":{\"prob\":7}},{\"mod\":6,\"act\":11,\"data\":{\"num\":9}},{\"mod\":6,\"act\":18,\"data\":{\"teamMember\":7}},{\"mod\":6,\"act\":19,\"data\":{\"itemid\":7}},{\"mod\":6,\"act\":2,\"data\":null},{\"mod\":6,\"act\":2,\"data\":{}},{\"mod\":6,\"act\":9,\"data\":null},{\"mod\":6,\"act\":11,\"data\":{\"num\":3}},{\"mod\":6,\"act\":11,\"data\":{}},{\"mod\":6,\"act\":11,\"data\":null},{\"mod\":6,\"act\":14,\"data\":{}}]",
            { "ISkillListener.onOpenBag lumo.net.data.player::SkillBagData", "ISkillListener.onLevelUp lumo.net.data.player::SkillData && \"teamMember\":7", "ISkillListener.onCanjuanList lumo.net.data.canjuan::CanjuanBag", "ISkillListener.onCanjuanOwnerList lumo.net.data.canjuan::CanjuanOwnerList", "ISkillListener.onCanjuanOwnerList lumo.net.data.canjuan::CanjuanOwnerList", "ISkillListener.onCanjuanMergeRes lumo.net.data.canjuan::CanjuanMergeRes && \"skill_id\":7", "ISkillListener.onCanjuanRobberyRes lumo.net.data.canjuan::CanjuanRobRes && \"win\":7", "ISkillListener.onCanjuanSingleSkillData lumo.net.data.canjuan::CanjuanSkill && \"skill_id\":7", "ISkillListener.onSkillInfo lumo.net.data.player::SkillData && \"teamMember\":7", "ISkillListener.onLevelUpProb lumo.net.data.player::ProbData && \"prob\":7", "ISkillListener.onCanjuanNum 9", "ISkillListener.onUpdateTuoBen lumo.net.data.player::ItemData && \"teamMember\":7", "ISkillListener.onUpdateSuiPian lumo.net.data.player::SimpleItemData && \"itemid\":7", "ISkillListener.onLevelUp null", "ISkillListener.onLevelUp lumo.net.data.player::SkillData", "ISkillListener.onLevelUpProb null", "ISkillListener.onCanjuanNum 3", "ISkillListener.onCanjuanNum 0" } },
        { 32, "[{\"mod\":32,\"act\":1,\"data\":{\"pos\":7}},{\"mod\":32,\"act\":2,\"data\":{\"teamMember\":7}},{\"mod\":32,\"act\":3,\"data\":{\"soul\":7}},{\"mod\":32,\"act\":4,\"data\":{\"soul\":7}},{\"mod\":32,\"act\":5,\"data\":{\"pos\":7}},{\"mod\":32,\"act\":7,\"data\":{\"pos\":7}},{\"mod\":32,\"act\":6,\"data\":{\"teamMember\":7}},{\"mod\":32,\"act\":2,\"data\":null},{\"mod\":32,\"act\":2,\"data\":0},{\"mod\":32,\"act\":2,\"data\":{}}]",
            { "ISpiritListener.onOpen lumo.net.data.player::SpiritPanelData && \"pos\":7", "ISpiritListener.onLevelUp lumo.net.data.player::SpiritData && \"teamMember\":7", "ISpiritListener.onQuerySoulRes lumo.net.data.player::SpiritSoulRes && \"soul\":7", "ISpiritListener.onExchangeSpiritRes lumo.net.data.player::SpiritExchangeRes && \"soul\":7", "ISpiritListener.onSpiritLearnRes lumo.net.data.player::SpiritLearnRes && \"pos\":7", "ISpiritListener.onSpiritMultiLearnRes lumo.net.data.player::SpiritMultiLearnRes && \"pos\":7", "ISpiritListener.onUpdateSpiritInfo lumo.net.data.player::SpiritData && \"teamMember\":7", "ISpiritListener.onLevelUp null", "ISpiritListener.onLevelUp null", "ISpiritListener.onLevelUp lumo.net.data.player::SpiritData" } },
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
        { 28, "[{\"mod\":28,\"act\":1,\"data\":{\"huoDongId\":7}},{\"mod\":28,\"act\":2,\"data\":{\"chargeTotal\":7}},{\"mod\":28,\"act\":11,\"data\":{\"remain\":7}},{\"mod\":28,\"act\":12,\"data\":{\"amount\":7}},{\"mod\":28,\"act\":13,\"data\":{\"myrank\":7}},{\"mod\":28,\"act\":14,\"data\":{\"amount\":7}},{\"mod\":28,\"act\":21,\"data\":{\"remain\":7}},{\"mod\":28,\"act\":22,\"data\":{\"remain\":7}},{\"mod\":28,\"act\":23,\"data\":{\"amount\":7}},{\"mod\":28,\"act\":31,\"data\":{}},{\"mod\":28,\"act\":32,\"data\":{\"amount\":7}},{\"mod\":28,\"act\":33,\"data\":{}}]",
            { "ICzHuodongListener.onQueryResult lumo.net.data.huodong.cz::CzHuodongQueryRes && \"huoDongId\":7", "ICzHuodongListener.onGainResult lumo.net.data.huodong.cz::CzHuodongGainRes && \"chargeTotal\":7", "ICzHuodongListener.onQueryConsumeHuodongRes lumo.net.data.huodong::ConsumeHuodongQueryRes && \"remain\":7", "ICzHuodongListener.onGainGainConsumeAmountPrizeRes lumo.net.data.huodong::ConsumeHuodongGainRes && \"amount\":7", "ICzHuodongListener.onQueryConsumeRankListRes lumo.net.data.huodong::ConsumeRankList && \"myrank\":7", "ICzHuodongListener.onGainConsumeRankPrizeRes lumo.net.data.huodong::ConsumeHuodongGainRes && \"amount\":7", "ICzHuodongListener.onQueryMonthCardHuodongRes lumo.net.data.huodong::MonthCardHuodongQueryRes && \"remain\":7", "ICzHuodongListener.onQueryMonthCardHuodongRes lumo.net.data.huodong::MonthCardHuodongQueryRes && \"remain\":7", "ICzHuodongListener.onGainGainMonthCardPrizeRes lumo.net.data.huodong::MonthCardHuodongGainRes && \"amount\":7", "ICzHuodongListener.onQueryInvPrize lumo.net.data.huodong::InvPrizeQueryRes", "ICzHuodongListener.onGainInvPrize lumo.net.data.huodong::ConsumeHuodongGainRes && \"amount\":7" } },
        { 37, "[{\"mod\":37,\"act\":1,\"data\":{}},{\"mod\":37,\"act\":3,\"data\":{}},{\"mod\":37,\"act\":2,\"data\":{\"id\":7}},{\"mod\":37,\"act\":4,\"data\":{\"num\":3,\"open\":4}},{\"mod\":37,\"act\":4,\"data\":{\"num\":2}},{\"mod\":37,\"act\":4,\"data\":{\"num\":\"5\",\"open\":true}},{\"mod\":37,\"act\":4,\"data\":null}]",
            { "ILTHuodongListener.onLTQuery lumo.net.data.huodong.lt::LTHuodongRes", "ILTHuodongListener.onLTUpdate lumo.net.data.huodong.lt::LTHuodongRes", "ILTHuodongListener.handleLTGain lumo.net.data.huodong.lt::LTHuodongGainRes && \"id\":7", "ILTHuodongListener.handleLTGainNum 3 4", "ILTHuodongListener.handleLTGainNum 2 0", "ILTHuodongListener.handleLTGainNum 5 1" } },
        { 34, "[{\"mod\":34,\"act\":1,\"data\":{\"banghui_id\":7}},{\"mod\":34,\"act\":3,\"data\":{}},{\"mod\":34,\"act\":4,\"data\":{\"myrank\":7}},{\"mod\":34,\"act\":5,\"data\":{\"banghuiId\":7}},{\"mod\":34,\"act\":11,\"data\":{\"value\":7}},{\"mod\":34,\"act\":12,\"data\":{\"contrib\":7}},{\"mod\":34,\"act\":13,\"data\":{\"server_id\":7}},{\"mod\":34,\"act\":15,\"data\":{}},{\"mod\":34,\"act\":16,\"data\":{}},{\"mod\":34,\"act\":17,\"data\":{\"contrib\":7}},{\"mod\":34,\"act\":18,\"data\":{\"delay\":7}},{\"mod\":34,\"act\":19,\"data\":{\"value\":7}},{\"mod\":34,\"act\":22,\"data\":{\"win\":7}},{\"mod\":34,\"act\":25,\"data\":{\"myrank\":7}},{\"mod\":34,\"act\":26,\"data\":{\"value\":7}},{\"mod\":34,\"act\":27,\"data\":{}},{\"mod\":34,\"act\":31,\"data\":{\"total\":7}},{\"mod\":34,\"act\":32,\"data\":{\"type\":7}},{\"mod\":34,\"act\":33,\"data\":{\"myrank\":7}},{\"mod\":34,\"act\":36,\"data\":{\"round\":7}},{\"mod\":34,\"act\":37,\"data\":{\"status\":7}},{\"mod\":34,\"act\":38,\"data\":{\"hp\":7}},{\"mod\":34,\"act\":39,\"data\":{}},{\"mod\":34,\"act\":41,\"data\":{\"warPrizeCount\":7}},{\"mod\":34,\"act\":42,\"data\":{}},{\"mod\":34,\"act\":2,\"data\":{}}]",
            { "IBanghuiListener.onOpenBanghui lumo.net.data.banghui::BanghuiOpenInfo && \"banghui_id\":7", "IBanghuiListener.onBanghuiList lumo.net.data.banghui::BanghuiList", "IBanghuiListener.onMemberList lumo.net.data.banghui::BanghuiMemberList && \"myrank\":7", "IBanghuiListener.onBanghuiApplyRes lumo.net.data.banghui::BangApplyRes && \"banghuiId\":7", "IBanghuiListener.onChangeNoticeRes lumo.net.data.banghui::BangRes && \"value\":7", "IBanghuiListener.onContribRes lumo.net.data.banghui::BangContribRes && \"contrib\":7", "IBanghuiListener.onChangeRankRes lumo.net.data.banghui::ChangeRankRes && \"server_id\":7", "IBanghuiListener.onBanghuiSearchRes lumo.net.data.banghui::BanghuiList", "IBanghuiListener.onBanghuiDetail lumo.net.data.banghui::BanghuiDetail", "IBanghuiListener.onContribStatus lumo.net.data.banghui::BangContribStatus && \"contrib\":7", "IBanghuiListener.onCaiquanStatus lumo.net.data.banghui::BangCaiquanStatus && \"delay\":7", "IBanghuiListener.onStartCaiquanRes lumo.net.data.banghui::BangRes && \"value\":7", "IBanghuiListener.onCaiquanResult lumo.net.data.banghui::BangCaiquanResult && \"win\":7", "IBanghuiListener.onApplyList lumo.net.data.banghui::BanghuiMemberList && \"myrank\":7", "IBanghuiListener.onBanghuiIdRes lumo.net.data.banghui::BangRes && \"value\":7", "IBanghuiListener.onBanghuiEvents lumo.net.data.banghui::BangEvents", "IBanghuiListener.onBanghuiWarPrize lumo.net.data.banghui::BangWarPrize && \"total\":7", "IBanghuiListener.onBanghuiWarReplay lumo.ui.displays.family.familyFight::FFFightReport && \"type\":7", "IBanghuiListener.onBanghuiWarRankList lumo.net.data.banghui::BangWarRankList && \"myrank\":7", "IBanghuiListener.onBanghuiWarPrizeStatus lumo.net.data.banghui::BangWarPrizeStatus && \"round\":7", "IBanghuiListener.onBanghuiWarJoinStatus lumo.net.data.banghui::BangWarJoinStatus && \"status\":7", "IBanghuiListener.onBanghuiWarLingStatus lumo.net.data.banghui::BangWarLingStatus && \"hp\":7", "IBanghuiListener.onBanghuiWarJoinerList lumo.net.data.banghui::BangWarMemberList", "IBanghuiListener.onBanghuiPrizeList lumo.net.data.banghui::BangPrizes && \"warPrizeCount\":7", "IBanghuiListener.onBanghuiPrizeDistributeList lumo.net.data.banghui::BangEvents" } },
        { 14, "[{\"mod\":14,\"act\":1,\"data\":{}},{\"mod\":14,\"act\":2,\"data\":{\"level\":7}}]",
            { "IJueListener.onJueInfoList lumo.net.data.player::JueListData", "IJueListener.onUpgradeJue lumo.net.data.player::JueData && \"level\":7" } },
        { 12, "[{\"mod\":12,\"act\":1,\"data\":{}},{\"mod\":12,\"act\":2,\"data\":{}},{\"mod\":12,\"act\":3,\"data\":{}}]",
            { "ICollectListener.onRoleCollections lumo.net.data.player::CollectData", "ICollectListener.onSkillCollections lumo.net.data.player::CollectData", "ICollectListener.onEquipCollections lumo.net.data.player::CollectData" } },
        { 31, "[{\"mod\":31,\"act\":2,\"data\":{\"id\":7}},{\"mod\":31,\"act\":1,\"data\":{}}]",
            { "IChengJiuListener.onUpdateOne lumo.net.data.player::ChengJiuInfo && \"id\":7" } },
        { 20, "[{\"mod\":20,\"act\":1,\"data\":{\"now\":7}},{\"mod\":20,\"act\":2,\"data\":{\"now\":7}},{\"mod\":20,\"act\":13,\"data\":{\"available\":7}},{\"mod\":20,\"act\":11,\"data\":{\"new\":{\"loginDay\":3,\"huoDongId\":\"x\"},\"9\":{\"loginDay\":1}}},{\"mod\":20,\"act\":11,\"data\":{\"new\":null}},{\"mod\":20,\"act\":11,\"data\":null},{\"mod\":20,\"act\":12,\"data\":{\"success\":\"1\",\"new\":{\"days\":3,\"success\":0}}},{\"mod\":20,\"act\":12,\"data\":{\"success\":1}},{\"mod\":20,\"act\":12,\"data\":{\"success\":0}},{\"mod\":20,\"act\":13,\"data\":{\"available\":1}}]",
            { "IFudiListener.onQueryResult lumo.net.data.huodong::FudiQueryResult && \"now\":7", "IFudiListener.onGainResult lumo.net.data.huodong::FudiGainResult && \"now\":7", "IContinuousLoginListener.onFirstPageQueryResult lumo.net.data.huodong::ContinuousLoginState && \"available\":7", "IContinuousLoginListener.onQueryResult [ && {\"huoDongId\":\"new\",\"loginDay\":3 && {\"huoDongId\":\"9\",\"loginDay\":1", "IContinuousLoginListener.onQueryResult []", "IContinuousLoginListener.onGainResult [ && {\"days\":3,\"success\":1", "IContinuousLoginListener.onGainResult []", "IContinuousLoginListener.onFirstPageQueryResult lumo.net.data.huodong::ContinuousLoginState && \"available\":1" } },
        { 30, "[{\"mod\":30,\"act\":1,\"data\":{\"free\":7}},{\"mod\":30,\"act\":2,\"data\":{\"free\":7}},{\"mod\":30,\"act\":3,\"data\":{\"free\":7}},{\"mod\":30,\"act\":4,\"data\":{}}]",
            { "IDieListener.onOpenResult lumo.net.data.huodong::DieOpenRes && \"free\":7", "IDieListener.onQueryResult lumo.net.data.huodong::Die && \"free\":7", "IDieListener.onDieResult lumo.net.data.huodong::DieRes && \"free\":7", "IDieListener.onGainResult lumo.net.data.huodong::DieGain" } },
        { 23, "[{\"mod\":23,\"act\":1,\"data\":{\"now\":7}},{\"mod\":23,\"act\":2,\"data\":{\"index\":7}}]",
            { "IZhidianListener.onQueryResult lumo.net.data.huodong::ZhidianQueryResult && \"now\":7", "IZhidianListener.onGainResult lumo.net.data.huodong::ZhidianGainResult && \"index\":7" } },
        { 19, "[{\"mod\":19,\"act\":1,\"data\":{}},{\"mod\":19,\"act\":2,\"data\":{\"level\":7}},{\"mod\":19,\"act\":3,\"data\":{}},{\"mod\":19,\"act\":4,\"data\":{\"level\":7}}]",
            { "IlevelPrizeListener.onQueryResult lumo.net.data.huodong::LevelPrizeQueryRes", "IlevelPrizeListener.onGainResult lumo.net.data.huodong::LevelPrizeGainRes && \"level\":7", "IlevelPrizeListener.onQueryVipLibaoResult lumo.net.data.huodong::LevelPrizeQueryRes", "IlevelPrizeListener.onBuyVipLibaoResult lumo.net.data.huodong::LevelPrizeGainRes && \"level\":7" } },
        { 26, "[{\"mod\":26,\"act\":1,\"data\":{\"left\":7}},{\"mod\":26,\"act\":2,\"data\":{\"left\":7}},{\"mod\":26,\"act\":3,\"data\":{}}]",
            { "IZhaoCaiListener.onQueryResult lumo.net.data.huodong::ZhaoCaiRes && \"left\":7", "IZhaoCaiListener.onZhaoCaiResult lumo.net.data.huodong::ZhaoCaiResult && \"left\":7", "IZhaoCaiListener.onZhaoCaiMessege lumo.net.data.huodong::ZhaoCaiMessege" } },
        { 22, "[{\"mod\":22,\"act\":1,\"data\":{\"id\":7}},{\"mod\":22,\"act\":2,\"data\":{\"id\":7}}]",
            { "ICanBaiListener.onQueryResult lumo.net.data.huodong::CanBaiQueryResult && \"id\":7", "ICanBaiListener.onSignResult lumo.net.data.huodong::CanBaiSignResult && \"id\":7" } },
        { 18, "[{\"mod\":18,\"act\":1,\"data\":{\"nowTime\":7}},{\"mod\":18,\"act\":2,\"data\":{\"nowTime\":7}}]",
            { "IChiJiListener.onQueryResult lumo.net.data.huodong::ChiJiRes && \"nowTime\":7", "IChiJiListener.onEatResult lumo.net.data.huodong::ChiJiRes && \"nowTime\":7" } },
        { 25, "[{\"mod\":25,\"act\":1,\"data\":{\"freeCount\":7}},{\"mod\":25,\"act\":3,\"data\":{\"freeCount\":7}},{\"mod\":25,\"act\":2,\"data\":{}}]",
            { "IXuyuanListener.onQueryResult lumo.net.data.huodong::XuyuanData && \"freeCount\":7", "IXuyuanListener.onXuyuanResult lumo.net.data.huodong::XuyuanRes && \"freeCount\":7" } },
        { 29, "[{\"mod\":29,\"act\":1,\"data\":{\"lastRefreshTime\":7}},{\"mod\":29,\"act\":2,\"data\":{\"rand\":7}}]",
            { "ICaiQuanListener.onQueryResult lumo.net.data.huodong::CaiQuanQueryReuslt && \"lastRefreshTime\":7", "ICaiQuanListener.onDoResult lumo.net.data.huodong::CaiQuanDoResult && \"rand\":7" } },
        { 33, "[{\"mod\":33,\"act\":1,\"data\":{\"teaBagCount\":7}},{\"mod\":33,\"act\":2,\"data\":{\"teaBagCount\":7}},{\"mod\":33,\"act\":3,\"data\":{\"teaBagCount\":7}},{\"mod\":33,\"act\":4,\"data\":{\"teaBagCount\":7}}]",
            { "ITeaListener.onQueryTea lumo.net.data.huodong::TeaQueryResult && \"teaBagCount\":7", "ITeaListener.onRequestChooseTeaBag lumo.net.data.huodong::TeaQueryResult && \"teaBagCount\":7", "ITeaListener.onRequestDrink lumo.net.data.huodong::TeaQueryResult && \"teaBagCount\":7", "ITeaListener.onRequestExchange lumo.net.data.huodong::TeaQueryResult && \"teaBagCount\":7" } },
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE("module " + std::to_string(c.mod));
        // The log is shared by all rows of this test. deliver compares the total size with the
        // number of calls, so lines from the row before would end its wait before the new reply is
        // in.
        log.clear();
        deliver(c.replies, c.calls.size());
        // The comparison is exact, which catches both a lost call and a surplus one. ASSERT also
        // ends the test here, so the loop below can index c.calls with the positions of log.
        ASSERT_EQ(log.size(), c.calls.size());
        // Position i of the log belongs to pattern i, so messages have to be handled in the order
        // in which the reply lists them. A failure prints the whole line beside the pattern.
        for (size_t i = 0; i < log.size(); ++i)
            EXPECT_TRUE(matches(log[i], c.calls[i])) << log[i] << "\n  expected " << c.calls[i];
    }
}

// Covers requests whose content or side effects do not fit a table row: an object passed through,
// a value read from a global, keys that depend on a setting, and the jump hook set by the fight
// requests. The steps run one after another, and jumps collects over all of them until the last
// line checks it.
TEST_F(ModuleProcessors, HandWrittenRequestsSendWhatTheirCallersLeft)
{
    std::vector<int32_t> jumps;
    // The hook stores what it is called with and does nothing else. It is installed before the
    // first send, so the final comparison also proves that the requests before the fights do not
    // call it.
    UiHooks::setJumpRound = [&](int32_t rounds) { jumps.push_back(rounds); };

    // The caller's object is the payload itself, nested object included; no key is added or
    // renamed. Its text form is what the next check looks at.
    auto sent = send([](VQClient& c) { c.modPlayer()->requestUserDataSave(obj({ { "config", obj({ { "a", 1 } }) }, { "b", "x" } })); });
    // Looks at the raw text before it is parsed. In compact JSON the first key would follow the
    // brace at index 1; index 4 leaves room for three more characters, such as a line break and
    // two spaces. A change to the compact form would fail here, although the parsed comparison
    // below would still pass.
    EXPECT_EQ(sent.formValue("data").find("\"config\""), 4u);
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"config":{"a":1},"b":"x"})");

    // The request takes no argument and reads this global while it is being sent, so the serial
    // has to be set first. SN-9 then appears as cooOrderSerial in the payload.
    GlobalVars::cooOrderSerial = "SN-9";
    sent = send([](VQClient& c) { c.modPlayer()->requestUserChargeResult(); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"cooOrderSerial":"SN-9"})");

    // Engravings go along only while their training is switched on.
    GlobalVars::setting = nullptr;
    // The fifth argument holds "t", yet the expected payload has no consumedTuoBens key at all,
    // because there is no setting object to switch it on. The key is left out and not sent as an
    // empty list.
    sent = send([](VQClient& c) { c.modPlayer()->requestFuse(5, "u", arr({ "a" }), arr(), arr({ "t" })); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"targetId":5,"chuanchengId":"u","consumedSkills":["a"],"consumedEquips":[]})");
    // A new SwitchSetting is installed and its openSkillXL turned on, the one condition changed
    // between the two fuse requests. From here on the fifth list becomes part of the payload.
    GlobalVars::setting = runtime::make<lumo::net::data::SwitchSetting>();
    GlobalVars::setting->openSkillXL = true;
    // This time the fifth argument is not given, and the payload still ends with
    // "consumedTuoBens":[]. With the switch on, the key is sent even when there is nothing to
    // consume.
    sent = send([](VQClient& c) { c.modPlayer()->requestFuse(5, "u", arr(), arr()); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))),
        R"({"targetId":5,"chuanchengId":"u","consumedSkills":[],"consumedEquips":[],"consumedTuoBens":[]})");
    // 18 is also the act of the reply that reaches onFuseRes in the table above, so both
    // directions of the fuse use one number.
    EXPECT_EQ(sent.queryValue("actId"), "18");

    // Passes a prepared object through, as the save request does. The check covers a nested object
    // with a numeric-looking key: "25010001" must stay a string key, in front of teamMember as the
    // caller put it.
    sent = send([](VQClient& c) { c.modEquip()->requestEquipJingLian(obj({ { "materials", obj({ { "25010001", 2 } }) }, { "teamMember", 1 }, { "memberPos", 0 }, { "uid", "e1" } })); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"materials":{"25010001":2},"teamMember":1,"memberPos":0,"uid":"e1"})");

    // The first fight request: one argument, posted as mobIndex. It calls the jump hook with 1,
    // the first entry expected at the end of the test.
    sent = send([](VQClient& c) { c.modBattle()->requestFight(2); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"mobIndex":2})");
    // The second argument is true here, which turns the jump value from 1 into 0. The returned
    // request is not looked at, since this step is about the second entry of jumps.
    send([](VQClient& c) { c.modBattle()->requestFight(2, true); });
    // The arena version names its target by serverid and playerid, in that order, and adds a third
    // entry to jumps, again 1.
    sent = send([](VQClient& c) { c.modArena()->requestFight(3, 1500); });
    EXPECT_EQ(JSON::stringify(JSON::parse(sent.formValue("data"))), R"({"serverid":3,"playerid":1500})");
    // Checked by its act number, 25, and by the fourth entry of jumps. In the reply table 13/25 is
    // one of the silent messages.
    sent = send([](VQClient& c) { c.modArena()->requestWorldFight(4); });
    EXPECT_EQ(sent.queryValue("actId"), "25");
    // The four entries belong to the battle fight, the battle fight with true, the arena fight and
    // the world fight, in this order. Exactly four entries also means that none of the other
    // requests in the test touched the hook.
    EXPECT_EQ(jumps, (std::vector<int32_t> { 1, 0, 1, 1 }));
}

// Guards an order inside the player processor: the global record must be replaced before the
// listener is told. A listener that reads GlobalVars::playerData during its call would otherwise
// work with the old record.
TEST_F(ModuleProcessors, ThePlayerRecordIsKeptBeforeItsListenerRuns)
{
    // Inherits the recorder so that the other interface methods have bodies, and replaces just the
    // one of interest. The inherited constructor takes the log pointer as before, although the
    // replaced method writes no line.
    struct Check : RecIPlayerListener {
        using RecIPlayerListener::RecIPlayerListener;
        void onLoadPlayerRes(const runtime::Ref<lumo::net::data::player::PlayerData>& data) override
        {
            // Looks at the global from inside the call, the only moment at which the order can be
            // seen; after the reply is handled, both orders would look the same. as<PlayerData>()
            // gives the stored value back as a reference that can be compared with the argument.
            keptFirst = GlobalVars::playerData.as<lumo::net::data::player::PlayerData>() == data;
        }
        bool keptFirst = false;
    };
    // The local shared_ptr owns this listener for the length of the test, which takes the place of
    // keep. Assigning it to the slot replaces the recorder that SetUp attached.
    auto check = std::make_shared<Check>(&log);
    client->modPlayer()->listener = check;
    // The reply is a 3/1 although the request below is 3/3. Messages are routed by their own
    // numbers, so any request can fetch the player record.
    server.replyJson(R"([{"mod":3,"act":1,"data":{"name":"cap"}}])");
    client->modPlayer()->requestEnterGame();
    // The flag starts out false and turns true only when the global matched during the call. If
    // the listener ran first, or not at all, the wait would use up its limit and the assertion
    // would fail.
    ASSERT_TRUE(loop().runUntil([&] { return check->keptFirst; }, 5000));
}

// The reply 8/21 calls no listener, so its effect has to be observed on a page. The test sends it
// twice, without and with a page on stage, and counts the updates.
TEST_F(ModuleProcessors, TheAscendReplyRefreshesTheCultivationPageWhenItIsOpen)
{
    // A DisciplePage whose updateData only counts. Because it derives from the real page class,
    // the predicate that the processor passes to the hook can recognise it.
    struct Page : lumo::ui::displays::team::DisciplePage {
        void updateData() override { ++updates; }
        int updates = 0;
    };
    auto page = runtime::make<Page>();
    // Stands for the stage: empty at first, later the page. The hook reads it by reference, so
    // assigning it between the two deliveries changes what the next search finds.
    runtime::Ref<runtime::Object> onStage;
    // Plays the part of the UI search. The caller's predicate decides whether the object on stage
    // is the wanted page, and a null result means that no such page is open. onStage is tested
    // before it is dereferenced, because the first delivery runs while it is still empty.
    UiHooks::findUiOnStage = [&](const UiHooks::PagePredicate& pick) -> runtime::Ref<runtime::Object> {
        return onStage && pick(*onStage) ? onStage : nullptr;
    };
    // 3/3 follows 8/21 in the same reply, and its onEnterGame line is the one line deliver waits
    // for. Since messages are handled in order, 8/21 is done when that line appears.
    deliver(R"([{"mod":8,"act":21,"data":{}},{"mod":3,"act":3,"data":{}}])", 1);
    EXPECT_EQ(page->updates, 0);
    // From now on the search has something to offer. The page object existed during the first
    // delivery as well, so what counts is that the hook returns it and not that it exists.
    onStage = page;
    // Needed before the second delivery. The log still holds one line and a request has already
    // been counted, so deliver(..., 1) would otherwise stop waiting at once and the check below
    // would come too early.
    log.clear();
    // This time 8/21 carries null data, where the first delivery used {}. The refresh does not
    // depend on a payload, and exactly one update is expected for the one message.
    deliver(R"([{"mod":8,"act":21,"data":null},{"mod":3,"act":3,"data":{}}])", 1);
    EXPECT_EQ(page->updates, 1);
}

// Follows up the silent 20/12 of the reply table: with success 0 the listener is left out and the
// player gets a notice through the UI hook.
TEST_F(ModuleProcessors, AFailedLoginRewardClaimShowsTheNoticeInstead)
{
    std::vector<std::string> notices;
    UiHooks::addSystemNotice = [&](const std::string& text) { notices.push_back(text); };
    // The message holds a proper entry under "new", which would produce a list if success were 1.
    // That rules out an empty payload as the reason for the silence. The 3/3 behind it gives
    // deliver its end marker.
    deliver(R"([{"mod":20,"act":12,"data":{"success":0,"new":{"days":1}}},{"mod":3,"act":3,"data":{}}])", 1);
    // The log is compared whole, so it proves two things at once: the marker was reached, and the
    // continuous-login recorder, which SetUp attached, was not called.
    EXPECT_EQ(log, (std::vector<std::string> { "IPlayerListener.onEnterGame" }));
    // Searches for the text among all notices collected, so other notices in the same exchange
    // would not disturb the check. The text must match exactly, including its closing mark.
    EXPECT_NE(std::find(notices.begin(), notices.end(), "领取奖励错误！"), notices.end());
}

// Covers two ways for a slot to have no listener: reset by hand, and left behind by an owner that
// let go. In both cases the messages before the marker must neither log a line nor keep the marker
// from being handled.
TEST_F(ModuleProcessors, RepliesWithoutAListenerAreDroppedQuietly)
{
    // Empties the slot alone. The recorder itself is still held by kept, so what is tested is the
    // processor's reaction to an empty slot and not the end of the object.
    client->modItem()->listener.reset();
    // Two item messages go first, a bag and a single update with itemid 1, so both the simple
    // route and the one that picks a record class run without a listener. The 3/3 then shows that
    // handling went on.
    deliver(R"([{"mod":7,"act":1,"data":{}},{"mod":7,"act":3,"data":{"itemid":1}},{"mod":3,"act":3,"data":{}}])", 1);
    EXPECT_EQ(log, (std::vector<std::string> { "IPlayerListener.onEnterGame" }));

    // A listener its owner let go is not kept alive by the processor, and is not called.
    auto spirit = std::make_shared<RecISpiritListener>(&log);
    // Assigned directly and not through keep, so the local variable is the only owner. The
    // recorder from SetUp loses its slot but lives on in kept.
    client->modSpirit()->listener = spirit;
    std::weak_ptr<RecISpiritListener> watch = spirit;
    // Drops the only owner. If the processor held a shared_ptr, the object would survive this line
    // and the weak_ptr would not be expired.
    spirit.reset();
    EXPECT_TRUE(watch.expired());
    // The marker line of the first half would otherwise satisfy the next deliver before its reply
    // arrives, and the final comparison would see an old line.
    log.clear();
    // 32/1 meets a slot whose listener has expired, which is a different state from the slot reset
    // above. Again the marker must be the only line in the log.
    deliver(R"([{"mod":32,"act":1,"data":{}},{"mod":3,"act":3,"data":{}}])", 1);
    EXPECT_EQ(log, (std::vector<std::string> { "IPlayerListener.onEnterGame" }));
}

// Checks the registry in three steps: each getter returns the processor of its module, a lookup by
// id returns the same object, and the number of registered modules equals the number of getters
// listed.
TEST_F(ModuleProcessors, TheClientHoldsOneProcessorPerModuleButSign)
{
    // One exchange, so the fixture server is surely listening before it is stopped.
    send([](VQClient& c) { c.modAccount()->requestVersion(); });
    // Pairs a module id with the result of its getter, as a reference to the common base class, so
    // that processors of different types fit into one array. There are 35 pairs; a module added to
    // the client needs a pair here and a new total below.
    const std::pair<int32_t, runtime::Ref<AbstractProcessor>> getters[] = {
        { ModuleCodes::MOD_ACCOUNT, client->modAccount() }, { ModuleCodes::MOD_EQUIP, client->modEquip() },
        { ModuleCodes::MOD_ITEM, client->modItem() }, { ModuleCodes::MOD_PLAYER, client->modPlayer() },
        { ModuleCodes::MOD_QUEST, client->modQuest() }, { ModuleCodes::MOD_ROLE, client->modRole() },
        { ModuleCodes::MOD_SKILL, client->modSkill() }, { ModuleCodes::MOD_TEAM, client->modTeam() },
        { ModuleCodes::MOD_FIGHT, client->modFight() }, { ModuleCodes::MOD_MESSAGE, client->modMessage() },
        { ModuleCodes::MOD_COLLECT, client->modCollect() }, { ModuleCodes::MOD_ARENA, client->modArena() },
        { ModuleCodes::MOD_JUE, client->modJue() }, { ModuleCodes::MOD_MAIL, client->modMail() },
        { ModuleCodes::MOD_CHIJI, client->modChiji() }, { ModuleCodes::MOD_LEVELPRIZE, client->modLevelPrize() },
        { ModuleCodes::MOD_FUDI, client->modFudi() }, { ModuleCodes::MOD_CANBAI, client->modCanBai() },
        { ModuleCodes::MOD_ZHIDIAN, client->modZhidian() }, { ModuleCodes::MOD_SNS, client->modFriend() },
        { ModuleCodes::MOD_BATTLE, client->modBattle() }, { ModuleCodes::MOD_CASHSHOP, client->modCashShop() },
        { ModuleCodes::MOD_XUYUAN, client->modXuyuan() }, { ModuleCodes::MOD_ZHAOCAI, client->modZhaocai() },
        { ModuleCodes::MOD_CZHUODONG, client->modCZHuoDong() }, { ModuleCodes::MOD_DIE, client->ModDie() },
        { ModuleCodes::MOD_WORLDBOSS, client->modWorldBoss() }, { ModuleCodes::MOD_CAIQUAN, client->modCaiquan() },
        { ModuleCodes::MOD_CHENGJIU, client->modChengJiu() }, { ModuleCodes::MOD_SPIRIT, client->modSpirit() },
        { ModuleCodes::MOD_TEA, client->modTea() }, { ModuleCodes::MOD_BANGHUI, client->modBanghui() },
        { ModuleCodes::MOD_FB, client->fbProcessor() }, { ModuleCodes::MOD_LTHUODONG, client->modLTHuodong() },
        { ModuleCodes::MOD_ACTIVITY, client->modActivity() },
    };
    for (const auto& [id, processor] : getters) {
        // Asks the processor for its own id, which catches a getter that returns the wrong module
        // even if the registry is consistent in itself.
        EXPECT_EQ(processor->moduleId(), id);
        // Compares the objects and not just the ids: getter and lookup have to lead to the same
        // instance, or a listener set through one would not be seen through the other.
        EXPECT_EQ(client->processorFor(id), processor) << id;
    }
    // Walks over all known ids and counts those with a processor; a comparison adds 1 or 0. This
    // finds what the pairs above cannot, a module that is registered without being listed there.
    int registered = 0;
    for (int32_t id : ModuleCodes::ALL)
        registered += client->processorFor(id) != nullptr;
    // 35 is the number of pairs in the array. Since each of them was found by its id, a higher
    // count means an unlisted processor, and a lower one an id that is not part of ALL.
    EXPECT_EQ(registered, 35);
    // The one module named as having no processor. The lookup answers with null for it, so code
    // that asks for a processor by id has to expect an empty result.
    EXPECT_EQ(client->processorFor(ModuleCodes::MOD_SIGN), nullptr);
}
