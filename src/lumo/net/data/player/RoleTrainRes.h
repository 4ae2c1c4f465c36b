/*
 * Pairs an attribute delta with two counts; `train_delta` starts as a zeroed RoleAttr, so it is
 * not null beforehand.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/RoleAttr.h"

namespace lumo::net::data::player {

// The attribute changes a training offers.
class RoleTrainRes : public ProtoObj {
public:
    Ref<RoleAttr> train_delta = makeRecord<RoleAttr>();
    int32_t potential = 0;
    int32_t item_count = 0;

    LUMO_RECORD(RoleTrainRes, "lumo.net.data.player")
};

}
