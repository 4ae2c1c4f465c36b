/*
 * Declares a flat record of four integers in two pairs, one for each side of the merge.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The gems merged and made.
class MergeStoneRes : public ProtoObj {
public:
    // Starts at 0 like the other three, so an unfilled record names no gem on either side.
    int32_t from = 0;
    int32_t from_quantity = 0;
    int32_t to = 0;
    int32_t to_quantity = 0;

    LUMO_RECORD(MergeStoneRes, "lumo.net.data.player")
};

}
