/*
 * Defines the field table of LibaoData: a list of SimpleItemData and one item id.
 */
#include "lumo/net/data/player/LibaoData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(LibaoData, ProtoObj, items, itemid)

}
