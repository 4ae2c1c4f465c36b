/*
 * Ties the dungeon module's action codes to typed listener calls and sends its requests. Open,
 * query and mission replies go to the listener; the reset reply is handled here.
 */
#include "lumo/idea/fb/FBProcessor.h"

#include "lumo/idea/fb/protocol/FBData.h"
#include "lumo/idea/fb/protocol/FBSubData.h"
#include "lumo/idea/fb/protocol/FBSubMission.h"
#include "runtime/Log.h"

namespace lumo::idea::fb {

void FBProcessor::onInit()
{
    reply<protocol::FBData>(ACT_OPEN, &IFBListener::onUpdateAll);
    reply<protocol::FBSubData>(ACT_QUERY, &IFBListener::onQuerySubFBResult);
    reply<protocol::FBSubMission>(ACT_UPDATE_MISSION, &IFBListener::onUpdateMission);
    registerAction(ACT_RESET, &FBProcessor::handleReset);
}

// An empty object rather than none: the command script takes objects only.
void FBProcessor::requestOpen() { sendFields(ACT_OPEN); }

void FBProcessor::requestQuery(int32_t fbId) { sendFields(ACT_QUERY, { { "id", fbId } }); }

void FBProcessor::requestReset(int32_t fbId) { sendFields(ACT_RESET, { { "id", fbId } }); }

void FBProcessor::requestFight(int32_t chapter, int32_t mission)
{
    sendFields(ACT_FIGHT, { { "chapter", chapter }, { "mission", mission } });
}

// Neither argument is read and no listener is called, so a reset reply by itself changes no kept
// list or mission.
void FBProcessor::handleReset(int32_t, const runtime::Value&) { runtime::trace(RESET_TRACE); }

}
