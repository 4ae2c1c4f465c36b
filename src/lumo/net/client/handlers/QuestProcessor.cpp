#include "lumo/net/client/handlers/QuestProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/KillSweepCdRes.h"
#include "lumo/net/data/player/QuestChapter.h"
#include "lumo/net/data/player/QuestChapterEat.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/net/data/player/QuestMission.h"
#include "lumo/net/data/player/QuestRefreshRes.h"
#include "lumo/net/data/player/RandEventRes.h"
#include "lumo/net/data/player/SweepMissionRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::BuyTiliRes;
using lumo::net::data::player::KillSweepCdRes;
using lumo::net::data::player::QuestChapter;
using lumo::net::data::player::QuestChapterEat;
using lumo::net::data::player::QuestData;
using lumo::net::data::player::QuestMission;
using lumo::net::data::player::QuestRefreshRes;
using lumo::net::data::player::RandEventRes;
using lumo::net::data::player::SweepMissionRes;

QuestProcessor::QuestProcessor()
    : AbstractProcessor(ModuleCodes::MOD_QUEST)
{
}

void QuestProcessor::onInit()
{
    registerAction(ACT_OPEN, &QuestProcessor::handleOpen);
    registerAction(ACT_UPDATE_CHAPTER, &QuestProcessor::handleUpdateChapter);
    registerAction(ACT_UPDATE_MISSION, &QuestProcessor::handleUpdateMission);
    registerAction(ACT_EAT, &QuestProcessor::handleUpdateEat);
    registerAction(ACT_RAND_EVENT, &QuestProcessor::handleRandomEvent);
    registerAction(ACT_REFRESH_MISSION, &QuestProcessor::handleRefreshMission);
    registerAction(ACT_QUERY_BUY_TILI, &QuestProcessor::handleBuyTiliResult);
    registerAction(ACT_SWEEP_MISSION, &QuestProcessor::handleSweepMissionRes);
    registerAction(ACT_SWEEP_CD, &QuestProcessor::handleKillSweepCdRes);
}

void QuestProcessor::requestOpen()
{
    sendFields(ACT_OPEN);
}

void QuestProcessor::requestUpdateChapter(int32_t chapter)
{
    sendFields(ACT_UPDATE_CHAPTER, {{"chapter", chapter}});
}

void QuestProcessor::requestUpdateMission(int32_t chapter, int32_t mission)
{
    sendFields(ACT_UPDATE_MISSION, {{"chapter", chapter}, {"mission", mission}});
}

void QuestProcessor::requestFight(int32_t chapter, int32_t mission)
{
    sendFields(ACT_FIGHT, {{"chapter", chapter}, {"mission", mission}});
}

void QuestProcessor::requestEat(int32_t chapter)
{
    sendFields(ACT_EAT, {{"chapter", chapter}});
}

void QuestProcessor::requestRefreshMission(int32_t chapter, int32_t mission)
{
    sendFields(ACT_REFRESH_MISSION, {{"chapter", chapter}, {"mission", mission}});
}

void QuestProcessor::requestBuyTili()
{
    sendFields(ACT_BUY_TILI);
}

void QuestProcessor::requestQueryBuyTili()
{
    sendFields(ACT_QUERY_BUY_TILI);
}

void QuestProcessor::requestSweepMission(int32_t chapter, int32_t mission)
{
    sendFields(ACT_SWEEP_MISSION, {{"chapter", chapter}, {"mission", mission}});
}

void QuestProcessor::requestKillSweepCd()
{
    sendFields(ACT_SWEEP_CD);
}

void QuestProcessor::handleOpen(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<QuestData>(data);
    if (auto target = listener)
        target->onUpdateAll(record);
}

void QuestProcessor::handleUpdateChapter(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<QuestChapter>(data);
    if (auto target = listener)
        target->onUpdateChapter(record);
}

void QuestProcessor::handleUpdateMission(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<QuestMission>(data);
    if (auto target = listener)
        target->onUpdateMission(record);
}

void QuestProcessor::handleUpdateEat(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<QuestChapterEat>(data);
    if (auto target = listener)
        target->onUpdateChapterEat(record);
}

void QuestProcessor::handleRandomEvent(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<RandEventRes>(data);
    if (auto target = listener)
        target->onRandomEvent(record);
}

void QuestProcessor::handleRefreshMission(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<QuestRefreshRes>(data);
    if (auto target = listener)
        target->onRefreshMission(record);
}

void QuestProcessor::handleBuyTiliResult(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<BuyTiliRes>(data);
    if (auto target = listener)
        target->onBuyTiliResult(record);
}

void QuestProcessor::handleSweepMissionRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<SweepMissionRes>(data);
    if (auto target = listener)
        target->onSweepMissionRes(record);
}

void QuestProcessor::handleKillSweepCdRes(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<KillSweepCdRes>(data);
    if (auto target = listener)
        target->onKillSweepCdRes(record);
}

}
