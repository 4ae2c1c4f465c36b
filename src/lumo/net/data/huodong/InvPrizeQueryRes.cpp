/*
 * Defines the field table of InvPrizeQueryRes: the tasks, then the code.
 */
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(InvPrizeQueryRes, ProtoObj, nodes, invid)

}
