/*
 * Lists one practice's outcome, with `spirit` as a single nested record.
 */
#include "lumo/net/data/player/SpiritLearnRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SpiritLearnRes, ProtoObj, pos, freeUsed, gainSoul, spirit)

}
