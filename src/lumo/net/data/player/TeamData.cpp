/*
 * Registers the line-up's slots, its ids, `chengJiu` and the formation.
 */
#include "lumo/net/data/player/TeamData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(TeamData, ProtoObj, members, teamid, serverId, playerId, chengJiu, formation)

}
