/*
 * Declares the team module's requests, the codes they are sent under and the override that
 * registers replies. Requests return void, and ITeamListener receives the results for those codes
 * that onInit covers. Slots, roles and formation indexes are plain int32_t values, and no range is
 * checked before sending, so the caller has to supply valid ones.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The team module: line-up slots, what they wear, rearranging, other players' line-ups and the substitute formation.
class TeamProcessor : public ModuleProcessor<listeners::ITeamListener> {
public:
    static constexpr int32_t ACT_UPDATE_MEMBER = 1;
    static constexpr int32_t ACT_CHANGE_ROLE = 2;
    static constexpr int32_t ACT_CHANGE_SKILL = 3;
    static constexpr int32_t ACT_CHANGE_EQUIP = 4;
    static constexpr int32_t ACT_SHOW_TEAM = 5;
    static constexpr int32_t ACT_SWAP_MEMBER = 6;
    static constexpr int32_t ACT_REARRANGE_TEAM = 7;
    static constexpr int32_t ACT_CHANGE_SPIRIT = 8;
    // The spelling is part of the identifier and is shared by the request and the reply entry, so
    // a rename has to touch both.
    static constexpr int32_t ACT_ACTIVITY_FROMATION = 9;
    static constexpr int32_t ACT_CHANGE_FROMATION = 10;
    static constexpr int32_t ACT_UPDATE_FORMATION = 11;

    TeamProcessor();

    // A literal that does not follow a rename of the class.
    std::string className() const override { return "lumo.net.client.handlers::TeamProcessor"; }
    void onInit() override;

    void requestUpdateMember(int32_t teamMember);
    void requestChangeRole(int32_t teamMember, int32_t role);
    void requestChangeSkill(int32_t teamMember, int32_t skillPos, const std::string& uid);
    void requestChangeEquip(int32_t teamMember, int32_t equipPos, const std::string& uid);
    // Takes a server and a player, unlike requestUpdateMember, which names only a slot.
    void requestShowTeam(int32_t serverid, int32_t playerid);
    void requestSwapMember(int32_t member1, int32_t member2);
    void requestRearrangeTeam(const runtime::Value& role_list);
    void requestChangeSpirit(int32_t teamMember, int32_t spiritPos, const std::string& uid);
    void requestActivityFormation(int32_t formationIndex);
    void requestChangeFormation(int32_t formationIndex, int32_t roleId);

};

}
