#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/canjuan/CanjuanInfo.h"

namespace lumo::net::data::canjuan {

// The fragments of one skill and how many of the skill were made from them.
class CanjuanSkill : public ProtoObj {
public:
    int32_t skill_id = 0;
    RecordList<CanjuanInfo> canjuan;
    int32_t skill_count = 0;

    LUMO_RECORD(CanjuanSkill, "lumo.net.data.canjuan")
};

}
