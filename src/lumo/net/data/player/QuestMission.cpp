/*
 * Names the mission's two key numbers and three counters for its table.
 */
#include "lumo/net/data/player/QuestMission.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(QuestMission, ProtoObj, chapter, mission, star, refreshCount, challenge)

}
