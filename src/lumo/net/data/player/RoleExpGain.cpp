/*
 * Lists the member id and gained experience for RoleExpGain's table.
 */
#include "lumo/net/data/player/RoleExpGain.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(RoleExpGain, ProtoObj, role, exp)

}
