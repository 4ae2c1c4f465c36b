/*
 * Defines the field table of ExpCardUseRes, four integers that all start at 0.
 */
#include "lumo/net/data/player/ExpCardUseRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(ExpCardUseRes, ProtoObj, roleId, expAdd, oldLevel, curLevel)

}
