/*
 * Defines the field table of FightTeam, with the member list last.
 */
#include "lumo/net/data/fight/FightTeam.h"

namespace lumo::net::data::fight {

LUMO_RECORD_TABLE(FightTeam, ProtoObj, teamid, serverId, playerId, qishi, name, members)

}
