/*
 * Defines the field table of Zhidian, three integers in header order.
 */
#include "lumo/net/data/huodong/Zhidian.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(Zhidian, ProtoObj, id, exp, time)

}
