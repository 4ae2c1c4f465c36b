#include "lumo/ui/data/TeamDataManager.h"

#include <algorithm>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"

namespace lumo::ui::data {

using lumo::net::data::player::TeamRes;

namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

runtime::Ref<TeamRes> storedTeam()
{
    return hub()->data()->getDataByType("teamRes").as<TeamRes>();
}

}

// The member takes the place of the one in its slot, or joins the line-up.
void TeamDataManager::updateMemberData(const runtime::Value& record)
{
    auto member = record.as<lumo::net::data::player::TeamMember>();
    auto team = storedTeam();
    if (!member || !team || !team->team)
        return;
    auto& members = team->team->members;
    auto found = std::find_if(members.begin(), members.end(),
        [&](const auto& held) { return held && held->teamMember == member->teamMember; });
    if (found != members.end())
        *found = member;
    else
        members.push_back(member);
    hub()->sendDataToUI("teamRes", team);
}

void TeamDataManager::onShowTeam(const runtime::Value&)
{
}

void TeamDataManager::onRearrangeTeam(const runtime::Value&)
{
}

void TeamDataManager::onUpdataSubTeam(const runtime::Value& record)
{
    auto formation = record.as<lumo::net::data::player::FormationData>();
    auto team = storedTeam();
    if (!formation || !team)
        return;
    team->formation = formation;
    hub()->sendDataToUI("teamRes", team);
}

void TeamDataManager::onActivityFormationSucc(int32_t)
{
}

}
