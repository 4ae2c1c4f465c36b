/*
 * Lists the event's type, id and count; the type constants stay out.
 */
#include "lumo/net/data/player/RandEventRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(RandEventRes, ProtoObj, type, id, num)

}
