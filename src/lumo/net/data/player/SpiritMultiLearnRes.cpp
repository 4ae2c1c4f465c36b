/*
 * Lists the same field names as SpiritLearnRes, with `spirit` a list.
 */
#include "lumo/net/data/player/SpiritMultiLearnRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SpiritMultiLearnRes, ProtoObj, pos, freeUsed, gainSoul, spirit)

}
