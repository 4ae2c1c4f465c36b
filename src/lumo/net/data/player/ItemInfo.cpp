/*
 * Defines the field table of ItemInfo: three strings that may be absent and a list of
 * SimpleItemData.
 */
#include "lumo/net/data/player/ItemInfo.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(ItemInfo, ProtoObj, name, desc, icon, items)

}
