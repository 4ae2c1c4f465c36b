/*
 * Defines the field table of ZhaoCaiRes, the message list being fourth.
 */
#include "lumo/net/data/huodong/ZhaoCaiRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ZhaoCaiRes, ProtoObj, left, cost, endTime, msg, initTime)

}
