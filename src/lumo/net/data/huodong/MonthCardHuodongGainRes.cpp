/*
 * Defines the field table of MonthCardHuodongGainRes, which has a single integer.
 */
#include "lumo/net/data/huodong/MonthCardHuodongGainRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(MonthCardHuodongGainRes, ProtoObj, amount)

}
