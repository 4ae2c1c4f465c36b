/*
 * Defines the field table of MergeStoneRes, two pairs of an item and its quantity.
 */
#include "lumo/net/data/player/MergeStoneRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(MergeStoneRes, ProtoObj, from, from_quantity, to, to_quantity)

}
