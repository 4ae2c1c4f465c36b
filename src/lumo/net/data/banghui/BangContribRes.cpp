/*
 * Lists the three integers of the construction result.
 */
#include "lumo/net/data/banghui/BangContribRes.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangContribRes, ProtoObj, contrib, level, exp)

}
