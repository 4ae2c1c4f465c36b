/*
 * Defines the field table of ZhaoCaiMessege, which has a single optional string.
 */
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ZhaoCaiMessege, ProtoObj, msg)

}
