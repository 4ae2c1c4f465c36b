#include "lumo/net/client/handlers/SkillProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanMergeRes.h"
#include "lumo/net/data/canjuan/CanjuanOwnerList.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/ProbData.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"

namespace lumo::net::client::handlers {

using lumo::net::data::canjuan::CanjuanBag;
using lumo::net::data::canjuan::CanjuanMergeRes;
using lumo::net::data::canjuan::CanjuanOwnerList;
using lumo::net::data::canjuan::CanjuanRobRes;
using lumo::net::data::canjuan::CanjuanSkill;
using lumo::net::data::player::ItemData;
using lumo::net::data::player::ProbData;
using lumo::net::data::player::SimpleItemData;
using lumo::net::data::player::SkillBagData;
using lumo::net::data::player::SkillData;

SkillProcessor::SkillProcessor()
    : AbstractProcessor(ModuleCodes::MOD_SKILL)
{
}

void SkillProcessor::onInit()
{
    registerAction(ACTION_OPEN, &SkillProcessor::handleOpen);
    registerAction(ACTION_LEVELUP, &SkillProcessor::handleLevelUp);
    registerAction(ACTION_CANJUAN_LIST, &SkillProcessor::handleCanjuanList);
    registerAction(ACTION_CANJUAN_OWNER_QUERY, &SkillProcessor::handleCanjuanOwnerQuery);
    registerAction(ACTION_CANJUAN_RONDOM, &SkillProcessor::handleCanjuanOwnerQueryBySkill);
    registerAction(ACTION_CANJUAN_MERGE, &SkillProcessor::handleCanjuanMerge);
    registerAction(ACTION_CANJUAN_ROBBERY, &SkillProcessor::handleCanjuanRobbery);
    registerAction(ACTION_CANJUAN_SINGLE_SKILL_UPDATE, &SkillProcessor::handleCanjuanSingleSkillUpdate);
    registerAction(ACTION_UPDATE_SKILL_INFO, &SkillProcessor::handleSkillInfo);
    registerAction(ACTION_LEVELUP_PROB, &SkillProcessor::handleLevelUpProb);
    registerAction(UPDATA_CANJUAN_NUM, &SkillProcessor::handleCanjuanNum);
    registerAction(UPDATE_TUOBEN, &SkillProcessor::handleUpdateTuoBen);
    registerAction(UPDATE_SUIPIAN, &SkillProcessor::handleUpdateSuiPian);
}

void SkillProcessor::requestOpenBag()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACTION_OPEN, request);
}

void SkillProcessor::requestLevelUp(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("teamMember", runtime::Value(teamMember));
    request.set("memberPos", runtime::Value(memberPos));
    request.set("uid", runtime::Value(uid));
    request.set("consumes", consumes);
    sendRequest(ACTION_LEVELUP, request);
}

void SkillProcessor::requestCanjuanList()
{
    runtime::Value request = runtime::Value::newObject();
    sendRequest(ACTION_CANJUAN_LIST, request);
}

void SkillProcessor::requestCanjuanOwnerQuery(int32_t canjuan_id)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("canjuan_id", runtime::Value(canjuan_id));
    sendRequest(ACTION_CANJUAN_OWNER_QUERY, request);
}

void SkillProcessor::requestCanjuanMerge(int32_t skill_id)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("skill_id", runtime::Value(skill_id));
    sendRequest(ACTION_CANJUAN_MERGE, request);
}

void SkillProcessor::requestCanjuanRobbery(int32_t sid, int32_t pid, int32_t cid)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("sid", runtime::Value(sid));
    request.set("pid", runtime::Value(pid));
    request.set("cid", runtime::Value(cid));
    sendRequest(ACTION_CANJUAN_ROBBERY, request);
}

void SkillProcessor::requestLevelUpProb(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("teamMember", runtime::Value(teamMember));
    request.set("memberPos", runtime::Value(memberPos));
    request.set("uid", runtime::Value(uid));
    request.set("consumes", consumes);
    sendRequest(ACTION_LEVELUP_PROB, request);
}

