/*
 * Declares a flat record of integers, one flag and two doubles, with no nested records.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// One achievement title of the player.
class ChengJiuInfo : public ProtoObj {
public:
    int32_t id = 0;
    int32_t level = 0;
    bool available = false;
    int32_t lastLevel = 0;
    // This and `left` start as NaN, which is unequal to every number and to itself, so a
    // comparison with `==` cannot tell that they are unset.
    double lastUpdateTime = NaN;
    double left = NaN;

    LUMO_RECORD(ChengJiuInfo, "lumo.net.data.player")
};

}
