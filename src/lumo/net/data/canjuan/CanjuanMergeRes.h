#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::canjuan {

// The skill a merge made.
class CanjuanMergeRes : public ProtoObj {
public:
    int32_t skill_id = 0;

    LUMO_RECORD(CanjuanMergeRes, "lumo.net.data.canjuan")
};

}
