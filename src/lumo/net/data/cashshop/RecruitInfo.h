#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::cashshop {

// The cooldown and free recruits of one recruit type.
class RecruitInfo : public ProtoObj {
public:
    int32_t cooldown_sec = 0;
    int32_t free_count = 0;
    int32_t free_limit = 0;
    int32_t yuanbao = 0;
    int32_t first_cash = 0;

    LUMO_RECORD(RecruitInfo, "lumo.net.data.cashshop")
};

}
