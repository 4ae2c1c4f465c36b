/*
 * Registers the player's name and level around the nested TeamData.
 */
#include "lumo/net/data/player/TeamRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(TeamRes, ProtoObj, name, level, team, team_capacity, chengJiu, formation)

}
