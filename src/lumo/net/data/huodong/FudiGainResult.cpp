/*
 * Defines the field table of FudiGainResult, seven numbers in header order.
 */
#include "lumo/net/data/huodong/FudiGainResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(FudiGainResult, ProtoObj, now, left, type, itemId, select, gained, position)

}
