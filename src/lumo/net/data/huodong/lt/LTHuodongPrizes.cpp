/*
 * Defines the field table of LTHuodongPrizes, where both `prize` and `cost` are lists of
 * LTHuodongItem.
 */
#include "lumo/net/data/huodong/lt/LTHuodongPrizes.h"

namespace lumo::net::data::huodong::lt {

LUMO_RECORD_TABLE(LTHuodongPrizes, ProtoObj, index, prizeType, state, canGainNum, prize, cost, desc)

}
