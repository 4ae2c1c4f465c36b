/*
 * Defines the field table of CaiQuanDoResult: the number, then the flag.
 */
#include "lumo/net/data/huodong/CaiQuanDoResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(CaiQuanDoResult, ProtoObj, rand, success)

}
