/*
 * Names the id and quantity fields in SimpleItemData's record table.
 */
#include "lumo/net/data/player/SimpleItemData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SimpleItemData, ProtoObj, itemid, quantity)

}
