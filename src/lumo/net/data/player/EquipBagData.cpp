/*
 * Defines the field table of EquipBagData, whose single entry is a list of EquipData records.
 */
#include "lumo/net/data/player/EquipBagData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(EquipBagData, ProtoObj, equips)

}
