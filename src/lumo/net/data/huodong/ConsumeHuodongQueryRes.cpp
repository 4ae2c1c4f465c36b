/*
 * Defines the field table of ConsumeHuodongQueryRes, the tier list coming first.
 */
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ConsumeHuodongQueryRes, ProtoObj, nodes, remain, consume)

}
