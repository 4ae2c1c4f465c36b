/*
 * Gathers the slots, the server and player ids of the owner, and the formation. Both lists start
 * empty, while `formation` starts as a default record and not null.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/TeamMember.h"

namespace lumo::net::data::player {

// A player's line-up.
class TeamData : public ProtoObj {
public:
    RecordList<TeamMember> members;
    int32_t teamid = 0;
    int32_t serverId = 0;
    int32_t playerId = 0;
    RecordList<ChengJiuInfo> chengJiu;
    Ref<FormationData> formation = makeRecord<FormationData>();

    LUMO_RECORD(TeamData, "lumo.net.data.player")
};

}
