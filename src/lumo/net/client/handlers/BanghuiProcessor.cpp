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
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_OPEN_BANGHUI, request);
}

void BanghuiProcessor::requestCreateBanghui(const std::string& bangName)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("bangName", runtime::Value(bangName));
    sendRequest(ACT_CREATE_BANGHUI, request);
}

void BanghuiProcessor::requestBanghuiList()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_BANGHUI_LIST, request);
}

void BanghuiProcessor::requestBanghuiMembers()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_MEMBER_LIST, request);
}

void BanghuiProcessor::requestBanghuiApply(int32_t banghuiId)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("banghuiId", runtime::Value(banghuiId));
    sendRequest(ACT_BANGHUI_APPLY, request);
}

void BanghuiProcessor::requestAcceptApply(int32_t server_id, int32_t player_id)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("server_id", runtime::Value(server_id));
    request.set("player_id", runtime::Value(player_id));
    sendRequest(ACT_ACCEPT_APPLY, request);
}

void BanghuiProcessor::requestRejectApply(int32_t server_id, int32_t player_id)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("server_id", runtime::Value(server_id));
    request.set("player_id", runtime::Value(player_id));
    sendRequest(ACT_REJECT_APPLY, request);
}

void BanghuiProcessor::requestExpelMember(int32_t server_id, int32_t player_id)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("server_id", runtime::Value(server_id));
    request.set("player_id", runtime::Value(player_id));
    sendRequest(ACT_EXPEL_MEMBER, request);
}

void BanghuiProcessor::requestDisbandBanghui()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_DISBAND_BANGHUI, request);
}

void BanghuiProcessor::requestLeaveBanghui()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_LEAVE, request);
}

void BanghuiProcessor::requestChangeNotice(const std::string& notice)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("notice", runtime::Value(notice));
    sendRequest(ACT_CHANGE_NOTICE, request);
}

void BanghuiProcessor::requestContribute(int32_t type)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("type", runtime::Value(type));
    sendRequest(ACT_CONTRIBUTE, request);
}

void BanghuiProcessor::requestChangeRank(int32_t server_id, int32_t player_id, int32_t rank)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("server_id", runtime::Value(server_id));
    request.set("player_id", runtime::Value(player_id));
    request.set("rank", runtime::Value(rank));
    sendRequest(ACT_CHANGE_RANK, request);
}

void BanghuiProcessor::requestBanghuiChat(const std::string& message)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("message", runtime::Value(message));
    sendRequest(ACT_BANGHUI_CHAT, request);
}

void BanghuiProcessor::requestSearchBanghui(const std::string& bangName)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("bangName", runtime::Value(bangName));
    sendRequest(ACT_SEARCH_BANGHUI, request);
}

void BanghuiProcessor::requestBanghuiDetail(int32_t bangId)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("bangId", runtime::Value(bangId));
    sendRequest(ACT_BANGHUI_DETAIL, request);
}

void BanghuiProcessor::requestContributeStats()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_CONTRIB_STATUS, request);
}

void BanghuiProcessor::requestOpenCaiquan()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_OPEN_CAIQUAN, request);
}

void BanghuiProcessor::requestStartCaiquan()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_START_CAIQUAN, request);
}

void BanghuiProcessor::requestChuquan(int32_t chuquan)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("chuquan", runtime::Value(chuquan));
    sendRequest(ACT_CHU_QUAN, request);
}

void BanghuiProcessor::requestCaiquanAttack(int32_t chuquan)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("chuquan", runtime::Value(chuquan));
    sendRequest(ACT_CAIQUAN_ATTACK, request);
}

void BanghuiProcessor::requestCaiquanAttackAgain(int32_t chuquan)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("chuquan", runtime::Value(chuquan));
    sendRequest(ACT_CAIQUAN_ATTACK_AGAIN, request);
}

void BanghuiProcessor::requestRejectAll()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_REJECT_AIL, request);
}

void BanghuiProcessor::requestApplyList()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_APPLY_LIST, request);
}

void BanghuiProcessor::requestBanghuiEvents(int32_t eventType)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("eventType", runtime::Value(eventType));
    sendRequest(ACT_QUERY_EVENTS, request);
}

void BanghuiProcessor::requestCancelApply(int32_t banghuiId)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("banghuiId", runtime::Value(banghuiId));
    sendRequest(ACT_CANCEL_APPLY, request);
}

void BanghuiProcessor::requestOpenWar()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_OPEN_WAR, request);
}

void BanghuiProcessor::requestJoinWar()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_JOIN_WAR, request);
}

void BanghuiProcessor::requestGainWarPrize()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_GAIN_WAR_PRIZE, request);
}

void BanghuiProcessor::requestWatchWarReplay()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_WATCH_WAR_REPLAY, request);
}

void BanghuiProcessor::requestViewWarRank(int32_t history)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("history", runtime::Value(history));
    sendRequest(ACT_WAR_RANK, request);
}

void BanghuiProcessor::requestUseLing(int32_t atk, int32_t def, int32_t hp, int32_t mp)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("atk", runtime::Value(atk));
    request.set("def", runtime::Value(def));
    request.set("hp", runtime::Value(hp));
    request.set("mp", runtime::Value(mp));
    sendRequest(ACT_USEE_LING, request);
}

void BanghuiProcessor::requestDistributeWarPrize(int32_t serverId, int32_t playerId, int32_t num)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("serverId", runtime::Value(serverId));
    request.set("playerId", runtime::Value(playerId));
    request.set("num", runtime::Value(num));
    sendRequest(ACT_DISTRIBUTE_PRIZE, request);
}

void BanghuiProcessor::requestWarJoinerList()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_WAR_JOINER_LIST, request);
}

void BanghuiProcessor::requestRearrangeMembers(const runtime::Value& guid_list)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("guid_list", guid_list);
    sendRequest(ACT_REARRANGE_MEMBERS, request);
}

void BanghuiProcessor::requestBangPrizeList()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_PRIZE_LIST, request);
}

void BanghuiProcessor::requestPrizeDistributeList()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACT_DISTRIBUTE_LIST, request);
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
