/*
 * Defines the field table of FudiItemsInfo, four integers in header order.
 */
#include "lumo/net/data/huodong/FudiItemsInfo.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(FudiItemsInfo, ProtoObj, itemid, quantity, type, weight)

}
