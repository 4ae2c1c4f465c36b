/*
 * Holds one side of a round: its ids, its qishi value, its name and the fighters in it.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/displays/family/familyFight/FFFightMember.h"

namespace lumo::ui::displays::family::familyFight {

// One side of a guild battle round.
class FFFightTeam : public net::data::ProtoObj {
public:
    int32_t teamid = 0;
    int32_t serverId = 0;
    int32_t playerId = 0;
    int32_t qishi = 0;
    // Can be absent as well as empty, so check it before dereferencing.
    std::optional<std::string> name = std::string();
    net::data::RecordList<FFFightMember> members;

    LUMO_RECORD(FFFightTeam, "lumo.ui.displays.family.familyFight")
};

}
