/*
 * Defines the field table of LTHuodongData, eight fields in header order.
 */
#include "lumo/net/data/huodong/lt/LTHuodongData.h"

namespace lumo::net::data::huodong::lt {

LUMO_RECORD_TABLE(LTHuodongData, ProtoObj, id, title, desc, priority, remainTime, prizes, prizeNum, msg)

}
