/*
 * Defines the field table of CanBaiQueryResult, three scalars in header order.
 */
#include "lumo/net/data/huodong/CanBaiQueryResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(CanBaiQueryResult, ProtoObj, id, days, can)

}
