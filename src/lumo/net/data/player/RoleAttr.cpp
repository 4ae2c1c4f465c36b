/*
 * Lists the four attributes that other records embed through RoleAttr.
 */
#include "lumo/net/data/player/RoleAttr.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(RoleAttr, ProtoObj, hp, atk, def, mp)

}
