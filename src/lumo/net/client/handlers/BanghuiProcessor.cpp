#include "lumo/net/client/handlers/BanghuiProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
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

BanghuiProcessor::BanghuiProcessor()
    : AbstractProcessor(ModuleCodes::MOD_BANGHUI)
{
}

void BanghuiProcessor::onInit()
{
    registerAction(ACT_OPEN_BANGHUI, &BanghuiProcessor::handleOpenBanghui);
    registerAction(ACT_BANGHUI_LIST, &BanghuiProcessor::handleBanghuiList);
    registerAction(ACT_MEMBER_LIST, &BanghuiProcessor::handleMemberList);
    registerAction(ACT_BANGHUI_APPLY, &BanghuiProcessor::handleApplyRes);
    registerAction(ACT_CHANGE_NOTICE, &BanghuiProcessor::handleChangeNoticeRes);
    registerAction(ACT_CONTRIBUTE, &BanghuiProcessor::handleContribRes);
    registerAction(ACT_CHANGE_RANK, &BanghuiProcessor::handleChangeRankRes);
    registerAction(ACT_SEARCH_BANGHUI, &BanghuiProcessor::handleBanghuiSearchRes);
    registerAction(ACT_BANGHUI_DETAIL, &BanghuiProcessor::handleBanghuiDetail);
    registerAction(ACT_CONTRIB_STATUS, &BanghuiProcessor::handleContribStatus);
    registerAction(ACT_OPEN_CAIQUAN, &BanghuiProcessor::handleCaiquanStatus);
    registerAction(ACT_START_CAIQUAN, &BanghuiProcessor::handleStartCaiquanRes);
    registerAction(ACT_CAIQUAN_PRIZE, &BanghuiProcessor::handleCaiquanResult);
    registerAction(ACT_APPLY_LIST, &BanghuiProcessor::handleApplyList);
    registerAction(ACT_BANG_ID, &BanghuiProcessor::handleBanghuiIdRes);
    registerAction(ACT_QUERY_EVENTS, &BanghuiProcessor::handleQueryEvents);
    registerAction(ACT_GAIN_WAR_PRIZE, &BanghuiProcessor::handleGainWarPrize);
    registerAction(ACT_WATCH_WAR_REPLAY, &BanghuiProcessor::handleWatchWarReplay);
    registerAction(ACT_WAR_RANK, &BanghuiProcessor::handleWarRankList);
    registerAction(ACT_WAR_PRIZE_STATUS, &BanghuiProcessor::handleWarPrizeStatus);
    registerAction(ACT_WAR_JOIN_STATUS, &BanghuiProcessor::handleWarJoinStatus);
    registerAction(ACT_WAR_LING_STATUS, &BanghuiProcessor::handleWarLingStatus);
    registerAction(ACT_WAR_JOINER_LIST, &BanghuiProcessor::handleWarJoinerList);
    registerAction(ACT_PRIZE_LIST, &BanghuiProcessor::handlePrizeList);
    registerAction(ACT_DISTRIBUTE_LIST, &BanghuiProcessor::handleDistributeList);
}

void BanghuiProcessor::requestOpenBanghui()
{
    sendFields(ACT_OPEN_BANGHUI);
}

void BanghuiProcessor::requestCreateBanghui(const std::string& bangName)
{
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
    sendFields(ACT_WAR_RANK, {{"history", history}});
}

void BanghuiProcessor::requestUseLing(int32_t atk, int32_t def, int32_t hp, int32_t mp)
{
    sendFields(ACT_USEE_LING, {{"atk", atk}, {"def", def}, {"hp", hp}, {"mp", mp}});
}

void BanghuiProcessor::requestDistributeWarPrize(int32_t serverId, int32_t playerId, int32_t num)
{
    sendFields(ACT_DISTRIBUTE_PRIZE, {{"serverId", serverId}, {"playerId", playerId}, {"num", num}});
}

void BanghuiProcessor::requestWarJoinerList()
{
    sendFields(ACT_WAR_JOINER_LIST);
}

void BanghuiProcessor::requestRearrangeMembers(const runtime::Value& guid_list)
{
    sendFields(ACT_REARRANGE_MEMBERS, {{"guid_list", guid_list}});
}

