#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/fight/FightMember.h"

namespace lumo::net::data::fight {

// One side in one bout; a member's position is its index in `members`.
class FightTeam : public ProtoObj {
public:
    int32_t teamid = 0;
    int32_t serverId = 0;
    int32_t playerId = 0;
    int32_t qishi = 0;
    std::optional<std::string> name = std::string(); // Empty rather than null, so a side without a name still shows.
    RecordList<FightMember> members;

    LUMO_RECORD(FightTeam, "lumo.net.data.fight")
};

}
