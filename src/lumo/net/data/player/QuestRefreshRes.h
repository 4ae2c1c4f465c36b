#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The mission whose challenges were reset.
class QuestRefreshRes : public ProtoObj {
public:
    int32_t chapter = 0;
    int32_t mission = 0;

    LUMO_RECORD(QuestRefreshRes, "lumo.net.data.player")
};

}
