/*
 * Adds level and experience on top of ItemData's table, not ProtoObj's.
 */
#include "lumo/net/data/player/SpiritData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SpiritData, ItemData, level, exp)

}
