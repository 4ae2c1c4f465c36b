/*
 * Defines the field table of ChargeResult; `suc` starts at 0, so an unfilled record does not read
 * as a success.
 */
#include "lumo/net/data/player/ChargeResult.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(ChargeResult, ProtoObj, suc, gain, remain, order_id)

}
