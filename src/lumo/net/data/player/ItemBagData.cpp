/*
 * Defines the field table of ItemBagData, whose single entry is a list of ItemData records.
 */
#include "lumo/net/data/player/ItemBagData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(ItemBagData, ProtoObj, items)

}
