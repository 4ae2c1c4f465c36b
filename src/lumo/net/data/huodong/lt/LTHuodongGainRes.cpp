/*
 * Defines the field table of LTHuodongGainRes, with the prize list last.
 */
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"

namespace lumo::net::data::huodong::lt {

LUMO_RECORD_TABLE(LTHuodongGainRes, ProtoObj, id, ret, result, index, prizes)

}
