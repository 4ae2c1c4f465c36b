/*
 * Defines the field table of EquipSmeltRes; `equips` is an untyped list, while `items` holds
 * SimpleItemData records.
 */
#include "lumo/net/data/player/EquipSmeltRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(EquipSmeltRes, ProtoObj, equips, items, yinbi)

}
