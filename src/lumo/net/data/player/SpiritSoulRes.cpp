/*
 * Registers `soul` as the single field of SpiritSoulRes's own table.
 */
#include "lumo/net/data/player/SpiritSoulRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SpiritSoulRes, ProtoObj, soul)

}
