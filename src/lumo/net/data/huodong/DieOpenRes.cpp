/*
 * Defines the field table of DieOpenRes, which has a single integer.
 */
#include "lumo/net/data/huodong/DieOpenRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(DieOpenRes, ProtoObj, free)

}
