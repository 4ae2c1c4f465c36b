/*
 * Defines the field table of DieRes, both positions and the board included.
 */
#include "lumo/net/data/huodong/DieRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(DieRes, ProtoObj, free, pos, msg, oldPos, choices)

}
