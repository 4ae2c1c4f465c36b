#include "lumo/net/data/banghui/BangWarJoinStatus.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangWarJoinStatus, ProtoObj, status, time, events, attrs)

}
