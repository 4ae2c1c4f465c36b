/*
 * Defines the field table of BuyTiliRes; both counters start at 0, so an unfilled record reads as
 * no purchases allowed.
 */
#include "lumo/net/data/player/BuyTiliRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(BuyTiliRes, ProtoObj, total, used)

}