void SkillProcessor::requestCanjuanOwnerQueryBySkillID(int32_t skill_id)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("skill_id", runtime::Value(skill_id));
    sendRequest(ACTION_CANJUAN_RONDOM, request);
}

void SkillProcessor::requestRobberyBack(int32_t serverid, int32_t playerid)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("serverid", runtime::Value(serverid));
    request.set("playerid", runtime::Value(playerid));
    sendRequest(ACTION_ROBBERY_BACK, request);
}

void SkillProcessor::requestSellTuoben(const runtime::Value& tuids)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("tuids", tuids);
    sendRequest(ACTION_SELL_TUOBEN, request);
}

void SkillProcessor::requestEquipTuoben(int32_t teamMember, int32_t memberPos, const std::string& suid, const std::string& tuid, int32_t pos)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("teamMember", runtime::Value(teamMember));
    request.set("memberPos", runtime::Value(memberPos));
    request.set("suid", runtime::Value(suid));
    request.set("tuid", runtime::Value(tuid));
    request.set("pos", runtime::Value(pos));
    sendRequest(ACTION_EQUIP_TUOBEN, request);
}

void SkillProcessor::requestRemoveTuoben(int32_t teamMember, int32_t memberPos, const std::string& suid, int32_t pos)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("teamMember", runtime::Value(teamMember));
    request.set("memberPos", runtime::Value(memberPos));
    request.set("suid", runtime::Value(suid));
    request.set("pos", runtime::Value(pos));
    sendRequest(ACTION_REMOVE_TUOBEN, request);
}

void SkillProcessor::requestExchangeTuoben(int32_t id)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("id", runtime::Value(id));
    sendRequest(ACTION_EXCHANGE_TUOBEN, request);
}

void SkillProcessor::handleOpen(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SkillBagData>(data);
    if (auto target = listener)
        target->onOpenBag(record);
}

void SkillProcessor::handleLevelUp(int32_t, const runtime::Value& data)
{
    runtime::Ref<SkillData> record = data.isNullish() ? nullptr : fillRecord<SkillData>(data);
    if (auto target = listener)
        target->onLevelUp(record);
}

void SkillProcessor::handleCanjuanList(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CanjuanBag>(data);
    if (auto target = listener)
        target->onCanjuanList(record);
}

void SkillProcessor::handleCanjuanOwnerQuery(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CanjuanOwnerList>(data);
    if (auto target = listener)
        target->onCanjuanOwnerList(record);
}

void SkillProcessor::handleCanjuanOwnerQueryBySkill(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CanjuanOwnerList>(data);
    if (auto target = listener)
        target->onCanjuanOwnerList(record);
}

void SkillProcessor::handleCanjuanMerge(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CanjuanMergeRes>(data);
    if (auto target = listener)
        target->onCanjuanMergeRes(record);
}

void SkillProcessor::handleCanjuanRobbery(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CanjuanRobRes>(data);
    if (auto target = listener)
        target->onCanjuanRobberyRes(record);
}

void SkillProcessor::handleCanjuanSingleSkillUpdate(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<CanjuanSkill>(data);
    if (auto target = listener)
        target->onCanjuanSingleSkillData(record);
}

void SkillProcessor::handleSkillInfo(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SkillData>(data);
    if (auto target = listener)
        target->onSkillInfo(record);
}

void SkillProcessor::handleLevelUpProb(int32_t, const runtime::Value& data)
{
    runtime::Ref<ProbData> record = data.isNullish() ? nullptr : fillRecord<ProbData>(data);
    if (auto target = listener)
        target->onLevelUpProb(record);
}

void SkillProcessor::handleCanjuanNum(int32_t act, const runtime::Value& data)
{
    if (!hasReplyData(data, moduleId(), act))
        return;
    if (auto target = listener)
        target->onCanjuanNum(data["num"].toInt32());
}

void SkillProcessor::handleUpdateTuoBen(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ItemData>(data);
    if (auto target = listener)
        target->onUpdateTuoBen(record);
}

void SkillProcessor::handleUpdateSuiPian(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SimpleItemData>(data);
    if (auto target = listener)
        target->onUpdateSuiPian(record);
}

}
