#include "lumo/net/data/banghui/BanghuiOpenInfo.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BanghuiOpenInfo, ProtoObj,
    banghui_id, level, exp, name, memberCount, notice, myrank, events)

}
