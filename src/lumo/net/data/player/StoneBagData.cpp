/*
 * Registers `items` as the single field of StoneBagData's own table.
 */
#include "lumo/net/data/player/StoneBagData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(StoneBagData, ProtoObj, items)

}
