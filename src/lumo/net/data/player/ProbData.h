#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The success chance (percent) and silver cost of a skill level-up.
class ProbData : public ProtoObj {
public:
    int32_t prob = 0;
    int32_t yinbi = 0;

    LUMO_RECORD(ProbData, "lumo.net.data.player")
};

}
