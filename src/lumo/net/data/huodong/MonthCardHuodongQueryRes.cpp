/*
 * Defines the field table of MonthCardHuodongQueryRes, with the flag last.
 */
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(MonthCardHuodongQueryRes, ProtoObj, remain, consume, amount, value)

}
