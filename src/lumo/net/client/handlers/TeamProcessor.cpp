#include "lumo/net/client/handlers/TeamProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/RearrangeTeamRes.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::FormationData;
using lumo::net::data::player::RearrangeTeamRes;
using lumo::net::data::player::TeamData;
using lumo::net::data::player::TeamMember;

TeamProcessor::TeamProcessor()
    : AbstractProcessor(ModuleCodes::MOD_TEAM)
{
}

void TeamProcessor::onInit()
{
    registerAction(ACT_UPDATE_MEMBER, &TeamProcessor::handleUpdateMember);
    registerAction(ACT_SHOW_TEAM, &TeamProcessor::handleShowTeam);
    registerAction(ACT_REARRANGE_TEAM, &TeamProcessor::handleRearrangeTeam);
    registerAction(ACT_UPDATE_FORMATION, &TeamProcessor::handleUpdataFormation);
    registerAction(ACT_ACTIVITY_FROMATION, &TeamProcessor::onActivityFormationSucc);
}

void TeamProcessor::requestUpdateMember(int32_t teamMember)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("teamMember", runtime::Value(teamMember));
    sendRequest(ACT_UPDATE_MEMBER, request);
}

void TeamProcessor::requestChangeRole(int32_t teamMember, int32_t role)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("teamMember", runtime::Value(teamMember));
    request.set("role", runtime::Value(role));
    sendRequest(ACT_CHANGE_ROLE, request);
}

void TeamProcessor::requestChangeSkill(int32_t teamMember, int32_t skillPos, const std::string& uid)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("teamMember", runtime::Value(teamMember));
    request.set("skillPos", runtime::Value(skillPos));
    request.set("uid", runtime::Value(uid));
    sendRequest(ACT_CHANGE_SKILL, request);
}

void TeamProcessor::requestChangeEquip(int32_t teamMember, int32_t equipPos, const std::string& uid)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("teamMember", runtime::Value(teamMember));
    request.set("equipPos", runtime::Value(equipPos));
    request.set("uid", runtime::Value(uid));
    sendRequest(ACT_CHANGE_EQUIP, request);
}

void TeamProcessor::requestShowTeam(int32_t serverid, int32_t playerid)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("serverid", runtime::Value(serverid));
    request.set("playerid", runtime::Value(playerid));
    sendRequest(ACT_SHOW_TEAM, request);
}

void TeamProcessor::requestSwapMember(int32_t member1, int32_t member2)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("member1", runtime::Value(member1));
    request.set("member2", runtime::Value(member2));
    sendRequest(ACT_SWAP_MEMBER, request);
}

void TeamProcessor::requestRearrangeTeam(const runtime::Value& role_list)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("role_list", role_list);
    sendRequest(ACT_REARRANGE_TEAM, request);
}

void TeamProcessor::requestChangeSpirit(int32_t teamMember, int32_t spiritPos, const std::string& uid)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("teamMember", runtime::Value(teamMember));
    request.set("spiritPos", runtime::Value(spiritPos));
    request.set("uid", runtime::Value(uid));
    sendRequest(ACT_CHANGE_SPIRIT, request);
}

void TeamProcessor::requestActivityFormation(int32_t formationIndex)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("formationIndex", runtime::Value(formationIndex));
    sendRequest(ACT_ACTIVITY_FROMATION, request);
}

void TeamProcessor::requestChangeFormation(int32_t formationIndex, int32_t roleId)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("formationIndex", runtime::Value(formationIndex));
    request.set("roleId", runtime::Value(roleId));
    sendRequest(ACT_CHANGE_FROMATION, request);
}

void TeamProcessor::handleUpdateMember(int32_t, const runtime::Value& data)
{
    runtime::Ref<TeamMember> record = data.isNullish() ? nullptr : fillRecord<TeamMember>(data);
    if (auto target = listener)
        target->onUpdateMember(record);
}

void TeamProcessor::handleShowTeam(int32_t, const runtime::Value& data)
{
    runtime::Ref<TeamData> record = data.isNullish() ? nullptr : fillRecord<TeamData>(data);
    if (auto target = listener)
        target->onShowTeam(record);
}

void TeamProcessor::handleRearrangeTeam(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<RearrangeTeamRes>(data);
    if (auto target = listener)
        target->onRearrangeTeam(record);
}

void TeamProcessor::handleUpdataFormation(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FormationData>(data);
    if (auto target = listener)
        target->onUpdataFormation(record);
}

void TeamProcessor::onActivityFormationSucc(int32_t act, const runtime::Value& data)
{
    if (!hasReplyData(data, moduleId(), act))
        return;
    if (auto target = listener)
        target->onActivityFormationSucc(data["succ"].toInt32());
}

}
