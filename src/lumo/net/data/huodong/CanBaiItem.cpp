/*
 * Defines the field table of CanBaiItem, the item id before its quantity.
 */
#include "lumo/net/data/huodong/CanBaiItem.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(CanBaiItem, ProtoObj, itemid, quantity)

}
