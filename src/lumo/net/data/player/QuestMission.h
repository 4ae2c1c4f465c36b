/*
 * Keys a mission by chapter and mission number together, the same pair that QuestRefreshRes and
 * SweepMissionRes carry.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// One campaign mission.
class QuestMission : public ProtoObj {
public:
    int32_t chapter = 0;
    int32_t mission = 0;
    int32_t star = 0;
    int32_t refreshCount = 0;
    int32_t challenge = 0;

    LUMO_RECORD(QuestMission, "lumo.net.data.player")
};

}
