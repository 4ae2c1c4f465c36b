/*
 * Wraps a TeamData with the player's name, level and capacity. `chengJiu` and `formation` appear
 * here and again inside `team` as separate objects, so changing one leaves the other as it was.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/TeamData.h"

namespace lumo::net::data::player {

// The player's own crew as sent at entry.
class TeamRes : public ProtoObj {
public:
    std::optional<std::string> name;
    int32_t level = 0;
    Ref<TeamData> team = makeRecord<TeamData>();
    int32_t team_capacity = 0;
    RecordList<ChengJiuInfo> chengJiu;
    Ref<FormationData> formation = makeRecord<FormationData>();

    LUMO_RECORD(TeamRes, "lumo.net.data.player")
};

}
