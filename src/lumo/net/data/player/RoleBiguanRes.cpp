/*
 * Names the member id and the delay in RoleBiguanRes's table.
 */
#include "lumo/net/data/player/RoleBiguanRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(RoleBiguanRes, ProtoObj, roleId, delay)

}
