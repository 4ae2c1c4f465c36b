/*
 * Defines the field table of LTHuodongItem: two integers and `extra`, which is an untyped Value.
 */
#include "lumo/net/data/huodong/lt/LTHuodongItem.h"

namespace lumo::net::data::huodong::lt {

LUMO_RECORD_TABLE(LTHuodongItem, ProtoObj, itemId, num, extra)

}
