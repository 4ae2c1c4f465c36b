/*
 * Defines the field table of EquipSellRes: an untyped list of uids and one integer.
 */
#include "lumo/net/data/player/EquipSellRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(EquipSellRes, ProtoObj, equips, yinbi)

}
