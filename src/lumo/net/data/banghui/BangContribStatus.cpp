/*
 * Lists the contribution value and the BangEvent list beside it.
 */
#include "lumo/net/data/banghui/BangContribStatus.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangContribStatus, ProtoObj, contrib, events)

}
