/*
 * Defines the field table of ZhaoCaiResult, five integers in header order.
 */
#include "lumo/net/data/huodong/ZhaoCaiResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ZhaoCaiResult, ProtoObj, left, ybCount, nextCost, endTime, cost)

}
