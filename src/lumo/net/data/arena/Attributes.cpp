/*
 * Lists four optional strings and the integer left, in header order.
 */
#include "lumo/net/data/arena/Attributes.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(Attributes, ProtoObj, hp, mp, atk, def, left)

}
