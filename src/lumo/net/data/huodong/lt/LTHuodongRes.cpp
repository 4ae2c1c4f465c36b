/*
 * Defines the field table of LTHuodongRes, whose single entry is the list of events.
 */
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"

namespace lumo::net::data::huodong::lt {

LUMO_RECORD_TABLE(LTHuodongRes, ProtoObj, huodongs)

}
