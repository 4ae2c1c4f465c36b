/*
 * Registers the two lists, roles and souls, of the role bag.
 */
#include "lumo/net/data/player/RoleBagData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(RoleBagData, ProtoObj, roles, souls)

}
