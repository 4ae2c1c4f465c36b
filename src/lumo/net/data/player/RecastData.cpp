/*
 * Names the five fields of a forged line for RecastData's table.
 */
#include "lumo/net/data/player/RecastData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(RecastData, ProtoObj, add, attr, addValue, attrValue, open)

}
