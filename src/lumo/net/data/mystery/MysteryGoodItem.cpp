/*
 * Defines the field table of MysteryGoodItem: six integers and `extra`, which is an untyped Value.
 */
#include "lumo/net/data/mystery/MysteryGoodItem.h"

namespace lumo::net::data::mystery {

LUMO_RECORD_TABLE(MysteryGoodItem, ProtoObj, id, state, itemId, num, costId, costNum, extra)

}
