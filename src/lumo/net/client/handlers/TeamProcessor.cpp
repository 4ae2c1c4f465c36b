/*
 * Sends line-up changes and queries for the team module and routes the replies to ITeamListener.
 * Several change requests have no reply entry under their own code, so calling one does not lead
 * to a listener method of the same name. Replies that do have an entry in onInit arrive as a typed
 * record, except the activation result, which is read from a single field.
 */
#include "lumo/net/client/handlers/TeamProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/ITeamListener.h"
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
    : ModuleProcessor(ModuleCodes::MOD_TEAM)
{
}

void TeamProcessor::onInit()
{
    // This entry and the next pass NoData::NullRecord, setting them apart from the default that
    // the rearrange and formation entries keep for replies without data.
    reply<TeamMember>(ACT_UPDATE_MEMBER, &listeners::ITeamListener::onUpdateMember, NoData::NullRecord);
    reply<TeamData>(ACT_SHOW_TEAM, &listeners::ITeamListener::onShowTeam, NoData::NullRecord);
    reply<RearrangeTeamRes>(ACT_REARRANGE_TEAM, &listeners::ITeamListener::onRearrangeTeam);
    // Code 11 is only received here, while requestChangeFormation sends code 10, which has no
    // entry.
    reply<FormationData>(ACT_UPDATE_FORMATION, &listeners::ITeamListener::onUpdataFormation);
    // Reads the field "succ" directly instead of filling a record, so the string must match the
    // key in the message.
    reply(ACT_ACTIVITY_FROMATION, &listeners::ITeamListener::onActivityFormationSucc, "succ");
}

void TeamProcessor::requestUpdateMember(int32_t teamMember)
{
    sendFields(ACT_UPDATE_MEMBER, {{"teamMember", teamMember}});
}

// No listener method is tied to ACT_CHANGE_ROLE. The same holds for the skill, equip, spirit, swap
// and change-formation codes.
void TeamProcessor::requestChangeRole(int32_t teamMember, int32_t role)
{
    sendFields(ACT_CHANGE_ROLE, {{"teamMember", teamMember}, {"role", role}});
}

void TeamProcessor::requestChangeSkill(int32_t teamMember, int32_t skillPos, const std::string& uid)
{
    sendFields(ACT_CHANGE_SKILL, {{"teamMember", teamMember}, {"skillPos", skillPos}, {"uid", uid}});
}

void TeamProcessor::requestChangeEquip(int32_t teamMember, int32_t equipPos, const std::string& uid)
{
    sendFields(ACT_CHANGE_EQUIP, {{"teamMember", teamMember}, {"equipPos", equipPos}, {"uid", uid}});
}

void TeamProcessor::requestShowTeam(int32_t serverid, int32_t playerid)
{
    sendFields(ACT_SHOW_TEAM, {{"serverid", serverid}, {"playerid", playerid}});
}

void TeamProcessor::requestSwapMember(int32_t member1, int32_t member2)
{
    sendFields(ACT_SWAP_MEMBER, {{"member1", member1}, {"member2", member2}});
}

// The list is forwarded as the caller built it, without a check for length or duplicates.
void TeamProcessor::requestRearrangeTeam(const runtime::Value& role_list)
{
    sendFields(ACT_REARRANGE_TEAM, {{"role_list", role_list}});
}

// Has the same shape as the skill and equip changes, but the slot key is spiritPos; each of the
// three uses its own key name.
void TeamProcessor::requestChangeSpirit(int32_t teamMember, int32_t spiritPos, const std::string& uid)
{
    sendFields(ACT_CHANGE_SPIRIT, {{"teamMember", teamMember}, {"spiritPos", spiritPos}, {"uid", uid}});
}

void TeamProcessor::requestActivityFormation(int32_t formationIndex)
{
    sendFields(ACT_ACTIVITY_FROMATION, {{"formationIndex", formationIndex}});
}

void TeamProcessor::requestChangeFormation(int32_t formationIndex, int32_t roleId)
{
    sendFields(ACT_CHANGE_FROMATION, {{"formationIndex", formationIndex}, {"roleId", roleId}});
}

}
