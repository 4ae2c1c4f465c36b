/*
 * Defines the field table of FudiQueryResult, with both of its lists.
 */
#include "lumo/net/data/huodong/FudiQueryResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(FudiQueryResult, ProtoObj, now, left, gains, fudis, huodongId)

}
