/*
 * Checks that the guild, recharge event and limited-time event modules post the right keys and
 * hand each decoded reply to the right listener method. Recorder classes implement the three
 * listener interfaces and write every callback as a line of text into one log that they do not
 * own. GuildModules plugs them into the client before each test, and the two tests then pass a
 * table of requests or of replies to the shared helpers. Module 37 also has a callback that takes
 * two plain numbers instead of a record, and its rows try out how loosely typed JSON is turned
 * into integers.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/client/handlers/LTHuodongProcessor.h"
#include "lumo/net/client/listeners/IBanghuiListener.h"
#include "lumo/net/client/listeners/ICzHuodongListener.h"
#include "lumo/net/client/listeners/ILTHuodongListener.h"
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
#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/net/data/huodong/ConsumeRankList.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongGainRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongGainRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"

#include "ModuleProcessorsFixture.h"

using namespace processors_test;

// The modules of guild, recharge and limited-time events: every request's keys and every reply's listener call.
namespace {

// Records the recharge event callbacks. ConsumeHuodongGainRes serves three methods here:
// onGainGainConsumeAmountPrizeRes, onGainConsumeRankPrizeRes and onGainInvPrize. The reply table
// feeds each of them "amount":7, so the method name in the entry is all that reveals a mix-up
// between acts 12, 14 and 32.
class RecICzHuodongListener : public listeners::ICzHuodongListener {
public:
    // The caller keeps ownership of the vector. It has to outlive the last callback, since the
    // methods below write through the pointer without testing it.
    explicit RecICzHuodongListener(std::vector<std::string>* log) : mLog(log) {}
    // Interface and method name are typed into the string by hand, and the reply table repeats
    // them. The three places have to change together when a method is renamed.
    void onQueryResult(const runtime::Ref<lumo::net::data::huodong::cz::CzHuodongQueryRes>& data) override { mLog->push_back("ICzHuodongListener.onQueryResult " + show(data)); }
    void onGainResult(const runtime::Ref<lumo::net::data::huodong::cz::CzHuodongGainRes>& data) override { mLog->push_back("ICzHuodongListener.onGainResult " + show(data)); }
    void onQueryConsumeHuodongRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongQueryRes>& data) override { mLog->push_back("ICzHuodongListener.onQueryConsumeHuodongRes " + show(data)); }
    // The doubled Gain is the interface's own spelling. The compiler enforces it for the method
    // through override but not for the string, so a correction made in one place only would break
    // the comparison.
    void onGainGainConsumeAmountPrizeRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& data) override { mLog->push_back("ICzHuodongListener.onGainGainConsumeAmountPrizeRes " + show(data)); }
    void onQueryConsumeRankListRes(const runtime::Ref<lumo::net::data::huodong::ConsumeRankList>& data) override { mLog->push_back("ICzHuodongListener.onQueryConsumeRankListRes " + show(data)); }
    void onGainConsumeRankPrizeRes(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& data) override { mLog->push_back("ICzHuodongListener.onGainConsumeRankPrizeRes " + show(data)); }
    // Two acts end here: 21, which requestOpenMonthCardHuodong posts, and 22, which
    // requestBuyMonthCardHuodong posts. The expected list therefore holds this entry twice in a
    // row, and both are needed.
    void onQueryMonthCardHuodongRes(const runtime::Ref<lumo::net::data::huodong::MonthCardHuodongQueryRes>& data) override { mLog->push_back("ICzHuodongListener.onQueryMonthCardHuodongRes " + show(data)); }
    void onGainGainMonthCardPrizeRes(const runtime::Ref<lumo::net::data::huodong::MonthCardHuodongGainRes>& data) override { mLog->push_back("ICzHuodongListener.onGainGainMonthCardPrizeRes " + show(data)); }
    // The table feeds this one an empty data object. A record still has to be delivered, and the
    // entry is matched by its type name without a field.
    void onQueryInvPrize(const runtime::Ref<lumo::net::data::huodong::InvPrizeQueryRes>& data) override { mLog->push_back("ICzHuodongListener.onQueryInvPrize " + show(data)); }
    void onGainInvPrize(const runtime::Ref<lumo::net::data::huodong::ConsumeHuodongGainRes>& data) override { mLog->push_back("ICzHuodongListener.onGainInvPrize " + show(data)); }

private:
    // Points at the fixture's log, which the recorders of all three modules share. The interface
    // name at the start of a line tells whose entry it is.
    std::vector<std::string>* mLog;
};
// Records the limited-time event callbacks: three that receive a record and one that receives two
// bare integers.
class RecILTHuodongListener : public listeners::ILTHuodongListener {
public:
    explicit RecILTHuodongListener(std::vector<std::string>* log) : mLog(log) {}
    void onLTQuery(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongRes>& data) override { mLog->push_back("ILTHuodongListener.onLTQuery " + show(data)); }
    // Reached through act 3. onLTQuery gets the same record type through act 1, and both replies
    // carry empty data, so nothing but the method name separates their entries.
    void onLTUpdate(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongRes>& data) override { mLog->push_back("ILTHuodongListener.onLTUpdate " + show(data)); }
    void handleLTGain(const runtime::Ref<lumo::net::data::huodong::lt::LTHuodongGainRes>& data) override { mLog->push_back("ILTHuodongListener.handleLTGain " + show(data)); }
    // There is no record to name here, so the entry is just the two numbers with a space between
    // them. The order counts: the reply's num comes first and open second, so {"num":3,"open":4}
    // has to read "3 4".
    void handleLTGainNum(int32_t first, int32_t second) override { mLog->push_back("ILTHuodongListener.handleLTGainNum " + show(first) + " " + show(second)); }

private:
    std::vector<std::string>* mLog;
};
// Records the guild callbacks, and the reply table reaches each of the 25 methods exactly once.
// BanghuiList, BanghuiMemberList, BangRes and BangEvents each serve more than one method, so the
// type name alone does not identify those callbacks.
class RecIBanghuiListener : public listeners::IBanghuiListener {
public:
    explicit RecIBanghuiListener(std::vector<std::string>* log) : mLog(log) {}
    void onOpenBanghui(const runtime::Ref<lumo::net::data::banghui::BanghuiOpenInfo>& data) override { mLog->push_back("IBanghuiListener.onOpenBanghui " + show(data)); }
    void onBanghuiList(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& data) override { mLog->push_back("IBanghuiListener.onBanghuiList " + show(data)); }
    // A search answer under act 15 has the same record type as the plain list under act 3, but its
    // own method. Both replies carry empty data in the table, so a wrong route would show only in
    // the method name.
    void onBanghuiSearchRes(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& data) override { mLog->push_back("IBanghuiListener.onBanghuiSearchRes " + show(data)); }
    void onMemberList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& data) override { mLog->push_back("IBanghuiListener.onMemberList " + show(data)); }
    void onBanghuiDetail(const runtime::Ref<lumo::net::data::banghui::BanghuiDetail>& data) override { mLog->push_back("IBanghuiListener.onBanghuiDetail " + show(data)); }
    // Act 25 leads here and act 4 to onMemberList, with the same record type and the same
    // "myrank":7 in both replies.
    void onApplyList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& data) override { mLog->push_back("IBanghuiListener.onApplyList " + show(data)); }
    void onContribStatus(const runtime::Ref<lumo::net::data::banghui::BangContribStatus>& data) override { mLog->push_back("IBanghuiListener.onContribStatus " + show(data)); }
    void onContribRes(const runtime::Ref<lumo::net::data::banghui::BangContribRes>& data) override { mLog->push_back("IBanghuiListener.onContribRes " + show(data)); }
    void onCaiquanStatus(const runtime::Ref<lumo::net::data::banghui::BangCaiquanStatus>& data) override { mLog->push_back("IBanghuiListener.onCaiquanStatus " + show(data)); }
    // The result arrives under act 22. The requests that send a chuquan value post acts 20, 21 and
    // 23 instead, so this callback cannot be matched to a request by its act number.
    void onCaiquanResult(const runtime::Ref<lumo::net::data::banghui::BangCaiquanResult>& data) override { mLog->push_back("IBanghuiListener.onCaiquanResult " + show(data)); }
    void onStartCaiquanRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& data) override { mLog->push_back("IBanghuiListener.onStartCaiquanRes " + show(data)); }
    // One of three callbacks that receive a BangRes with "value":7. Act 26 leads here, act 11 to
    // onChangeNoticeRes and act 19 to onStartCaiquanRes.
    void onBanghuiIdRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& data) override { mLog->push_back("IBanghuiListener.onBanghuiIdRes " + show(data)); }
    void onBanghuiEvents(const runtime::Ref<lumo::net::data::banghui::BangEvents>& data) override { mLog->push_back("IBanghuiListener.onBanghuiEvents " + show(data)); }
    void onChangeNoticeRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& data) override { mLog->push_back("IBanghuiListener.onChangeNoticeRes " + show(data)); }
    void onBanghuiApplyRes(const runtime::Ref<lumo::net::data::banghui::BangApplyRes>& data) override { mLog->push_back("IBanghuiListener.onBanghuiApplyRes " + show(data)); }
    void onChangeRankRes(const runtime::Ref<lumo::net::data::banghui::ChangeRankRes>& data) override { mLog->push_back("IBanghuiListener.onChangeRankRes " + show(data)); }
    void onBanghuiWarPrize(const runtime::Ref<lumo::net::data::banghui::BangWarPrize>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarPrize " + show(data)); }
    // The only record in this class that comes from lumo::ui and not from lumo::net::data. The
    // expected type name spells out that namespace, so moving the class would also mean changing
    // the reply table.
    void onBanghuiWarReplay(const runtime::Ref<lumo::ui::displays::family::familyFight::FFFightReport>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarReplay " + show(data)); }
    // The first of three status callbacks on consecutive acts. Act 36 comes here with round, act
    // 37 goes to onBanghuiWarJoinStatus with status, and act 38 to onBanghuiWarLingStatus with hp.
    // The different fields make a shift by one act visible.
    void onBanghuiWarPrizeStatus(const runtime::Ref<lumo::net::data::banghui::BangWarPrizeStatus>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarPrizeStatus " + show(data)); }
    void onBanghuiWarJoinStatus(const runtime::Ref<lumo::net::data::banghui::BangWarJoinStatus>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarJoinStatus " + show(data)); }
    void onBanghuiWarLingStatus(const runtime::Ref<lumo::net::data::banghui::BangWarLingStatus>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarLingStatus " + show(data)); }
    void onBanghuiWarRankList(const runtime::Ref<lumo::net::data::banghui::BangWarRankList>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarRankList " + show(data)); }
    void onBanghuiWarJoinerList(const runtime::Ref<lumo::net::data::banghui::BangWarMemberList>& data) override { mLog->push_back("IBanghuiListener.onBanghuiWarJoinerList " + show(data)); }
    void onBanghuiPrizeList(const runtime::Ref<lumo::net::data::banghui::BangPrizes>& data) override { mLog->push_back("IBanghuiListener.onBanghuiPrizeList " + show(data)); }
    // Act 42 fills a BangEvents, the type that onBanghuiEvents receives under act 27. Both are
    // tested with empty data, so again the method name has to tell them apart.
    void onBanghuiPrizeDistributeList(const runtime::Ref<lumo::net::data::banghui::BangEvents>& data) override { mLog->push_back("IBanghuiListener.onBanghuiPrizeDistributeList " + show(data)); }

private:
    // A borrowed pointer, set once in the constructor and not changed by any method here.
    std::vector<std::string>* mLog;
};

// Gives each test a client whose three event and guild modules report to the log. GoogleTest
// builds a new object of this class per test, so SetUp runs again each time.
class GuildModules : public ModuleProcessors {
protected:
    void SetUp() override
    {
        // Has to come before the assignments: client is dereferenced right below, and this class
        // does nothing itself to create it.
        ModuleProcessors::SetUp();
        // keep receives the recorder first, and its result goes into the module's listener field.
        // Without a recorder in that field the module's replies would leave no trace in the log,
        // and its row in the reply table would fail.
        client->modCZHuoDong()->listener = keep(std::make_shared<RecICzHuodongListener>(&log));
        client->modLTHuodong()->listener = keep(std::make_shared<RecILTHuodongListener>(&log));
        client->modBanghui()->listener = keep(std::make_shared<RecIBanghuiListener>(&log));
    }
};

}

// The fight modules have a test of the same name. That is no clash, because GoogleTest builds the
// class name from the suite name and the test name together, and the suites differ.
TEST_F(GuildModules, EveryRequestPostsItsKeysInOrder)
{
    // Numbers count up from 11 by position, so requestUseLing(11, 12, 13, 14) shows which argument
    // belongs to atk, def, hp and mp. Some numbers have to go out as strings:
    // requestOpenCZHDGain(11, "s12", 13) keeps index as 11 but writes huoDongId as "13", and
    // requestLTGain quotes both of its values. requestRearrangeMembers passes a mixed array
    // through with its element types intact. Key spelling varies between acts and has to be kept:
    // requestAcceptApply uses server_id where requestDistributeWarPrize uses serverId, and
    // requestBanghuiApply uses banghuiId where requestBanghuiDetail uses bangId.
    const RequestCase cases[] = {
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
    };
    // Only the array is passed and no count, so a new act needs a new row and nothing else here.
    checkRequests(cases);
}

// Feeds each module a batch of replies and expects the matching callbacks in the same order. A
// reply without a callback has to leave the log unchanged.
TEST_F(GuildModules, EveryReplyReachesItsListenerWithItsRecord)
{
    // Module 37 shows how act 4 turns loose JSON into two integers. {"num":3,"open":4} gives 3 4.
    // {"num":2} gives 2 0, since a missing open counts as 0. {"num":"5","open":true} gives 5 1,
    // since a numeric string is converted and true counts as 1. With data null the callback is not
    // made at all, so seven replies lead to six entries. In the other rows the marker 7 stands out
    // from a default of 0, and the text after && names the field that has to carry it.
    const ReplyCase cases[] = {
        { 28, "[{\"mod\":28,\"act\":1,\"data\":{\"huoDongId\":7}},{\"mod\":28,\"act\":2,\"data\":{\"chargeTotal\":7}},{\"mod\":28,\"act\":11,\"data\":{\"remain\":7}},{\"mod\":28,\"act\":12,\"data\":{\"amount\":7}},{\"mod\":28,\"act\":13,\"data\":{\"myrank\":7}},{\"mod\":28,\"act\":14,\"data\":{\"amount\":7}},{\"mod\":28,\"act\":21,\"data\":{\"remain\":7}},{\"mod\":28,\"act\":22,\"data\":{\"remain\":7}},{\"mod\":28,\"act\":23,\"data\":{\"amount\":7}},{\"mod\":28,\"act\":31,\"data\":{}},{\"mod\":28,\"act\":32,\"data\":{\"amount\":7}},{\"mod\":28,\"act\":33,\"data\":{}}]",
            { "ICzHuodongListener.onQueryResult lumo.net.data.huodong.cz::CzHuodongQueryRes && \"huoDongId\":7", "ICzHuodongListener.onGainResult lumo.net.data.huodong.cz::CzHuodongGainRes && \"chargeTotal\":7", "ICzHuodongListener.onQueryConsumeHuodongRes lumo.net.data.huodong::ConsumeHuodongQueryRes && \"remain\":7", "ICzHuodongListener.onGainGainConsumeAmountPrizeRes lumo.net.data.huodong::ConsumeHuodongGainRes && \"amount\":7", "ICzHuodongListener.onQueryConsumeRankListRes lumo.net.data.huodong::ConsumeRankList && \"myrank\":7", "ICzHuodongListener.onGainConsumeRankPrizeRes lumo.net.data.huodong::ConsumeHuodongGainRes && \"amount\":7", "ICzHuodongListener.onQueryMonthCardHuodongRes lumo.net.data.huodong::MonthCardHuodongQueryRes && \"remain\":7", "ICzHuodongListener.onQueryMonthCardHuodongRes lumo.net.data.huodong::MonthCardHuodongQueryRes && \"remain\":7", "ICzHuodongListener.onGainGainMonthCardPrizeRes lumo.net.data.huodong::MonthCardHuodongGainRes && \"amount\":7", "ICzHuodongListener.onQueryInvPrize lumo.net.data.huodong::InvPrizeQueryRes", "ICzHuodongListener.onGainInvPrize lumo.net.data.huodong::ConsumeHuodongGainRes && \"amount\":7" } },
        { 37, "[{\"mod\":37,\"act\":1,\"data\":{}},{\"mod\":37,\"act\":3,\"data\":{}},{\"mod\":37,\"act\":2,\"data\":{\"id\":7}},{\"mod\":37,\"act\":4,\"data\":{\"num\":3,\"open\":4}},{\"mod\":37,\"act\":4,\"data\":{\"num\":2}},{\"mod\":37,\"act\":4,\"data\":{\"num\":\"5\",\"open\":true}},{\"mod\":37,\"act\":4,\"data\":null}]",
            { "ILTHuodongListener.onLTQuery lumo.net.data.huodong.lt::LTHuodongRes", "ILTHuodongListener.onLTUpdate lumo.net.data.huodong.lt::LTHuodongRes", "ILTHuodongListener.handleLTGain lumo.net.data.huodong.lt::LTHuodongGainRes && \"id\":7", "ILTHuodongListener.handleLTGainNum 3 4", "ILTHuodongListener.handleLTGainNum 2 0", "ILTHuodongListener.handleLTGainNum 5 1" } },
        { 34, "[{\"mod\":34,\"act\":1,\"data\":{\"banghui_id\":7}},{\"mod\":34,\"act\":3,\"data\":{}},{\"mod\":34,\"act\":4,\"data\":{\"myrank\":7}},{\"mod\":34,\"act\":5,\"data\":{\"banghuiId\":7}},{\"mod\":34,\"act\":11,\"data\":{\"value\":7}},{\"mod\":34,\"act\":12,\"data\":{\"contrib\":7}},{\"mod\":34,\"act\":13,\"data\":{\"server_id\":7}},{\"mod\":34,\"act\":15,\"data\":{}},{\"mod\":34,\"act\":16,\"data\":{}},{\"mod\":34,\"act\":17,\"data\":{\"contrib\":7}},{\"mod\":34,\"act\":18,\"data\":{\"delay\":7}},{\"mod\":34,\"act\":19,\"data\":{\"value\":7}},{\"mod\":34,\"act\":22,\"data\":{\"win\":7}},{\"mod\":34,\"act\":25,\"data\":{\"myrank\":7}},{\"mod\":34,\"act\":26,\"data\":{\"value\":7}},{\"mod\":34,\"act\":27,\"data\":{}},{\"mod\":34,\"act\":31,\"data\":{\"total\":7}},{\"mod\":34,\"act\":32,\"data\":{\"type\":7}},{\"mod\":34,\"act\":33,\"data\":{\"myrank\":7}},{\"mod\":34,\"act\":36,\"data\":{\"round\":7}},{\"mod\":34,\"act\":37,\"data\":{\"status\":7}},{\"mod\":34,\"act\":38,\"data\":{\"hp\":7}},{\"mod\":34,\"act\":39,\"data\":{}},{\"mod\":34,\"act\":41,\"data\":{\"warPrizeCount\":7}},{\"mod\":34,\"act\":42,\"data\":{}},{\"mod\":34,\"act\":2,\"data\":{}}]",
            { "IBanghuiListener.onOpenBanghui lumo.net.data.banghui::BanghuiOpenInfo && \"banghui_id\":7", "IBanghuiListener.onBanghuiList lumo.net.data.banghui::BanghuiList", "IBanghuiListener.onMemberList lumo.net.data.banghui::BanghuiMemberList && \"myrank\":7", "IBanghuiListener.onBanghuiApplyRes lumo.net.data.banghui::BangApplyRes && \"banghuiId\":7", "IBanghuiListener.onChangeNoticeRes lumo.net.data.banghui::BangRes && \"value\":7", "IBanghuiListener.onContribRes lumo.net.data.banghui::BangContribRes && \"contrib\":7", "IBanghuiListener.onChangeRankRes lumo.net.data.banghui::ChangeRankRes && \"server_id\":7", "IBanghuiListener.onBanghuiSearchRes lumo.net.data.banghui::BanghuiList", "IBanghuiListener.onBanghuiDetail lumo.net.data.banghui::BanghuiDetail", "IBanghuiListener.onContribStatus lumo.net.data.banghui::BangContribStatus && \"contrib\":7", "IBanghuiListener.onCaiquanStatus lumo.net.data.banghui::BangCaiquanStatus && \"delay\":7", "IBanghuiListener.onStartCaiquanRes lumo.net.data.banghui::BangRes && \"value\":7", "IBanghuiListener.onCaiquanResult lumo.net.data.banghui::BangCaiquanResult && \"win\":7", "IBanghuiListener.onApplyList lumo.net.data.banghui::BanghuiMemberList && \"myrank\":7", "IBanghuiListener.onBanghuiIdRes lumo.net.data.banghui::BangRes && \"value\":7", "IBanghuiListener.onBanghuiEvents lumo.net.data.banghui::BangEvents", "IBanghuiListener.onBanghuiWarPrize lumo.net.data.banghui::BangWarPrize && \"total\":7", "IBanghuiListener.onBanghuiWarReplay lumo.ui.displays.family.familyFight::FFFightReport && \"type\":7", "IBanghuiListener.onBanghuiWarRankList lumo.net.data.banghui::BangWarRankList && \"myrank\":7", "IBanghuiListener.onBanghuiWarPrizeStatus lumo.net.data.banghui::BangWarPrizeStatus && \"round\":7", "IBanghuiListener.onBanghuiWarJoinStatus lumo.net.data.banghui::BangWarJoinStatus && \"status\":7", "IBanghuiListener.onBanghuiWarLingStatus lumo.net.data.banghui::BangWarLingStatus && \"hp\":7", "IBanghuiListener.onBanghuiWarJoinerList lumo.net.data.banghui::BangWarMemberList", "IBanghuiListener.onBanghuiPrizeList lumo.net.data.banghui::BangPrizes && \"warPrizeCount\":7", "IBanghuiListener.onBanghuiPrizeDistributeList lumo.net.data.banghui::BangEvents" } },
    };
    // Each batch ends with the reply that has to stay silent: act 33 for module 28, act 4 with
    // null data for module 37 and act 2 for module 34. Module 28 thus has twelve replies and
    // eleven entries, module 34 has 26 replies and 25 entries. Acts are not always in numeric
    // order, as module 37 sends act 3 before act 2, so a new entry belongs at the position of its
    // reply and not of its act number.
    checkReplies(cases);
}
