/*
 * Lists one field, the list of BangEvent rows.
 */
#include "lumo/net/data/banghui/BangEvents.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangEvents, ProtoObj, events)

}
