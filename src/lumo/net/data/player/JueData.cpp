/*
 * Defines the field table of JueData: an attribute name that may be absent and two integers.
 */
#include "lumo/net/data/player/JueData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(JueData, ProtoObj, attr, level, vigour)

}