void BanghuiProcessor::requestBangPrizeList()
{
    sendFields(ACT_PRIZE_LIST);
}

void BanghuiProcessor::requestPrizeDistributeList()
{
    sendFields(ACT_DISTRIBUTE_LIST);
}

void BanghuiProcessor::handleOpenBanghui(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BanghuiOpenInfo>(data);
    if (auto target = listener)
        target->onOpenBanghui(record);
}

void BanghuiProcessor::handleBanghuiList(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BanghuiList>(data);
    if (auto target = listener)
        target->onBanghuiList(record);
}

void BanghuiProcessor::handleMemberList(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BanghuiMemberList>(data);
    if (auto target = listener)
        target->onMemberList(record);
}

void BanghuiProcessor::handleApplyRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangApplyRes>(data);
    if (auto target = listener)
        target->onBanghuiApplyRes(record);
}

void BanghuiProcessor::handleChangeNoticeRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangRes>(data);
    if (auto target = listener)
        target->onChangeNoticeRes(record);
}

void BanghuiProcessor::handleContribRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangContribRes>(data);
    if (auto target = listener)
        target->onContribRes(record);
}

void BanghuiProcessor::handleChangeRankRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ChangeRankRes>(data);
    if (auto target = listener)
        target->onChangeRankRes(record);
}

void BanghuiProcessor::handleBanghuiSearchRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BanghuiList>(data);
    if (auto target = listener)
        target->onBanghuiSearchRes(record);
}

void BanghuiProcessor::handleBanghuiDetail(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BanghuiDetail>(data);
    if (auto target = listener)
        target->onBanghuiDetail(record);
}

void BanghuiProcessor::handleContribStatus(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangContribStatus>(data);
    if (auto target = listener)
        target->onContribStatus(record);
}

void BanghuiProcessor::handleCaiquanStatus(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangCaiquanStatus>(data);
    if (auto target = listener)
        target->onCaiquanStatus(record);
}

void BanghuiProcessor::handleStartCaiquanRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangRes>(data);
    if (auto target = listener)
        target->onStartCaiquanRes(record);
}

void BanghuiProcessor::handleCaiquanResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangCaiquanResult>(data);
    if (auto target = listener)
        target->onCaiquanResult(record);
}

void BanghuiProcessor::handleApplyList(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BanghuiMemberList>(data);
    if (auto target = listener)
        target->onApplyList(record);
}

void BanghuiProcessor::handleBanghuiIdRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangRes>(data);
    if (auto target = listener)
        target->onBanghuiIdRes(record);
}

void BanghuiProcessor::handleQueryEvents(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangEvents>(data);
    if (auto target = listener)
        target->onBanghuiEvents(record);
}

void BanghuiProcessor::handleGainWarPrize(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangWarPrize>(data);
    if (auto target = listener)
        target->onBanghuiWarPrize(record);
}

void BanghuiProcessor::handleWatchWarReplay(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FFFightReport>(data);
    if (auto target = listener)
        target->onBanghuiWarReplay(record);
}

void BanghuiProcessor::handleWarRankList(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangWarRankList>(data);
    if (auto target = listener)
        target->onBanghuiWarRankList(record);
}

void BanghuiProcessor::handleWarPrizeStatus(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangWarPrizeStatus>(data);
    if (auto target = listener)
        target->onBanghuiWarPrizeStatus(record);
}

void BanghuiProcessor::handleWarJoinStatus(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangWarJoinStatus>(data);
    if (auto target = listener)
        target->onBanghuiWarJoinStatus(record);
}

void BanghuiProcessor::handleWarLingStatus(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangWarLingStatus>(data);
    if (auto target = listener)
        target->onBanghuiWarLingStatus(record);
}

void BanghuiProcessor::handleWarJoinerList(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangWarMemberList>(data);
    if (auto target = listener)
        target->onBanghuiWarJoinerList(record);
}

void BanghuiProcessor::handlePrizeList(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangPrizes>(data);
    if (auto target = listener)
        target->onBanghuiPrizeList(record);
}

void BanghuiProcessor::handleDistributeList(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BangEvents>(data);
    if (auto target = listener)
        target->onBanghuiPrizeDistributeList(record);
}

}
