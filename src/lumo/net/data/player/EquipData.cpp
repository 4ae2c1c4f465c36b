/*
 * Defines the field table of EquipData with ItemData as its base, so only the five fields added to
 * ItemData are listed.
 */
#include "lumo/net/data/player/EquipData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(EquipData, ItemData, strength, jingLianLevel, currJingLianValue, stones, recasts)

}
