/*
 * Carries the feast state as six integers, with the bag count of today kept apart from the overall
 * one.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The fishing feast state after an action.
class TeaQueryResult : public ProtoObj {
public:
    int32_t teaBagCount = 0;
    int32_t teaBagCountToday = 0;
    int32_t chooseCount = 0;
    int32_t drinkCount = 0;
    int32_t yuanbaoCost = 0;
    int32_t pos = 0;

    LUMO_RECORD(TeaQueryResult, "lumo.net.data.huodong")
};

}
