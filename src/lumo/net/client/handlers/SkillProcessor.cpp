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
    sendFields(ACTION_OPEN);
}

void SkillProcessor::requestLevelUp(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes)
{
    sendFields(ACTION_LEVELUP,
        {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"consumes", consumes}});
}

void SkillProcessor::requestCanjuanList()
{
    sendFields(ACTION_CANJUAN_LIST);
}

void SkillProcessor::requestCanjuanOwnerQuery(int32_t canjuan_id)
{
    sendFields(ACTION_CANJUAN_OWNER_QUERY, {{"canjuan_id", canjuan_id}});
}

void SkillProcessor::requestCanjuanMerge(int32_t skill_id)
{
    sendFields(ACTION_CANJUAN_MERGE, {{"skill_id", skill_id}});
}

void SkillProcessor::requestCanjuanRobbery(int32_t sid, int32_t pid, int32_t cid)
{
    sendFields(ACTION_CANJUAN_ROBBERY, {{"sid", sid}, {"pid", pid}, {"cid", cid}});
}

void SkillProcessor::requestLevelUpProb(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes)
{
    sendFields(ACTION_LEVELUP_PROB,
        {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"consumes", consumes}});
}

void SkillProcessor::requestCanjuanOwnerQueryBySkillID(int32_t skill_id)
{
    sendFields(ACTION_CANJUAN_RONDOM, {{"skill_id", skill_id}});
}

void SkillProcessor::requestRobberyBack(int32_t serverid, int32_t playerid)
{
    sendFields(ACTION_ROBBERY_BACK, {{"serverid", serverid}, {"playerid", playerid}});
}

void SkillProcessor::requestSellTuoben(const runtime::Value& tuids)
{
    sendFields(ACTION_SELL_TUOBEN, {{"tuids", tuids}});
}

void SkillProcessor::requestEquipTuoben(int32_t teamMember, int32_t memberPos, const std::string& suid, const std::string& tuid, int32_t pos)
{
    sendFields(ACTION_EQUIP_TUOBEN,
        {{"teamMember", teamMember}, {"memberPos", memberPos}, {"suid", suid}, {"tuid", tuid}, {"pos", pos}});
}

void SkillProcessor::requestRemoveTuoben(int32_t teamMember, int32_t memberPos, const std::string& suid, int32_t pos)
{
    sendFields(ACTION_REMOVE_TUOBEN,
        {{"teamMember", teamMember}, {"memberPos", memberPos}, {"suid", suid}, {"pos", pos}});
}

void SkillProcessor::requestExchangeTuoben(int32_t id)
{
    sendFields(ACTION_EXCHANGE_TUOBEN, {{"id", id}});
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
