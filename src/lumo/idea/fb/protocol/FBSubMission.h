#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::idea::fb::protocol {

// A mission's progress; also the server's push after a fight.
class FBSubMission : public net::data::ProtoObj {
public:
    int32_t chapter = 0;
    int32_t mission = 0;
    int32_t star = 0;
    int32_t refreshCount = 0;
    int32_t challenge = 0; // Fights used today.

    LUMO_RECORD(FBSubMission, "lumo.idea.fb.protocol")
};

}
