/*
 * Hands team replies to the teamData manager of the data centre; nothing goes to the UI directly
 * from here. Member, team and formation records are traced before delivery, while the rearrange
 * result and the activity formation number are passed on untraced.
 */
#include "lumo/game/mod/ModTeam.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/RearrangeTeamRes.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/ui/data/TeamDataManager.h"

namespace lumo::game::mod {

void ModTeam::onUpdateMember(const runtime::Ref<lumo::net::data::player::TeamMember>& record)
{
    trace("ModTeam.onUpdateMember ", record);
    center()->teamData->updateMemberData(record);
}

void ModTeam::onShowTeam(const runtime::Ref<lumo::net::data::player::TeamData>& record)
{
    trace("ModTeam.onShowTeam ", record);
    center()->teamData->onShowTeam(record);
}

void ModTeam::onRearrangeTeam(const runtime::Ref<lumo::net::data::player::RearrangeTeamRes>& record)
{
    center()->teamData->onRearrangeTeam(record);
}

void ModTeam::onUpdataFormation(const runtime::Ref<lumo::net::data::player::FormationData>& record)
{
    trace("ModTeam.onUpdataFormation ", record);
    // The formation record goes to the manager's sub-team method, whose name differs from the
    // handler's.
    center()->teamData->onUpdataSubTeam(record);
}

void ModTeam::onActivityFormationSucc(int32_t record)
{
    // Passes the bare number on unchecked, so any range test is up to the manager.
    center()->teamData->onActivityFormationSucc(record);
}

}
