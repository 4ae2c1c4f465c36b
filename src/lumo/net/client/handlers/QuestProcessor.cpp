/*
 * Turns campaign calls into messages of the quest module and routes that module's replies to an
 * IQuestListener. A request method packs its arguments as named fields, sends them under an action
 * code and returns nothing. The answer arrives later under a code that onInit has tied to a record
 * type and a listener method, so onInit has to run before replies can be delivered. The methods
 * here keep no record of what was asked, so a listener must identify the answer from the reply
 * itself.
 */
#include "lumo/net/client/handlers/QuestProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IQuestListener.h"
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

// The module code set here keeps this action 1 apart from the action 1 that other processors
// define.
QuestProcessor::QuestProcessor()
    : ModuleProcessor(ModuleCodes::MOD_QUEST)
{
}

// ACT_FIGHT and ACT_BUY_TILI are sent by requests below but tied to no listener method in this
// table.
void QuestProcessor::onInit()
{
    reply<QuestData>(ACT_OPEN, &listeners::IQuestListener::onUpdateAll);
    reply<QuestChapter>(ACT_UPDATE_CHAPTER, &listeners::IQuestListener::onUpdateChapter);
    reply<QuestMission>(ACT_UPDATE_MISSION, &listeners::IQuestListener::onUpdateMission);
    reply<QuestChapterEat>(ACT_EAT, &listeners::IQuestListener::onUpdateChapterEat);
    // No request method here sends this code, so onRandomEvent is not the answer to a call made
    // through this class.
    reply<RandEventRes>(ACT_RAND_EVENT, &listeners::IQuestListener::onRandomEvent);
    reply<QuestRefreshRes>(ACT_REFRESH_MISSION, &listeners::IQuestListener::onRefreshMission);
    // Tied to the query code 9 and not to the purchase code 8, so onBuyTiliResult is reached by
    // messages carrying 9.
    reply<BuyTiliRes>(ACT_QUERY_BUY_TILI, &listeners::IQuestListener::onBuyTiliResult);
    reply<SweepMissionRes>(ACT_SWEEP_MISSION, &listeners::IQuestListener::onSweepMissionRes);
    reply<KillSweepCdRes>(ACT_SWEEP_CD, &listeners::IQuestListener::onKillSweepCdRes);
}

void QuestProcessor::requestOpen()
{
    sendFields(ACT_OPEN);
}

void QuestProcessor::requestUpdateChapter(int32_t chapter)
{
    // The quoted key is the field name inside the message: renaming the parameter leaves it alone,
    // while editing the string changes what is sent.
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

}
