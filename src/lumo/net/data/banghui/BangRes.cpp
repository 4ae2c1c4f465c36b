/*
 * Lists value, the one integer this reply carries.
 */
#include "lumo/net/data/banghui/BangRes.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangRes, ProtoObj, value)

}
