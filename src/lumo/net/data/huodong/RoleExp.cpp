/*
 * Defines the field table of RoleExp, the level before and after included.
 */
#include "lumo/net/data/huodong/RoleExp.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(RoleExp, ProtoObj, role, exp, level_before, level_after)

}
