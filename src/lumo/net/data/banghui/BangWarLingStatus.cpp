#include "lumo/net/data/banghui/BangWarLingStatus.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangWarLingStatus, ProtoObj, hp, atk, def, mp, events)

}
