/*
 * Registers the chapter and mission pair that identifies the reset mission.
 */
#include "lumo/net/data/player/QuestRefreshRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(QuestRefreshRes, ProtoObj, chapter, mission)

}
