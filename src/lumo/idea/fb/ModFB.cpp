/*
 * Passes the list, query and mission replies on to the current dungeon data manager and keeps
 * nothing itself.
 */
#include "lumo/idea/fb/ModFB.h"

#include "lumo/idea/fb/FBDataManager.h"

namespace lumo::idea::fb {

void ModFB::onUpdateAll(const runtime::Ref<protocol::FBData>& data)
{
    // The manager is looked up anew for each reply; when there is none, the reply is dropped.
    if (auto* m = FBDataManager::current())
        m->receiveFBResult(data);
}

void ModFB::onQuerySubFBResult(const runtime::Ref<protocol::FBSubData>& data)
{
    if (auto* m = FBDataManager::current())
        m->receiveSubFBResult(data);
}

void ModFB::onRandomEvent(const protocol::GainEventRes&) {}

void ModFB::onBuyTimes(const runtime::Ref<protocol::FBTimesRes>&) {}

void ModFB::onUpdateMission(const runtime::Ref<protocol::FBSubMission>& data)
{
    if (auto* m = FBDataManager::current())
        m->onUpdateMission(data);
}

}
