/*
 * Names the mission fought and carries its `cd` and `challenge` values, with the gains as a list
 * of MissionRes records.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/MissionRes.h"

namespace lumo::net::data::player {

// The result of a quick battle.
class SweepMissionRes : public ProtoObj {
public:
    int32_t chapter = 0;
    int32_t mission = 0;
    int32_t cd = 0;
    int32_t challenge = 0;
    RecordList<MissionRes> gains;

    LUMO_RECORD(SweepMissionRes, "lumo.net.data.player")
};

}
