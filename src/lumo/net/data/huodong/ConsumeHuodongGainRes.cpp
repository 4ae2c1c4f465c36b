/*
 * Defines the field table of ConsumeHuodongGainRes, which has a single field.
 */
#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ConsumeHuodongGainRes, ProtoObj, amount)

}
