/*
 * Sends the guild module's requests and binds its replies to IBanghuiListener. Every request
 * method is a single sendFields call with an action code and its arguments as named fields;
 * nothing is checked, changed or remembered on the way. onInit holds the other half, mapping 25 of
 * the 42 action codes to a record type and a callback. The two halves meet only in the action
 * code, so a change to a request has to be checked against onInit as well.
 */
#include "lumo/net/client/handlers/BanghuiProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IBanghuiListener.h"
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
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"

namespace lumo::net::client::handlers {

using lumo::net::data::banghui::BangApplyRes;
using lumo::net::data::banghui::BangCaiquanResult;
using lumo::net::data::banghui::BangCaiquanStatus;
using lumo::net::data::banghui::BangContribRes;
using lumo::net::data::banghui::BangContribStatus;
using lumo::net::data::banghui::BangEvents;
using lumo::net::data::banghui::BangPrizes;
using lumo::net::data::banghui::BangRes;
using lumo::net::data::banghui::BangWarJoinStatus;
using lumo::net::data::banghui::BangWarLingStatus;
using lumo::net::data::banghui::BangWarMemberList;
using lumo::net::data::banghui::BangWarPrize;
using lumo::net::data::banghui::BangWarPrizeStatus;
using lumo::net::data::banghui::BangWarRankList;
using lumo::net::data::banghui::BanghuiDetail;
using lumo::net::data::banghui::BanghuiList;
using lumo::net::data::banghui::BanghuiMemberList;
using lumo::net::data::banghui::BanghuiOpenInfo;
using lumo::net::data::banghui::ChangeRankRes;
using lumo::ui::displays::family::familyFight::FFFightReport;

// The module code given to the base marks which server module this processor speaks for; the
// action codes have meaning only together with it.
BanghuiProcessor::BanghuiProcessor()
    : ModuleProcessor(ModuleCodes::MOD_BANGHUI)
{
}

// Some codes bound here have no request method in this class: ACT_CAIQUAN_PRIZE, ACT_BANG_ID and
// the three war status codes 36, 37 and 38. Their callbacks can therefore run without a request of
// the same code, and a listener should not expect one first.
void BanghuiProcessor::onInit()
{
    reply<BanghuiOpenInfo>(ACT_OPEN_BANGHUI, &listeners::IBanghuiListener::onOpenBanghui);
    reply<BanghuiList>(ACT_BANGHUI_LIST, &listeners::IBanghuiListener::onBanghuiList);
    reply<BanghuiMemberList>(ACT_MEMBER_LIST, &listeners::IBanghuiListener::onMemberList);
    reply<BangApplyRes>(ACT_BANGHUI_APPLY, &listeners::IBanghuiListener::onBanghuiApplyRes);
    // BangRes is a shared result record, also used for ACT_START_CAIQUAN and ACT_BANG_ID. The
    // callback, not the record, tells a listener which action was answered.
    reply<BangRes>(ACT_CHANGE_NOTICE, &listeners::IBanghuiListener::onChangeNoticeRes);
    reply<BangContribRes>(ACT_CONTRIBUTE, &listeners::IBanghuiListener::onContribRes);
    reply<ChangeRankRes>(ACT_CHANGE_RANK, &listeners::IBanghuiListener::onChangeRankRes);
    // Search results have the same record type as the full list but a callback of their own, so a
    // listener can keep a search from overwriting the list it shows.
    reply<BanghuiList>(ACT_SEARCH_BANGHUI, &listeners::IBanghuiListener::onBanghuiSearchRes);
    reply<BanghuiDetail>(ACT_BANGHUI_DETAIL, &listeners::IBanghuiListener::onBanghuiDetail);
    reply<BangContribStatus>(ACT_CONTRIB_STATUS, &listeners::IBanghuiListener::onContribStatus);
    reply<BangCaiquanStatus>(ACT_OPEN_CAIQUAN, &listeners::IBanghuiListener::onCaiquanStatus);
    reply<BangRes>(ACT_START_CAIQUAN, &listeners::IBanghuiListener::onStartCaiquanRes);
    reply<BangCaiquanResult>(ACT_CAIQUAN_PRIZE, &listeners::IBanghuiListener::onCaiquanResult);
    // Applicants come in the same record type as members. Code that handles a BanghuiMemberList
    // must know from the callback which of the two it holds.
    reply<BanghuiMemberList>(ACT_APPLY_LIST, &listeners::IBanghuiListener::onApplyList);
    reply<BangRes>(ACT_BANG_ID, &listeners::IBanghuiListener::onBanghuiIdRes);
    reply<BangEvents>(ACT_QUERY_EVENTS, &listeners::IBanghuiListener::onBanghuiEvents);
    reply<BangWarPrize>(ACT_GAIN_WAR_PRIZE, &listeners::IBanghuiListener::onBanghuiWarPrize);
    // The record for the war replay is a UI type from the family fight display, not one from the
    // banghui data namespace, which is why this network source includes a ui header.
    reply<FFFightReport>(ACT_WATCH_WAR_REPLAY, &listeners::IBanghuiListener::onBanghuiWarReplay);
    reply<BangWarRankList>(ACT_WAR_RANK, &listeners::IBanghuiListener::onBanghuiWarRankList);
    reply<BangWarPrizeStatus>(ACT_WAR_PRIZE_STATUS, &listeners::IBanghuiListener::onBanghuiWarPrizeStatus);
    reply<BangWarJoinStatus>(ACT_WAR_JOIN_STATUS, &listeners::IBanghuiListener::onBanghuiWarJoinStatus);
    reply<BangWarLingStatus>(ACT_WAR_LING_STATUS, &listeners::IBanghuiListener::onBanghuiWarLingStatus);
    reply<BangWarMemberList>(ACT_WAR_JOINER_LIST, &listeners::IBanghuiListener::onBanghuiWarJoinerList);
    reply<BangPrizes>(ACT_PRIZE_LIST, &listeners::IBanghuiListener::onBanghuiPrizeList);
    // The distribution list reuses BangEvents, the record that ACT_QUERY_EVENTS also delivers.
    reply<BangEvents>(ACT_DISTRIBUTE_LIST, &listeners::IBanghuiListener::onBanghuiPrizeDistributeList);
}

void BanghuiProcessor::requestOpenBanghui()
{
    sendFields(ACT_OPEN_BANGHUI);
}

void BanghuiProcessor::requestCreateBanghui(const std::string& bangName)
{
    // The name goes out as typed. No length or emptiness check happens here, so a caller that
    // wants one must do it first.
    sendFields(ACT_CREATE_BANGHUI, {{"bangName", bangName}});
}

void BanghuiProcessor::requestBanghuiList()
{
    sendFields(ACT_BANGHUI_LIST);
}

void BanghuiProcessor::requestBanghuiMembers()
{
    sendFields(ACT_MEMBER_LIST);
}

void BanghuiProcessor::requestBanghuiApply(int32_t banghuiId)
{
    sendFields(ACT_BANGHUI_APPLY, {{"banghuiId", banghuiId}});
}

void BanghuiProcessor::requestAcceptApply(int32_t server_id, int32_t player_id)
{
    // A player is named by server id and player id together, since the guild can be asked about
    // players of different servers. Reject, expel and change rank use the same pair and the same
    // keys.
    sendFields(ACT_ACCEPT_APPLY, {{"server_id", server_id}, {"player_id", player_id}});
}

void BanghuiProcessor::requestRejectApply(int32_t server_id, int32_t player_id)
{
    sendFields(ACT_REJECT_APPLY, {{"server_id", server_id}, {"player_id", player_id}});
}

void BanghuiProcessor::requestExpelMember(int32_t server_id, int32_t player_id)
{
    sendFields(ACT_EXPEL_MEMBER, {{"server_id", server_id}, {"player_id", player_id}});
}

void BanghuiProcessor::requestDisbandBanghui()
{
    sendFields(ACT_DISBAND_BANGHUI);
}

void BanghuiProcessor::requestLeaveBanghui()
{
    sendFields(ACT_LEAVE);
}

void BanghuiProcessor::requestChangeNotice(const std::string& notice)
{
    sendFields(ACT_CHANGE_NOTICE, {{"notice", notice}});
}

void BanghuiProcessor::requestContribute(int32_t type)
{
    sendFields(ACT_CONTRIBUTE, {{"type", type}});
}

void BanghuiProcessor::requestChangeRank(int32_t server_id, int32_t player_id, int32_t rank)
{
    // The rank is passed on as a bare number, with no check against a range.
    sendFields(ACT_CHANGE_RANK, {{"server_id", server_id}, {"player_id", player_id}, {"rank", rank}});
}

void BanghuiProcessor::requestBanghuiChat(const std::string& message)
{
    sendFields(ACT_BANGHUI_CHAT, {{"message", message}});
}

void BanghuiProcessor::requestSearchBanghui(const std::string& bangName)
{
    sendFields(ACT_SEARCH_BANGHUI, {{"bangName", bangName}});
}

void BanghuiProcessor::requestBanghuiDetail(int32_t bangId)
{
    // The key is bangId here, but requestBanghuiApply and requestCancelApply send the guild's id
    // as banghuiId.
    sendFields(ACT_BANGHUI_DETAIL, {{"bangId", bangId}});
}

void BanghuiProcessor::requestContributeStats()
{
    sendFields(ACT_CONTRIB_STATUS);
}

void BanghuiProcessor::requestOpenCaiquan()
{
    sendFields(ACT_OPEN_CAIQUAN);
}

void BanghuiProcessor::requestStartCaiquan()
{
    sendFields(ACT_START_CAIQUAN);
}

void BanghuiProcessor::requestChuquan(int32_t chuquan)
{
    // The same key, chuquan, is used by the two attack requests below. Only the action code
    // separates them: a value of 2 goes out as action 20 here, as 21 from requestCaiquanAttack and
    // as 23 from requestCaiquanAttackAgain.
    sendFields(ACT_CHU_QUAN, {{"chuquan", chuquan}});
}

void BanghuiProcessor::requestCaiquanAttack(int32_t chuquan)
{
    sendFields(ACT_CAIQUAN_ATTACK, {{"chuquan", chuquan}});
}

void BanghuiProcessor::requestCaiquanAttackAgain(int32_t chuquan)
{
    sendFields(ACT_CAIQUAN_ATTACK_AGAIN, {{"chuquan", chuquan}});
}

void BanghuiProcessor::requestRejectAll()
{
    // Carries no ids, unlike requestRejectApply, so nothing in the message narrows down which
    // applications are meant.
    sendFields(ACT_REJECT_AIL);
}

void BanghuiProcessor::requestApplyList()
{
    sendFields(ACT_APPLY_LIST);
}

void BanghuiProcessor::requestBanghuiEvents(int32_t eventType)
{
    sendFields(ACT_QUERY_EVENTS, {{"eventType", eventType}});
}

void BanghuiProcessor::requestCancelApply(int32_t banghuiId)
{
    // Takes the guild's id, not an application's, so it can be called with the same value that was
    // given to requestBanghuiApply.
    sendFields(ACT_CANCEL_APPLY, {{"banghuiId", banghuiId}});
}

void BanghuiProcessor::requestOpenWar()
{
    sendFields(ACT_OPEN_WAR);
}

void BanghuiProcessor::requestJoinWar()
{
    sendFields(ACT_JOIN_WAR);
}

void BanghuiProcessor::requestGainWarPrize()
{
    sendFields(ACT_GAIN_WAR_PRIZE);
}

void BanghuiProcessor::requestWatchWarReplay()
{
    sendFields(ACT_WATCH_WAR_REPLAY);
}

void BanghuiProcessor::requestViewWarRank(int32_t history)
{
    // history is an int32_t and not a bool, and its value is sent unchanged.
    sendFields(ACT_WAR_RANK, {{"history", history}});
}

void BanghuiProcessor::requestUseLing(int32_t atk, int32_t def, int32_t hp, int32_t mp)
{
    // All four amounts are sent, zeros included: requestUseLing(1, 0, 0, 2) sends atk 1, def 0, hp
    // 0 and mp 2.
    sendFields(ACT_USEE_LING, {{"atk", atk}, {"def", def}, {"hp", hp}, {"mp", mp}});
}

void BanghuiProcessor::requestDistributeWarPrize(int32_t serverId, int32_t playerId, int32_t num)
{
    // This request writes its keys as serverId and playerId, while the member requests above write
    // server_id and player_id. Copying a field list from one to the other would send the wrong
    // keys.
    sendFields(ACT_DISTRIBUTE_PRIZE, {{"serverId", serverId}, {"playerId", playerId}, {"num", num}});
}

void BanghuiProcessor::requestWarJoinerList()
{
    sendFields(ACT_WAR_JOINER_LIST);
}

void BanghuiProcessor::requestRearrangeMembers(const runtime::Value& guid_list)
{
    // guid_list is already a runtime Value and becomes the field as it stands. Its shape is not
    // inspected here, so the caller is responsible for building it.
    sendFields(ACT_REARRANGE_MEMBERS, {{"guid_list", guid_list}});
}

void BanghuiProcessor::requestBangPrizeList()
{
    sendFields(ACT_PRIZE_LIST);
}

void BanghuiProcessor::requestPrizeDistributeList()
{
    // Asks for the list under code 42; handing a prize out is requestDistributeWarPrize, under
    // code 35.
    sendFields(ACT_DISTRIBUTE_LIST);
}

}
