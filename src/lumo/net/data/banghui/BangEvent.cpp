/*
 * Lists the event fields; both names are optional strings.
 */
#include "lumo/net/data/banghui/BangEvent.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangEvent, ProtoObj, memberName, otherName, type, value, seconds)

}
