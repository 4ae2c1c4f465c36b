/*
 * Defines the field table of ItemData, which the table of EquipData names as its base in turn.
 */
#include "lumo/net/data/player/ItemData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(ItemData, ProtoObj,
    teamMember, memberPos, role, uid, itemid, quantity, shenjia, extra, skillPos)

}
