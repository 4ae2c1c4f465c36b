/*
 * Lists the mission fought, the two counters and the gains list.
 */
#include "lumo/net/data/player/SweepMissionRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SweepMissionRes, ProtoObj, chapter, mission, cd, challenge, gains)

}
