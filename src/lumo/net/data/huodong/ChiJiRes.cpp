/*
 * Defines the field table of ChiJiRes: the meal list, then the time.
 */
#include "lumo/net/data/huodong/ChiJiRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ChiJiRes, ProtoObj, eatUp, nowTime)

}
