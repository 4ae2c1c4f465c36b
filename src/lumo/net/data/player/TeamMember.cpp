/*
 * Registers one slot's role, worn items, total and active combinations.
 */
#include "lumo/net/data/player/TeamMember.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(TeamMember, ProtoObj, teamMember, role, skills, equips, spirits, total_shenjia, combines)

}
